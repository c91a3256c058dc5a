#include "sheets/framework/report_list.h"

#include <algorithm>

#include "platform/handles.h"

namespace vms {

void AppendListColumn(HWND list, std::wstring title, int width) {
    const int index = Header_GetItemCount(ListView_GetHeader(list));
    LVCOLUMNW column{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM,
                     .fmt = LVCFMT_LEFT,
                     .cx = width,
                     .pszText = title.data(),
                     .iSubItem = index};
    ListView_InsertColumn(list, index, &column);
}

void AppendListRow(HWND list, std::initializer_list<std::wstring> cells) {
    LVITEMW item{.mask = LVIF_TEXT, .iItem = ListView_GetItemCount(list)};
    for (std::wstring cell : cells) {
        item.pszText = cell.data();
        SendMessageW(list, item.iSubItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        ++item.iSubItem;
    }
}

void SelectListRow(HWND list, int row) {
    constexpr UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
    ListView_SetItemState(list, row, kState, kState);
    ListView_EnsureVisible(list, row, FALSE);
}

void DrawListViewRow(const DRAWITEMSTRUCT& item, CellIndent indent) {
    HWND list = item.hwndItem;
    const int row = static_cast<int>(item.itemID);
    int background = COLOR_WINDOW;
    int foreground = COLOR_WINDOWTEXT;
    if (!IsWindowEnabled(list)) {
        background = COLOR_BTNFACE;
        foreground = COLOR_GRAYTEXT;
    } else if (item.itemState & ODS_SELECTED) {
        background = COLOR_HIGHLIGHT;
        foreground = COLOR_HIGHLIGHTTEXT;
    }
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));

    {
        const ScopedDcState state(item.hDC);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(foreground));
        constexpr int kTextInset = 4;
        RECT cell = item.rcItem;
        cell.right = cell.left;
        LVCOLUMNW column{.mask = LVCF_WIDTH};
        for (int index = 0; ListView_GetColumn(list, index, &column); ++index) {
            cell.left = cell.right + (index == indent.column ? std::max(kTextInset, indent.pixels) : kTextInset);
            cell.right += column.cx;
            wchar_t text[256]{};
            ListView_GetItemText(list, row, index, text, static_cast<int>(std::size(text)));
            DrawTextW(item.hDC, text, -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace vms
