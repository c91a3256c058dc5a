// The driver record and the Windows version that a pseudo printer stands for.

#include <algorithm>
#include <cstring>
#include <string>

#include "base/last_error.h"
#include "core/spooler/pseudo_storage.h"
#include "core/spooler/spooler.h"

namespace vms {
namespace {

constexpr size_t kDriverInfoSizes[] = {sizeof(DRIVER_INFO_1W), sizeof(DRIVER_INFO_2W), sizeof(DRIVER_INFO_3W),
                                       sizeof(DRIVER_INFO_4W), sizeof(DRIVER_INFO_5W), sizeof(DRIVER_INFO_6W)};

/// A text that follows the record, and the offset of the pointer to it. The last terminator is not part of it.
struct DriverText {
    size_t pointerOffset;
    std::wstring text;

    size_t Size() const { return (text.size() + 1) * sizeof(wchar_t); }
};

std::vector<DriverText> DriverTexts(const PseudoPrinterBlock& block, DWORD level) {
    const auto text = [](std::span<const wchar_t> field) { return std::wstring(PseudoText(field)); };
    if (level == 1) return {{offsetof(DRIVER_INFO_1W, pName), text(block.driverName)}};

    // The fields that the block has no value for take four bytes of zeros.
    const std::wstring blank(1, L'\0');
    std::vector<DriverText> texts = {
        {offsetof(DRIVER_INFO_2W, pName), text(block.driverName)},
        {offsetof(DRIVER_INFO_2W, pEnvironment), blank},
        {offsetof(DRIVER_INFO_2W, pDriverPath), text(block.driverPath)},
        {offsetof(DRIVER_INFO_2W, pDataFile), text(block.dataFile)},
        {offsetof(DRIVER_INFO_2W, pConfigFile), blank},
    };
    if (level == 2 || level == 5) return texts;

    std::wstring dependentFiles;
    for (const std::wstring& name : SplitNameList(block.dependentFiles)) dependentFiles += name + L'\0';
    texts.push_back({offsetof(DRIVER_INFO_3W, pHelpFile), text(block.helpFile)});
    texts.push_back({offsetof(DRIVER_INFO_3W, pDependentFiles), dependentFiles});
    texts.push_back({offsetof(DRIVER_INFO_3W, pMonitorName), text(block.monitorName)});
    texts.push_back({offsetof(DRIVER_INFO_3W, pDefaultDataType), blank});
    return texts;
}

struct EmulatedVersion {
    EmulatedSystem system;
    DWORD major;
    DWORD minor;
    DWORD build;
    DWORD platform;
    BYTE productType;
};

constexpr EmulatedVersion kEmulatedVersions[] = {
    {EmulatedSystem::WindowsMe, 4, 90, 0x045A0BB8, VER_PLATFORM_WIN32_WINDOWS, 0},
    {EmulatedSystem::WindowsNt4, 4, 0, 1381, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION},
    {EmulatedSystem::WindowsXp, 5, 1, 2600, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION},
    {EmulatedSystem::WindowsServer2003, 5, 2, 3790, VER_PLATFORM_WIN32_NT, VER_NT_SERVER},
};

}  // namespace

bool GetPseudoDriverInfo(const PseudoPrinterBlock& block, DWORD level, void* buffer, DWORD size, DWORD* needed) {
    if (level < 1 || level > std::size(kDriverInfoSizes)) {
        SaveLastError(ERROR_INVALID_LEVEL);
        return false;
    }
    const size_t recordSize = kDriverInfoSizes[level - 1];
    const std::vector<DriverText> texts = DriverTexts(block, level);
    size_t total = recordSize;
    for (const DriverText& text : texts) total += text.Size();
    if (needed) *needed = static_cast<DWORD>(total);
    if (!buffer || size < total) {
        SaveLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }

    auto* record = static_cast<uint8_t*>(buffer);
    std::memset(record, 0, size);
    uint8_t* next = record + recordSize;
    for (const DriverText& text : texts) {
        std::memcpy(record + text.pointerOffset, &next, sizeof next);
        std::memcpy(next, text.text.c_str(), text.Size());
        next += text.Size();
    }
    SaveLastError(ERROR_SUCCESS);
    return true;
}

bool GetEmulatedVersion(EmulatedSystem system, OSVERSIONINFOW& version) {
    const DWORD size = version.dwOSVersionInfoSize;
    if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW)) return false;
    std::ranges::fill(version.szCSDVersion, L'\0');
    const auto* row = std::ranges::find(kEmulatedVersions, system, &EmulatedVersion::system);
    if (row == std::end(kEmulatedVersions)) return false;

    const OSVERSIONINFOEXW emulated{
        .dwOSVersionInfoSize = size,
        .dwMajorVersion = row->major,
        .dwMinorVersion = row->minor,
        .dwBuildNumber = row->build,
        .dwPlatformId = row->platform,
        .wProductType = row->productType,
    };
    std::memcpy(&version, &emulated, size);
    return true;
}

}  // namespace vms
