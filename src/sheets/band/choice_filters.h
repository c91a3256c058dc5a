// Single entries of the pages' lists that the configuration or the calling program greys or removes.
#pragma once

#include "platform/windows.h"

namespace vms {

class CmSvChoiceList;
class DriverContext;
struct CmSvChoice;

/// Whether the list has entries that a filter can name.
bool IsFilteredList(int controlId);

/// Whether the rules and the context's disable filter both let the entry be chosen.
bool AcceptsChoice(const DriverContext& context, int controlId, const CmSvChoice& choice);

/// Deletes from the item's combo box what the context's hide filter names. True when that took the entry of the item's
/// value, so that the box now shows another.
bool RemoveHiddenChoices(const DriverContext& context, const CmSvChoiceList& item, HWND combo);

}  // namespace vms
