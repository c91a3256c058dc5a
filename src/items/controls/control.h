#pragma once

#include <cstdint>

#include "items/framework/short_list.h"
#include "platform/windows.h"

namespace vms {

using RelatedControls = ShortList<int, 12>;

enum class RefreshMode {
    All,     ///< the dialog is new or comes to the front: ranges, limits and heights are set too
    Marked,  ///< only what has changed since
};

/// The side of an item that a dialog shows: which controls, in what state, and how the value gets in and out.
/// It keeps no window, so an item works the same without one.
class CmSvControl {
public:
    /// Shows the value and applies the states. False when the dialog lacks the control.
    virtual bool UpdateControl(HWND dialog, RefreshMode mode) = 0;
    /// Takes the value from the control that sent a command. True when that changed it.
    virtual bool ReadControl(HWND /*dialog*/, int /*sender*/) { return false; }
    virtual bool DrawItem(const DRAWITEMSTRUCT& /*draw*/) { return false; }
    virtual bool MeasureItem(MEASUREITEMSTRUCT& /*measure*/) { return false; }

    // For the control, the related controls and `extraId`. Showing a control also enables it, so enabling comes last.
    void ShowControls(HWND dialog, RefreshMode mode, int extraId = 0) const;
    void EnableControls(HWND dialog, int extraId = 0) const;

    int controlId;
    RelatedControls related;  ///< labels, frames and units that follow the control's state
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    /// A rule or an action changed one of the three states, or that of a choice. The manager turns it into a refresh.
    bool stateChanged = false;
    bool needsRefresh = false;

protected:
    template <class Row>
    explicit CmSvControl(const Row& row) : controlId(row.control), related(row.related) {}
    ~CmSvControl() = default;
};

/// Gives a kind of value a control.
template <class ValueItem>
class WithControl : public ValueItem, public CmSvControl {
public:
    template <class Manager, class Row>
    WithControl(Manager& manager, const Row& row) : ValueItem(manager, row), CmSvControl(row) {}

    using ValueItem::Control;
    CmSvControl* Control() final { return this; }
};

}  // namespace vms
