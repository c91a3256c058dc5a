// The page-setup lines of the settings summary that the PostScript printers add: stamps, overlay and clear toner.
#pragma once

#include <string>
#include <string_view>

#include "summary/lines/section_lines.h"

namespace vms {

/// The details of a form file as one value: each caption and its value on a line, the lines after the first
/// starting in the value column.
std::wstring FlattenFormInfoText(std::wstring_view text);

/// The part of a path after its last backslash, the whole path without one; at most 63 characters of it.
std::wstring_view FileNamePart(std::wstring_view path);

void AppendClearTonerLines(SummaryWriter& writer);

}  // namespace vms
