// The Device Settings page: spooling, and the page's buttons.
#pragma once

#include "items/rows.h"

namespace vms {

/// Belongs to the printer, so a request saves the core data at once, and is refused when that fails.
class SpoolSettingItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

private:
    SdkResult SelectAndSave(const CmSvChoice* choice);
};

extern const ComboItem CmSvCB_SpoolSetting;
extern const ButtonItem CmSvPB_PaperSourceSettings;
extern const ButtonItem CmSvPB_About;

}  // namespace vms
