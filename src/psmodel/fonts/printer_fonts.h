#pragma once

#include <cstdint>
#include <string_view>

#include "core/fonts/font_subst_table.h"
#include "platform/windows.h"
#include "vocabulary/model_number.h"

namespace vms {

/// The number of a font in the model's ROM, by its exact PostScript name; 0 when it has no such font.
std::int16_t PsFontNameToNumber(ModelNumber model, std::wstring_view name);

/// The printer fonts that stand in for Windows fonts until an administrator chooses others. `ansiCodePage` is the
/// system's.
FontSubstTable BuildDefaultFontSubstTable(ModelNumber model, UINT ansiCodePage);

}  // namespace vms
