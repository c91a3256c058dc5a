#include "dialogs/watermark/list_drawing.h"

#include "platform/handles.h"

namespace vms {

void DrawListEntry(const DRAWITEMSTRUCT& item, std::wstring_view text, int indent, EntryHighlight highlight) {
    UINT lit = ODS_SELECTED;
    if (highlight == EntryHighlight::SelectedOrFocused) lit |= ODS_FOCUS;
    int background = COLOR_WINDOW;
    int ink = COLOR_WINDOWTEXT;
    if (item.itemState & ODS_DISABLED) {
        background = COLOR_BTNFACE;
        ink = COLOR_GRAYTEXT;
    } else if (item.itemState & lit) {
        background = COLOR_HIGHLIGHT;
        ink = COLOR_HIGHLIGHTTEXT;
    }

    const ScopedDcState state(item.hDC);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(ink));
    RECT area = item.rcItem;
    area.left += indent;
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace vms
