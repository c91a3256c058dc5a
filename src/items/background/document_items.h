// Settings that no page shows: what other programs and the page composer say about a job.
#pragma once

#include "items/rows.h"

namespace vms {

extern const OnOffItem CmSvOnOff_DocPropFoliamixer;
extern const OnOffItem CmSvOnOff_DocPropFoliamixerSW;
extern const OnOffItem CmSvOnOff_DocPropPresetPP;
extern const OnOffItem CmSvOnOff_DocPropPresetOnEdit;
extern const OnOffItem CmSvOnOff_DocPropPresetAdd;
extern const OnOffItem CmSvOnOff_DocPropFmixUIDisUnion;
extern const OnOffItem CmSvOnOff_DocPropFmixUIUnion;
extern const OnOffItem CmSvOnOff_DocPropFmixJobStore;
extern const OnOffItem CmSvOnOff_DocPropDontDisplayUI;
extern const OnOffItem CmSvOnOff_DocPropRepealLockButtonSetting;
extern const OnOffItem CmSvOnOff_DocPropJobCopies;
extern const OnOffItem CmSvOnOff_DocPropMultiBinder;
extern const OnOffItem CmSvOnOff_DocPropDespoolPrint;
extern const OnOffItem CmSvOnOff_kWIPPrint;
extern const ChoiceItem CmSvMulti_DocPropSpoolSetting;
/// Is not stored: it holds a value only from a request until the next load.
extern const ChoiceItem CmSvMulti_SettingForApps;

}  // namespace vms
