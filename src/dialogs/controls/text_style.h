// The styles and colours offered for a text that the driver prints.
#pragma once

#include "sheets/framework/sheet_utilities.h"

namespace vms {

constexpr std::int64_t StyleOf(LONG weight, bool italic) {
    return MAKELONG(weight, italic);
}

/// Their values come from StyleOf.
std::span<const ComboTableRow> TextStyles();
/// Their values are COLORREFs.
std::span<const ComboTableRow> TextColours();

/// Of an entry of the owner-drawn combo box of colours, at 96 dots per inch.
inline constexpr int kColourRowHeight = 20;
/// A swatch and the colour's name. False for an entry that the combo box does not have.
bool DrawColourEntry(DriverContext& context, const DRAWITEMSTRUCT& item);

}  // namespace vms
