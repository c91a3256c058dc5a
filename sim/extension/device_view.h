#pragma once

#include <cstdint>

// What the sample extension module reads of its printer's description through the attribute service, for the tests
// to compare with the description. The module finds the fields by their places in the driver's records, as a module
// built apart from the driver must.

namespace vms::sim {

struct ExtensionDeviceView {
    std::uint32_t jobModes[5] = {};  // promote, interrupt, store, secure, hold
    std::uint32_t finishingSwitches[11] = {};
    std::uint16_t collateMethod = 0;
    std::uint16_t defaultFontId = 0;
    wchar_t defaultFontName[64] = {};
    std::uint32_t pageLanguageFamily = 0;
    std::uint32_t pageLanguageNumber = 0;
    wchar_t pageLanguageName[64] = {};
    std::uint16_t paperCount = 0;
    std::uint16_t firstPaperId = 0;
    std::uint32_t firstPaperSize[2] = {};
    std::uint16_t endPaperId = 0xFFFF;  // of the row behind the last
    std::uint16_t firstBinPaperCount = 0;
    std::uint16_t firstBinEndMark = 0;  // behind its last paper
};

/// The export that fills the view: BOOL WINAPI (HookServiceTable*, ExtensionDeviceView*).
inline constexpr char kReadDeviceExport[] = "ExtReadDevice";

}  // namespace vms::sim
