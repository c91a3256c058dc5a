// The context menu of the sheet: print style, pages per sheet and colour mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "preview/control/item_states.h"
#include "vocabulary/filter_code.h"
#include "vocabulary/preview_click.h"

namespace vms {

struct FullDevmode;

UINT ChooseSheetMenu(bool throughBooklet, const ItemStates& states);

/// Greys, removes and checks the commands. `allows` says whether the control filter lets a feature be changed.
void PrepareMenu(HMENU menu, const FullDevmode& settings, bool throughBooklet, const ItemStates& states,
                 const std::function<bool(FilterCode)>& allows);

struct MenuAction {
    PreviewArea area{};
    std::uint32_t subKind = 0;

    bool operator==(const MenuAction&) const = default;
};
/// What to send to the page, in order. Empty for a command of another menu.
std::vector<MenuAction> ActionsOfMenuCommand(UINT command);

/// Whether any command of the menu or of its pop-ups can be chosen.
bool HasEnabledItem(HMENU menu);
/// Moves the first sub-menu of `source` to the end of `target`, behind a separator. It is greyed when it offers
/// nothing.
void AppendPopupMenu(HMENU target, UniqueMenu source, const std::wstring& title);

}  // namespace vms
