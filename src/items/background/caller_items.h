// Facts about the calling program, its user and the sheet, for the rules to read. None is stored.
#pragma once

#include "items/rows.h"

namespace vms {

extern const OnOffItem CmSvOnOff_AppInfoEMF;
extern const OnOffItem CmSvOnOff_AppInfoDevMode;
extern const OnOffItem CmSvOnOff_AppInfoJob;
extern const OnOffItem CmSvOnOff_AppInfoForceColor;
extern const OnOffItem CmSvOnOff_AppInfoPrintQuality;
extern const OnOffItem CmSvOnOff_AppInfoForceRaster;
extern const OnOffItem CmSvOnOff_AppInfoNumColors;

extern const OnOffItem CmSvOnOff_PermitSelect2;
extern const OnOffItem CmSvOnOff_PermitEdit2;
extern const ChoiceItem CmSvMulti_Permission2;
extern const ChoiceItem CmSvMulti_DispMode2;
extern const ChoiceItem CmSvMulti_SheetType2;
extern const StringItem CmSvString_loginname2;
extern const NumberItem CmSvNumeric_SecurityLevel2;
extern const NumberItem CmSvNumeric_SDKVersion;

}  // namespace vms
