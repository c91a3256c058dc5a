#include "sheets/framework/sheet_utilities.h"

#include "context/driver_context.h"

namespace vms {
namespace {

LRESULT CALLBACK EditDragBlockProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_MOUSEMOVE && wParam == MK_LBUTTON) return 0;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditDragBlockProc, id);
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void FillComboFromTable(DriverContext& context, HWND combo, std::int64_t current,
                        std::span<const ComboTableRow> table) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const ComboTableRow& row : table) {
        if (!row.enabled) continue;
        const std::wstring text = context.LoadResourceString(row.textId);
        const auto index =
            static_cast<WPARAM>(SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
        SendMessageW(combo, CB_SETITEMDATA, index, reinterpret_cast<LPARAM>(&row));
        if (row.value == current) SendMessageW(combo, CB_SETCURSEL, index, 0);
    }
}

const ComboTableRow* GetSelectedComboRow(HWND combo) {
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return nullptr;
    return reinterpret_cast<const ComboTableRow*>(SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

bool BlockDragSelection(HWND dialog, int editId, bool block) {
    HWND edit = GetDlgItem(dialog, editId);
    if (!edit) return false;
    return block ? SetWindowSubclass(edit, EditDragBlockProc, 0, 0) : RemoveWindowSubclass(edit, EditDragBlockProc, 0);
}

void ShiftChildControlsUp(HWND dialog, int dialogUnits) {
    constexpr int kUnitsPerLine = 8;
    RECT line{.bottom = kUnitsPerLine};
    if (!MapDialogRect(dialog, &line) || line.bottom == 0) return;

    // Going by dialog units puts each control on the pixel where a template without the band would have it.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        const int topInUnits = (line.bottom / 2 + place.top * kUnitsPerLine) / line.bottom;
        const int top = ((topInUnits - dialogUnits) * line.bottom + kUnitsPerLine / 2) / kUnitsPerLine;
        SetWindowPos(child, nullptr, place.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace vms
