// What the rules ask about the media that the printer has and that the job uses.
#pragma once

#include "items/rows.h"

namespace vms {

/// The action of PCSvOnOff_AvailableMedia: whether any available medium allows the function that the verb names.
bool AnswerAvailableMedia(CmSvOnOff& item, ActionCall& call);

extern const OnOffItem PCSvOnOff_AvailableMedia;
extern const PredicateItem PCSv_NonGUICheckMediaLibrary;
extern const OnOffItem PCSvOnOff_IndexTab;

}  // namespace vms
