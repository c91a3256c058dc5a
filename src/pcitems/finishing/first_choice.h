#pragma once

#include "items/framework/choice_item.h"

namespace vms {

/// For a load that found no choice: takes `choice`. The working DEVMODE gets its value at once, since the job may be
/// printed without the item ever being stored. False without a choice.
inline bool LoadInstead(CmSvMulti& item, const FullDevmode& devmode, const CmSvChoice* choice) {
    if (!item.Select(choice)) return false;
    if (&devmode == &item.Settings()) item.WriteStorage(item.Settings());
    return true;
}

/// Takes the first choice. False for an empty list.
inline bool LoadFirstChoice(CmSvMulti& item, const FullDevmode& devmode) {
    return LoadInstead(item, devmode, item.ChoiceAt(0));
}

/// Takes the choice of `fallback`, the value that validation gives, while the list has it; else the first.
inline bool LoadFallbackChoice(CmSvMulti& item, const FullDevmode& devmode, ItemValue fallback) {
    const CmSvChoice* choice = item.FindValue(fallback);
    return LoadInstead(item, devmode, choice ? choice : item.ChoiceAt(0));
}

}  // namespace vms
