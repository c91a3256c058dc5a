#pragma once

#include <set>

#include "support/items/item_bench.h"
#include "tools/desktop/window.h"

namespace vms::test {

/// A modeless dialog with a real control for each item of a bench's group, and a label for each related id. It passes
/// commands, arrows, sliders and owner drawing to the item manager as a page does, and shows the items at once.
///
///     ItemDialog dialog(bench);
///     dialog.Control(IDC_COPIES).Type(L"3");
class ItemDialog : Immovable {
public:
    explicit ItemDialog(ItemBench& bench, GroupId group = ItemBench::kGroup);

    HWND Handle() const { return window_.Get(); }
    desktop::Window Control(int id) const { return desktop::Window(Handle()).Control(id); }

    void Refresh(RefreshMode mode = RefreshMode::Marked);
    /// Presses an arrow of an up-down control.
    bool Spin(int spin, bool up);
    /// What the manager answered to a command since the last call.
    bool TakeChanged() { return std::exchange(changed_, false); }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void AddControlsOf(CmSv& item);
    void AddControl(int id, const wchar_t* windowClass, DWORD style);

    CmSvConflict& manager_;
    GroupId group_;
    std::set<int> ids_;
    bool changed_ = false;
    UniqueWindow window_;
};

}  // namespace vms::test
