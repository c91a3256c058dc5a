// The band that all main pages share. Its buttons are items only so that the rules can disable and hide them.
#pragma once

#include "items/controls/unnumbered_combo_box.h"
#include "items/rows.h"

namespace vms {

/// Other programs can read five of the operations, and set those three that need no further input.
class JobOperationItem : public UnnumberedComboBox {
public:
    using UnnumberedComboBox::UnnumberedComboBox;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;
};

extern const ButtonItem CmSvPB_AddProfile2;
extern const ButtonItem CmSvPB_EditProfile2;
extern const ButtonItem CmSvPB_ViewSettings2;
extern const ButtonItem CmSvPB_StatusMonitor2;
extern const CheckItem CmSvCK_FoliamixerLock2;
extern const ButtonItem CmSvPB_JobOperationsDetailSetting2;
/// Comes without choices: a variant lists the operations, each with a JobOperation as value.
extern const ComboItem CmSvCB_JobOperation2;

}  // namespace vms
