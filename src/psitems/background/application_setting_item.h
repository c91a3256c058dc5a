// The program for which a job is being set up, and the job that the direct-print programs need.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<ChoiceItem> PDLSvMulti_SettingForApps;

}  // namespace vms
