#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/windows.h"
#include "vocabulary/device_codes.h"

namespace vms {

class CoreInstance;
struct DeviceDescription;

// Whether the description lists the value. An empty list accepts every value.
bool HasPixelDepth(const DeviceDescription& description, PixelDepth depth);
bool HasTonerSaveChoice(const DeviceDescription& description, DeviceChoice choice);
bool HasGrayCompensation(const DeviceDescription& description, GrayCompensation objects);

/// The string that a description's name of 1 to 15 digits stands for, empty when the language DLL lacks it. Nothing
/// for any other name.
std::optional<std::wstring> LoadStringByNumericName(CoreInstance& core, std::wstring_view name);

/// What a printer accepts in a text that travels in a job's header.
enum class AnsiTextKind : std::uint16_t {
    Printable = 1,          ///< no control codes, and no double-byte character with a lead byte from 224 up
    Unquoted = 2,           ///< no double quote and no byte below 32 or of 255
    PrintableUnquoted = 3,  ///< both
    Ascii = 4,              ///< printable ASCII alone
};

/// Any other kind accepts every text.
bool IsValidAnsiText(std::string_view text, AnsiTextKind kind);

struct WindowsVersion {
    DWORD major = 0;
    DWORD minor = 0;
};

/// The version that Windows shows to the host program.
std::optional<WindowsVersion> GetWindowsVersion();

}  // namespace vms
