// The colour profiles: the printer's own, then those that were downloaded to it. A DEVMODE holds them by name.
#pragma once

#include <vector>

#include "items/rows.h"
#include "psmodel/profiles/color_profile_names.h"

namespace vms {

/// Each choice has its position as value. A downloaded profile has the keyword "DOWNLOAD" and its name as text.
std::vector<CmSvChoice> BuildProfileChoiceList(const CmSv& item, ProfileList list);

extern const ComboItem PDLSvCB_SourceProfile;
extern const ComboItem PDLSvCB_SimulationProfile;
extern const ComboItem PDLSvCB_OutputProfile;
extern const ComboItem PDLSvCB_RGBInput;
extern const ComboItem PDLSvCB_CMYKInput;

}  // namespace vms
