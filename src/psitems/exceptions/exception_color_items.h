// The colour page of the exception sheet, and its details.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem S3SvCB_ExColorMode;
extern const ComboItem S3SvCB_ExSourceProfile;
extern const ComboItem S3SvCB_ExSimulationProfile;
extern const ComboItem S3SvCB_ExRGBInput;
extern const ComboItem S3SvCB_ExCMYKInput;
extern const ComboItem S3SvCB_ExMatchingMethod;
extern const ComboItem S3SvCB_ExRGBPureBlackProcess;
extern const ComboItem S3SvCB_ExCMYKPureBlackProcess;
extern const ComboItem S3SvCB_ExOutProfileUseUCR;
extern const ComboItem S3SvCB_ExRGBMatching;
extern const ComboItem S3SvCB_ExCMYKMatching;
extern const ButtonItem S3SvPB_Ex_CODefault;
extern const ComboItem S3SvCB_ExUseGrayscaleProfile;
extern const ButtonItem S3SvPB_Ex_Cd_OK;
extern const ButtonItem S3SvPB_Ex_Cd_Cancel;

}  // namespace vms
