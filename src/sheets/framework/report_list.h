// List views in report form whose rows the dialog draws.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/windows.h"

namespace vms {

/// Left-aligned, behind the columns that are there. The width is in pixels.
void AppendListColumn(HWND list, std::wstring title, int width);
void AppendListRow(HWND list, std::initializer_list<std::wstring> cells);
/// Selects and focuses the row, and scrolls it into view.
void SelectListRow(HWND list, int row);

/// Room for a picture before the text of one column.
struct CellIndent {
    int column = 0;
    int pixels = 0;
};

/// For WM_DRAWITEM of a list with LVS_OWNERDRAWFIXED: the texts of all columns, and the focus rectangle.
void DrawListViewRow(const DRAWITEMSTRUCT& item, CellIndent indent = {});

}  // namespace vms
