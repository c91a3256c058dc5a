// The screen of an exception range's custom halftone.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem S3SvCB_ExHalfToneFreqSettings;
extern const ComboItem S3SvCB_ExHalfToneAngleSettings;
extern const DigitItem PDLSvDGT_Ex_HalfToneFreq;
extern const DigitItem PDLSvDGT_Ex_HalfToneAngle;
extern const ButtonItem PDLSvPB_Ex_HTone_OK;
extern const ButtonItem PDLSvPB_Ex_HTone_Cancel;

}  // namespace vms
