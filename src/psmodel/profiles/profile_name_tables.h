#pragma once

// The printer's built-in colour profiles. A DEVMODE holds the name that the printer knows; the user sees the string.

#include <span>
#include <string_view>

#include "resources/common/ids.h"
#include "resources/defaults/ids.h"

namespace vms {

struct ProfileNameRow {
    unsigned stringId;
    std::wstring_view name;
};

// The first row of each table is the default.

inline constexpr ProfileNameRow kOutputProfileNames[] = {{IDS_PROFILE_STANDARD_OUTPUT, L"Standard"}};

inline constexpr ProfileNameRow kSourceProfileNames[] = {
    {IDS_PRINTER_DEFAULT, L"Printer Default"},
    {IDS_PROFILE_SRGB_130, L"sRGB v1.30 (Vemra)"},
    {IDS_PROFILE_SRGB_131, L"sRGB v1.31 (Vemra)"},
    {IDS_PROFILE_SRGB_30, L"sRGB v3.0 (Vemra)"},
    {IDS_PROFILE_HDTV_15, L"Vemra HDTV gamma 1.5 Monitor"},
    {IDS_PROFILE_HDTV_18, L"Vemra HDTV gamma 1.8 Monitor"},
    {IDS_PROFILE_HDTV_24, L"Vemra HDTV gamma 2.4 Monitor"},
    {IDS_NONE, L"None"},
};

inline constexpr ProfileNameRow kSimulationProfileNames[] = {
    {IDS_PRINTER_DEFAULT, L"Printer Default"},
    {IDS_PROFILE_JAPAN_COLOR, L"JapanColor(Vemra)"},
    {IDS_PROFILE_SWOP, L"SWOP(Vemra)"},
    {IDS_PROFILE_EURO_SCALE, L"EuroScale(Vemra)"},
    {IDS_NONE, L"None"},
    {IDS_PROFILE_US_WEB_COATED, L"U.S. Web Coated v1.00 (Vemra)"},
    {IDS_PROFILE_EURO_STANDARD, L"Euro Standard v1.00 (Vemra)"},
};

inline constexpr ProfileNameRow kRgbInputProfileNames[] = {
    {IDS_PROFILE_D50_SRGB, L"D50+sRGB"},
    {IDS_PROFILE_D65_SRGB, L"D65+sRGB"},
    {IDS_PROFILE_D50_WIDE_RGB, L"D50+AdobeRGB"},
    {IDS_PROFILE_D65_WIDE_RGB, L"D65+AdobeRGB"},
};

inline constexpr ProfileNameRow kCmykInputProfileNames[] = {{IDS_PROFILE_D50_JAPAN_COLOR, L"D50+JapanColor"}};

/// Empty when the table lacks the string.
constexpr std::wstring_view ProfileNameOf(std::span<const ProfileNameRow> table, unsigned stringId) {
    for (const ProfileNameRow& row : table) {
        if (row.stringId == stringId) return row.name;
    }
    return {};
}

}  // namespace vms
