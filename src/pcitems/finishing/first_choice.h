#pragma once

#include "items/framework/choice_item.h"

namespace vms {

/// For a load that found no choice: takes the first one. The working DEVMODE gets its value at once, since the job may
/// be printed without the item ever being stored. False for an empty list.
inline bool LoadFirstChoice(CmSvMulti& item, const FullDevmode& devmode) {
    if (!item.Select(item.ChoiceAt(0))) return false;
    if (&devmode == &item.Settings()) item.WriteStorage(item.Settings());
    return true;
}

/// As LoadFirstChoice, but takes the choice of `fallback` (the value that validation gives) while the list has it.
inline bool LoadFallbackChoice(CmSvMulti& item, const FullDevmode& devmode, ItemValue fallback) {
    const CmSvChoice* choice = item.FindValue(fallback);
    if (!choice) return LoadFirstChoice(item, devmode);
    item.Select(choice);
    if (&devmode == &item.Settings()) item.WriteStorage(item.Settings());
    return true;
}

}  // namespace vms
