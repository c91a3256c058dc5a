// VeluTone, the printer's enhancement of photographs.
#pragma once

#include "items/rows.h"

namespace vms {

// The three boxes are flags of one DEVMODE field, so another box of this sort needs a RenderFlag
// of its own.
extern const CheckItem PDLSvCK_VeluTone;
extern const CheckItem PDLSvCK_VeluToneAll;
extern const CheckItem PDLSvCK_VeluToneVivid;
extern const ButtonItem S3SvPB_VelutoneSettings;
extern const ButtonItem PDLSvPB_DetlVelutone_Default;
extern const ButtonItem PDLSvPB_DetlVelutone_OK;
extern const ButtonItem PDLSvPB_DetlVelutone_Cancel;

}  // namespace vms
