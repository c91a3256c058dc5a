// Settings that no page shows: the rules derive them, and they tell the renderer how to make the job.
#pragma once

#include "items/rows.h"

namespace vms {

extern const OnOffItem CmSvOnOff_AutoColor;
extern const OnOffItem CmSvOnOff_EMFSpool;
extern const OnOffItem CmSvOnOff_OnEdit;
extern const ChoiceItem CmSvMulti_GrphBitsPixel;
extern const ChoiceItem CmSvMulti_GrphSurfaceBitsPixel;
extern const ChoiceItem CmSvMulti_GrphPixelDepth;

// "Pc": the computer does the work in place of the device.
extern const OnOffItem CmSvOnOff_PcStretch;
extern const OnOffItem CmSvOnOff_PcBooklet;
extern const OnOffItem CmSvOnOff_PcNup;
extern const OnOffItem CmSvOnOff_PcCollate;
extern const OnOffItem CmSvOnOff_PcBind;
extern const OnOffItem CmSvOnOff_PcReverse;
extern const OnOffItem CmSvOnOff_PosterReverse;
extern const OnOffItem CmSvOnOff_DeviceBind;
extern const OnOffItem CmSvOnOff_JobDivide;
extern const OnOffItem CmSvOnOff_PcPaperSelection;
extern const OnOffItem CmSvOnOff_PcAutoColor;
extern const OnOffItem CmSvOnOff_PcStamp;
extern const OnOffItem CmSvOnOff_PcPoster;
extern const OnOffItem CmSvOnOff_PcCatalog;
extern const OnOffItem CmSvOnOff_NupPattern1;
extern const OnOffItem CmSvOnOff_AppBooklet;
extern const ChoiceItem CmSvMulti_DevCategory;

extern const OnOffItem CmSvOnOff_Mechanical;
extern const OnOffItem CmSvOnOff_MechanicalBin;

}  // namespace vms
