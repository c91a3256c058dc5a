// How far the image of an exception range is moved. Its record negates the shifts to the right, the job those to the
// top.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const ComboItem S3SvCB_ExDrawingShift;
extern const PubDigitItem S3SvDGT_ExDrawShift_FrontTop;
extern const PubDigitItem S3SvDGT_ExDrawShift_FrontRight;
extern const PubDigitItem S3SvDGT_ExDrawShift_BackTop;
extern const PubDigitItem S3SvDGT_ExDrawShift_BackRight;
extern const ButtonItem S3SvPB_Ex_Ad_Default;
extern const ButtonItem S3SvPB_Ex_Ad_OK;
extern const ButtonItem S3SvPB_Ex_Ad_Cancel;

}  // namespace vms
