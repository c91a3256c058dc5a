/*
 * Supplies the tables of text styles and colours and paints the entries of the colour list.
 * Painting looks the entry up by its index, so the combo box must hold the colours in the order of
 * the table.
 */
#include "dialogs/controls/text_style.h"

#include <array>

#include "context/driver_context.h"
#include "dialogs/watermark/list_drawing.h"
#include "platform/handles.h"
#include "presets/watermarks/text_colours.h"
#include "resources/watermarks/ids.h"

namespace vms {
namespace {

constexpr ComboTableRow kStyles[] = {
    {StyleOf(FW_NORMAL, false), IDS_FONT_STYLE_REGULAR},
    {StyleOf(FW_NORMAL, true), IDS_FONT_STYLE_ITALIC},
    {StyleOf(FW_BOLD, false), IDS_FONT_STYLE_BOLD},
    {StyleOf(FW_BOLD, true), IDS_FONT_STYLE_BOLD_ITALIC},
};

// Built from kTextColours at compile time, so the two tables cannot differ in length or order.
constexpr auto kColours = [] {
    std::array<ComboTableRow, std::size(kTextColours)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = {kTextColours[i].colour, kTextColours[i].name};
    return rows;
}();

/// The swatch's place in its entry.
constexpr RECT kSwatch = {1, 2, 15, 18};
constexpr int kColourNameIndent = 20;

}  // namespace

std::span<const ComboTableRow> TextStyles() {
    return kStyles;
}

std::span<const ComboTableRow> TextColours() {
    return kColours;
}

bool DrawColourEntry(DriverContext& context, const DRAWITEMSTRUCT& item) {
    // An empty combo box sends an item ID of -1, which is huge as an unsigned number and is
    // refused here too.
    if (item.itemID >= std::size(kColours)) return false;
    const ComboTableRow& row = kColours[item.itemID];
    DrawListEntry(item, context.LoadResourceString(row.textId), kColourNameIndent, EntryHighlight::SelectedOrFocused);

    RECT swatch = kSwatch;
    OffsetRect(&swatch, item.rcItem.left, item.rcItem.top);
    // The temporary brush lives until the end of the statement, so it outlasts the fill.
    FillRect(item.hDC, &swatch, UniqueBrush(CreateSolidBrush(static_cast<COLORREF>(row.value))).Get());
    return true;
}

}  // namespace vms
