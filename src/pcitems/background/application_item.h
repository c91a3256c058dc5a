// The program for which a job is being set up.
#pragma once

#include "items/rows.h"

namespace vms {

/// Notes in the DEVMODE what the program that announced itself needs.
class SettingForAppsItem : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    bool DoAction(ActionCall& call) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
};

extern const VariantOf<ChoiceItem> PCSvMulti_SettingForApps;

}  // namespace vms
