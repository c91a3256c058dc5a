// The finishing details of the settings summary: the switches of the details dialogs, which have no line elsewhere.
#pragma once

#include "summary/lines/section_lines.h"

namespace vms {

// Switches of the finishing details that are also printer-class lines of their own.
void AppendPlainPaperMode(SummaryWriter& writer);
void AppendWrinkleEscape(SummaryWriter& writer);
void AppendCurlPaperAdjust(SummaryWriter& writer);
void AppendSpecialServiceC(SummaryWriter& writer);

}  // namespace vms
