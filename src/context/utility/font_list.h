#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/windows.h"

namespace vms {

/// The TrueType font families of the screen, each once, without "Symbol". They are enumerated on first use.
class CmFontList {
public:
    /// In the reverse order of enumeration.
    std::span<const LOGFONTW> GetFonts();
    /// By the exact face name; null when there is none.
    const LOGFONTW* FindByName(std::wstring_view face);
    /// What stands in for a face that is not installed: the last font. Null without any font.
    const LOGFONTW* GetFallback();

private:
    std::optional<std::vector<LOGFONTW>> fonts_;
};

}  // namespace vms
