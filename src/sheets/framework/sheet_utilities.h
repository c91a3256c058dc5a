#pragma once

#include <cstdint>
#include <span>

#include "platform/windows.h"

namespace vms {

class DriverContext;

/// An entry of a combo box that no setting item fills.
struct ComboTableRow {
    std::int64_t value;
    UINT textId;
    bool enabled = true;  ///< False: not offered.
};

/// Selects the last row that has the current value. The entries point into the table, which must outlive them.
void FillComboFromTable(DriverContext& context, HWND combo, std::int64_t current, std::span<const ComboTableRow> table);
/// Null without a selection.
const ComboTableRow* GetSelectedComboRow(HWND combo);

/// Whether dragging with the left button is kept from selecting text in the edit. False when the edit is missing.
bool BlockDragSelection(HWND dialog, int editId, bool block = true);

/// Closes the gap that a hidden band leaves at the top of a page.
void ShiftChildControlsUp(HWND dialog, int dialogUnits);

}  // namespace vms
