#pragma once

#include <string_view>

#include "platform/windows.h"

namespace vms {

/// Paints an entry of an owner-drawn list or combo box but for its picture, for which `indent` pixels stay free.
void DrawListEntry(const DRAWITEMSTRUCT& item, std::wstring_view text, int indent);

}  // namespace vms
