#pragma once

#include <string_view>

#include "platform/windows.h"

namespace vms {

/// Which entries are painted in the highlight's colours; every focused entry also gets the focus frame.
enum class EntryHighlight { Selected, SelectedOrFocused };

/// Paints an entry of an owner-drawn list or combo box but for its picture, for which `indent` pixels stay free.
void DrawListEntry(const DRAWITEMSTRUCT& item, std::wstring_view text, int indent,
                   EntryHighlight highlight = EntryHighlight::Selected);

}  // namespace vms
