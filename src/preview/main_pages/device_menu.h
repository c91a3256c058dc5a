// The context menu of the device picture: the sheet views and the finishing methods.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/model_number.h"

namespace vms {

class ItemStates;
struct FullDevmode;

struct DeviceMenuFacts {
    struct Switch {
        bool visible = false;
        bool enabled = false;
    };

    ModelNumber model = 0;
    std::uint16_t sheetView = 0;  ///< the one that gets the check mark
    bool hasHardDisk = false;
    Switch rotate;  ///< the check boxes of the finishing page
    Switch shift;
};

/// Removes, greys and checks the commands.
void PrepareSheetMenu(HMENU menu, const FullDevmode& settings, const ItemStates& states, const DeviceMenuFacts& facts);

/// Of the menu's first sub-menu: those that removed commands have left at its ends or beside another.
void RemoveIdleSeparators(HMENU menu);

}  // namespace vms
