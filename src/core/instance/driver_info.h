#pragma once

#include <cstddef>
#include <cstdint>

#include "base/flags.h"
#include "platform/windows.h"

namespace vms {

/// How a model wants the core to behave.
enum class CoreFlag : uint32_t {
    KeepPaperNames = 0x1,        ///< List papers by the description's names, not the spooler's.
    DefaultBlockFallback = 0x2,  ///< A block that a DEVMODE lacks reads as its defaults.
    TurnLandscapeForms = 0x4,
    ForceFormMargins = 0x8,
    NoBinChecksWhenRendering = 0x10,
    CompanionHost = 0x20,         ///< The maker's own application is printing; it may name any bin.
    RasterUsesPanelDepth = 0x40,  ///< Raster mode may leave the pixel depth to the printer.
};

/// Allowances for particular applications.
enum class AppCompatFlag : uint32_t {
    Emf = 0x1,
    DevMode = 0x2,
    Job = 0x4,
    ForceColor = 0x8,
    PrintQuality = 0x10,
    PdfViewer = 0x20,  ///< The rules call it "ForceRaster".
    NumColors = 0x40,
};

struct AppCompatRow {
    const wchar_t* stem;  ///< The program's file name without its extension; null ends a table.
    Flags<AppCompatFlag> flags;
};

enum class MarginSource : uint32_t { Description = 0, Model = 1 };

/// What a model tells the core about itself. An extension module sees this layout.
struct DriverInfoBlock {
    Flags<CoreFlag> coreFlags = {};
    uint32_t modelPartSize = 0;      ///< Bytes that the model owns in the private DEVMODE.
    uint32_t coreDataModelSize = 0;  ///< Bytes that it owns in the CoreDataRecord.
    uint32_t blockFlags = 0;         ///< The blocks of the private DEVMODE; the core adds the first.
    wchar_t modelTag[16] = {};
    wchar_t infoTextA[32] = {};  ///< The name of the default profile.
    wchar_t infoTextB[32] = {};  ///< The product's branch of the registry.
    const AppCompatRow* appCompatTable = nullptr;
    uint16_t firstUserPaperId = 0;  ///< The ids of forms; the core takes 300 and 4000 when either is 0.
    uint16_t userPaperIdLimit = 0;
    MarginSource marginSource = MarginSource::Description;
    RECT formMargins = {};           ///< The least margins of a form, in 0.1 mm.
    uint32_t packedDevmodeSize = 0;  ///< 0: computed.
    wchar_t colorLibraryName[MAX_PATH] = {};
};
static_assert(offsetof(DriverInfoBlock, appCompatTable) == 176);
static_assert(offsetof(DriverInfoBlock, colorLibraryName) == 212);

}  // namespace vms
