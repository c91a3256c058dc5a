#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

/// What the program that built a pseudo printer uses it for.
enum class PseudoPrinterMode : uint32_t {
    None = 0,            ///< Also the answer for a real printer.
    EditSettings = 1,    ///< The settings of a configuration are edited.
    EditProfiles = 2,    ///< The profiles live in the block.
    EditWatermarks = 3,  ///< The preset watermarks themselves are edited.
    ServerForms = 4,     ///< The forms of the local print server stand for the printer's.
};

/// The Windows version that a pseudo printer pretends to run on.
enum class EmulatedSystem : uint32_t { WindowsMe = 1, WindowsNt4 = 2, WindowsXp = 3, WindowsServer2003 = 4 };

/// The values that the builder of a pseudo printer exchanges with the driver.
enum class PseudoValue : uint32_t {
    Profiles = 1,
    ProfilesSize = 2,
    ProfileCount = 3,
    ProfileName = 4,
    ProfileComment = 5,
    Watermarks = 6,
    WatermarksSize = 7,
    WatermarkCount = 8,
    EmulatedSystem = 9,
    HelpFile = 10,     ///< Read only.
    BuilderText = 11,  ///< Read only; means something to the builder alone.
    Devmode = 12,
    DevmodeSize = 13,
    ProfileSaved = 14,  ///< Not 0 once the settings were saved as a profile.
};

enum class PseudoAttributeId : uint32_t { Version = 0, ProfileSaved = 1 };

struct PseudoAttribute {
    PseudoAttributeId id;
    uint32_t size;
    void* value;
};

struct PseudoAttributeList {
    int32_t count;
    PseudoAttribute* entries;
};

inline constexpr uint32_t kPseudoPrinterSignature = 0x2FB8;

/// From this version on a pseudo printer is told the bins, and keeps the settings as a profile.
inline constexpr uint32_t kPseudoPrinterVersion3 = 0x30000;

/// An in-memory printer that another program passes in place of a spooler handle. The layout is that program's.
/// Every `void*` is fixed global memory, which whoever stores a new value frees.
struct PseudoPrinterBlock {
    uint32_t signature;
    uint8_t reserved4[12];
    PseudoPrinterMode mode;
    EmulatedSystem system;
    uint8_t reserved24[8];
    uint32_t status;
    uint8_t reserved36[2084];
    wchar_t driverName[130];
    uint8_t reserved2380[1300];
    wchar_t builderText[260];
    wchar_t monitorName[130];
    uint8_t reserved4460[3380];
    wchar_t driverPath[130];
    uint8_t reserved8100[260];
    wchar_t dataFile[130];
    uint8_t reserved8620[260];
    wchar_t helpFile[260];
    uint8_t reserved9400[96];
    void* profiles;
    uint32_t profilesSize;
    uint32_t profileCount;
    uint8_t reserved9512[32];
    wchar_t profileName[32];
    uint8_t reserved9608[256];
    wchar_t profileComment[256];
    uint8_t reserved10376[8];
    void* watermarks;
    uint32_t watermarksSize;
    uint32_t watermarkCount;
    void* deviceOption;
    uint32_t deviceOptionSize;
    uint8_t reserved10412[52];
    wchar_t currentProfileName[32];
    void* devmode;
    uint32_t devmodeSize;
    uint8_t reserved10540[820];
    uint32_t permitSelect;
    uint32_t permitEdit;
    uint8_t reserved11368[12];
    uint32_t registryNumberB;
    uint32_t registryNumberA;
    uint8_t reserved11388[4];
    void* registryData;
    uint32_t registryDataSize;
    uint8_t reserved11404[4];
    PseudoAttributeList* attributes;
    uint8_t reserved11416[784];
    const wchar_t* dependentFiles;  ///< Names one after another, ended by an empty one.
};
static_assert(offsetof(PseudoPrinterBlock, mode) == 16);
static_assert(offsetof(PseudoPrinterBlock, status) == 32);
static_assert(offsetof(PseudoPrinterBlock, driverName) == 2120);
static_assert(offsetof(PseudoPrinterBlock, builderText) == 3680);
static_assert(offsetof(PseudoPrinterBlock, monitorName) == 4200);
static_assert(offsetof(PseudoPrinterBlock, driverPath) == 7840);
static_assert(offsetof(PseudoPrinterBlock, dataFile) == 8360);
static_assert(offsetof(PseudoPrinterBlock, helpFile) == 8880);
static_assert(offsetof(PseudoPrinterBlock, profiles) == 9496);
static_assert(offsetof(PseudoPrinterBlock, profileName) == 9544);
static_assert(offsetof(PseudoPrinterBlock, profileComment) == 9864);
static_assert(offsetof(PseudoPrinterBlock, watermarks) == 10384);
static_assert(offsetof(PseudoPrinterBlock, deviceOption) == 10400);
static_assert(offsetof(PseudoPrinterBlock, currentProfileName) == 10464);
static_assert(offsetof(PseudoPrinterBlock, devmode) == 10528);
static_assert(offsetof(PseudoPrinterBlock, permitSelect) == 11360);
static_assert(offsetof(PseudoPrinterBlock, registryNumberB) == 11380);
static_assert(offsetof(PseudoPrinterBlock, registryData) == 11392);
static_assert(offsetof(PseudoPrinterBlock, attributes) == 11408);
static_assert(offsetof(PseudoPrinterBlock, dependentFiles) == 12200);

/// The block behind a handle; null for a spooler handle, which need not point at memory at all.
PseudoPrinterBlock* AsPseudoPrinter(HANDLE printer);
bool IsPseudoPrinter(HANDLE printer);

/// The block's mode.
PseudoPrinterMode GetPseudoPrinterWord4(HANDLE printer);

/// The block's status, which its builder reads after the call. A real printer answers 1 and keeps nothing.
uint32_t GetPseudoPrinterWord8(HANDLE printer);
void SetPseudoPrinterWord8(HANDLE printer, uint32_t status);

/// 0 for a real printer and for a block that states no version.
uint32_t GetPseudoPrinterVersion(HANDLE printer);

/// Stores a copy. False for a real printer, an unknown or read-only id and data that do not fit.
bool SetPseudoPrinterValue(HANDLE printer, PseudoValue id, ByteView data);
bool SetPseudoPrinterNumber(HANDLE printer, PseudoValue id, uint32_t number);

/// A text comes without its terminator. Nothing for a real printer, an unknown id, a value that is not kept and a
/// size of 0.
std::optional<Bytes> GetPseudoPrinterValue(HANDLE printer, PseudoValue id);
std::optional<uint32_t> GetPseudoPrinterNumber(HANDLE printer, PseudoValue id);
std::optional<std::wstring> GetPseudoPrinterText(HANDLE printer, PseudoValue id);

}  // namespace vms
