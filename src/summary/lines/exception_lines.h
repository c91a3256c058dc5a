// The exception pages of the settings summary: each range of pages with its own settings, and what it changes.
#pragma once

#include "summary/lines/section_lines.h"

namespace vms {

struct ExceptionRecord;

/// The header and the lines of one range. Nothing when the range text does not fit its field.
void AppendExceptionRange(SummaryWriter& writer, const ExceptionRecord& range);

}  // namespace vms
