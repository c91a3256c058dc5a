#include "dialogs/controls/text_style.h"

#include "context/driver_context.h"
#include "dialogs/watermark/list_drawing.h"
#include "platform/handles.h"
#include "resources/watermarks/ids.h"

namespace vms {
namespace {

constexpr ComboTableRow kStyles[] = {
    {StyleOf(FW_NORMAL, false), IDS_FONT_STYLE_REGULAR},
    {StyleOf(FW_NORMAL, true), IDS_FONT_STYLE_ITALIC},
    {StyleOf(FW_BOLD, false), IDS_FONT_STYLE_BOLD},
    {StyleOf(FW_BOLD, true), IDS_FONT_STYLE_BOLD_ITALIC},
};

constexpr ComboTableRow kColours[] = {
    {RGB(0, 0, 0), IDS_INK_BLACK},       {RGB(128, 128, 128), IDS_INK_GRAY}, {RGB(192, 192, 192), IDS_INK_SILVER},
    {RGB(255, 255, 255), IDS_INK_WHITE}, {RGB(255, 0, 0), IDS_INK_RED},      {RGB(0, 255, 0), IDS_INK_LIME},
    {RGB(0, 0, 255), IDS_INK_BLUE},      {RGB(0, 255, 255), IDS_INK_CYAN},   {RGB(255, 0, 255), IDS_INK_MAGENTA},
    {RGB(255, 255, 0), IDS_INK_YELLOW},  {RGB(128, 0, 0), IDS_INK_MAROON},   {RGB(0, 128, 0), IDS_INK_GREEN},
    {RGB(0, 0, 128), IDS_INK_NAVY},      {RGB(0, 128, 128), IDS_INK_TEAL},   {RGB(128, 0, 128), IDS_INK_PURPLE},
    {RGB(128, 128, 0), IDS_INK_OLIVE},
};

constexpr int kSwatchWidth = 14;
constexpr int kSwatchInset = 2;
constexpr int kColourNameIndent = 20;

}  // namespace

std::span<const ComboTableRow> TextStyles() {
    return kStyles;
}

std::span<const ComboTableRow> TextColours() {
    return kColours;
}

bool DrawColourEntry(DriverContext& context, const DRAWITEMSTRUCT& item) {
    if (item.itemID >= std::size(kColours)) return false;
    const ComboTableRow& row = kColours[item.itemID];
    DrawListEntry(item, context.LoadResourceString(row.textId), kColourNameIndent);

    RECT swatch = item.rcItem;
    InflateRect(&swatch, -kSwatchInset, -kSwatchInset);
    swatch.right = swatch.left + kSwatchWidth;
    FillRect(item.hDC, &swatch, UniqueBrush(CreateSolidBrush(static_cast<COLORREF>(row.value))).Get());
    FrameRect(item.hDC, &swatch, GetSysColorBrush(COLOR_BTNSHADOW));
    return true;
}

}  // namespace vms
