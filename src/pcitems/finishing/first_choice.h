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

}  // namespace vms
