#pragma once

#include "items/controls/control.h"
#include "items/framework/choice_item.h"
#include "items/framework/on_off_item.h"

namespace vms {

/// The pictures of an owner-drawn button. Each id is followed by those for pressed, focused and disabled.
struct ButtonLook {
    std::uint16_t bitmap = 0;
    std::uint16_t mask = 0;
};

/// How far the picture for an owner-drawn button's state lies behind its first.
int ButtonPictureOffset(UINT state);

/// On while its press is being applied, so that rules can react to it.
class CmSvPushButton : public WithControl<CmSvOnOff> {
public:
    using Look = ButtonLook;

    template <class Row>
    CmSvPushButton(CmSvConflict& manager, const Row& row) : WithControl(manager, row), look(row.look) {}

    bool MatchesSource(CmSvSource) override { return true; }
    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    bool DrawItem(const DRAWITEMSTRUCT& draw) override;

    ButtonLook look;
};

class CmSvCheckBox : public WithControl<CmSvOnOff> {
public:
    using WithControl::WithControl;

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
};

/// Each choice names its own button.
class CmSvRadioButton : public WithControl<CmSvMulti> {
public:
    using WithControl::WithControl;

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
};

}  // namespace vms
