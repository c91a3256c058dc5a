// The finishing lines of the PostScript printers.
#pragma once

#include <span>

#include "summary/lines/section_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/model_number.h"

namespace vms {

/// The edge along which the pages are bound, as it lies in the job's orientation; not for booklets.
void AppendBindingLocation(SummaryWriter& writer);
/// The device's adjustments of a bound book: positions of the body and cover, trim angles and position.
void AppendImageShiftLines(SummaryWriter& writer);

/// The name of an output tray of the model's finisher by its code; 0 for a code that it lacks.
UINT PaperOutputName(ModelNumber model, int tray);

}  // namespace vms
