// The Finishing page: the binding edge, the finisher's switches and the buttons of the sub-dialogs.
#pragma once

#include "items/oriented_choices.h"
#include "items/rows.h"

namespace vms {

/// A switch that other programs may reset to off even while it is disabled.
class FinisherSwitchItem : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;
};

/// All four edges, in the order of their values.
extern const OrientedChoices kBindingLocations;

/// Storing it also turns the direction of two-sided printing.
extern const ComboItem CmSvCB_BindDirect;
extern const CheckItem CmSvCK_Punch;
extern const CheckItem CmSvCK_JobSpooling;
/// A variant says what a click in the preview does.
extern const CheckItem CmSvCK_Rotate;
extern const ButtonItem CmSvPB_Staple;
extern const ButtonItem CmSvPB_DeviceSetting;
extern const ButtonItem CmSvPB_Margin;
extern const ButtonItem CmSvPB_BookletOptions;
extern const ButtonItem CmSvPB_FinishDefault;

}  // namespace vms
