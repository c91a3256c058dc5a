// What the PostScript layer adds to the settings and facts that only rules and other programs see.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<ChoiceItem> PDLSvMulti_FormTable;
extern const VariantOf<OnOffItem> PDLSvOnOff_MultiBinder;
extern const VariantOf<OnOffItem> PDLSvOnOff_EMFSpool;
extern const PredicateItem PDLSv_NonGUICheckAvailablePaperType;

}  // namespace vms
