// The quality lines of the settings summary.
#pragma once

#include <span>

#include "summary/lines/section_lines.h"
#include "summary/report/summary_writer.h"

namespace vms {

/// The colour-matching methods of the printer, by their stored code.
std::span<const ValueName> MatchingMethodNames();

/// The toner density of each colour, and with Feature::TonerDensityAdjust its fine levels.
void AppendTonerDensityLines(SummaryWriter& writer);

/// The halftones of a colour job, or the gray mode and halftones of a black-and-white one, then the image switches.
void AppendColorDetailsOfQuality(SummaryWriter& writer);

}  // namespace vms
