#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/memory_pool.h"
#include "context/ui/tooltip_window.h"

namespace vms {

class DriverContext;

enum class TooltipKind {
    Hover,     ///< While the mouse is on the control.
    OpenList,  ///< Beside the highlighted entry of an owner-drawn combo box. Enable it while the list is open.
    InfoIcon,  ///< A static that shows an information icon. It starts disabled, and clicks leave the tip alone.
    Plain,     ///< As Hover, in an unthemed window that also shows while the program is not active.
};

struct TooltipEntrySpec {
    TooltipKind kind;
    int controlId;
    UINT textId = 0;
    /// Used without a text id. It receives the list entry, or 0; an empty text shows no tip.
    std::function<std::wstring(int entry)> text = {};
};

/// The tooltips of one dialog. The dialog passes its own mouse moves to TrackPoint, which is how disabled controls get
/// their tips, and calls Hide before a message box and when it is deactivated.
class CmTooltip : public PoolObject, Immovable {
public:
    static constexpr size_t kCapacity = 20;

    CmTooltip(DriverContext& context, HWND dialog, std::initializer_list<TooltipEntrySpec> entries = {});
    ~CmTooltip();

    /// Ignored for a control that the dialog lacks, and beyond the capacity.
    void AddEntry(TooltipEntrySpec spec);
    void EnableEntry(int controlId, bool enable);
    void SetEntryString(int controlId, UINT textId);

    /// In the dialog's client coordinates. True when a control with a tip lies there.
    bool TrackPoint(POINT point);
    void Show(HWND control);
    void Hide();

    /// Null while no tip is shown.
    HWND Window() const { return window_ ? window_->Handle() : nullptr; }

private:
    struct Entry {
        TooltipEntrySpec spec;
        HWND control;
        bool enabled;
    };

    static LRESULT CALLBACK SubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    Entry* FindEntry(HWND control);
    void Watch(Entry& entry, UINT message, WPARAM wParam, LPARAM lParam);
    void Hover(Entry& entry, bool inside);
    void FollowList(Entry& entry);
    void PaintIcon(const Entry& entry);
    std::wstring TextOf(const Entry& entry, int index) const;
    SIZE Measure(const Entry& entry, const std::wstring& text) const;
    bool Open(Entry& entry, POINT position, SIZE size, std::wstring text);

    DriverContext& context_;
    HWND dialog_;
    std::vector<Entry> entries_;  // never grows beyond its first allocation, so `current_` stays valid
    std::unique_ptr<TooltipWindow> window_;
    Entry* current_ = nullptr;
    std::pair<int, int> listPlace_;  // of a list's tip: its entry, and the row in which that shows
    HWND capture_ = nullptr;
    bool followingList_ = false;
};

}  // namespace vms
