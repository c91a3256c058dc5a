#pragma once

#include <string>
#include <string_view>

namespace vms {

class DriverContext;

enum class SeparatorSource { Driver, SystemDefault, UserDefault, UserOverride, Custom };

/// The decimal separator that the user sees and types. The driver's own is that of the language DLL, whose formats
/// contain it.
class CmLocaleText {
public:
    explicit CmLocaleText(DriverContext& context) : context_(context) {}

    /// `custom` counts only for SeparatorSource::Custom.
    void SetSource(SeparatorSource source, std::wstring_view custom = {});

    /// Empty when the source has none.
    std::wstring GetText() const;
    /// The text's first character; the driver's separator when the source has none.
    wchar_t GetSeparator() const;

    /// Replaces the driver's separator where it stands between two digits.
    std::wstring LocalizeNumbers(std::wstring_view text) const;
    /// Replaces it everywhere.
    std::wstring LocalizeAll(std::wstring_view text) const;
    /// A signed number of 1/scale units through a format that takes its whole part and its fraction, localised.
    /// The sign stands before the text, so that -0.5 keeps it.
    std::wstring FormatDecimal(std::wstring_view format, int number, int scale) const;

private:
    wchar_t GetDriverSeparator() const;

    DriverContext& context_;
    SeparatorSource source_ = SeparatorSource::Driver;
    std::wstring custom_;
};

}  // namespace vms
