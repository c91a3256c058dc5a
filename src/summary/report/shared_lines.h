// The lines that the report of every printer of the class writes the same way.
#pragma once

#include "vocabulary/bin_id.h"

namespace vms {

class SummaryWriter;

// Page setup.
void AppendPageSize(SummaryWriter& writer);
/// The page size's width and length in millimetres, then in inches.
void AppendPageSizeDimensions(SummaryWriter& writer);
void AppendOutputSize(SummaryWriter& writer);
void AppendOutputSizeDimensions(SummaryWriter& writer);
void AppendCopies(SummaryWriter& writer);
void AppendOrientation(SummaryWriter& writer);
void AppendPageLayout(SummaryWriter& writer);
void AppendPageOrder(SummaryWriter& writer);
void AppendScaling(SummaryWriter& writer);
/// Whether a watermark is printed and, when it is, its text, font, position, direction and print style.
void AppendWatermark(SummaryWriter& writer);
void AppendEdging(SummaryWriter& writer);
/// The font of the date, user name and page number, when one of them is printed.
void AppendTextFont(SummaryWriter& writer);

// Finishing.
/// The gutter, in whole millimetres; not for booklets.
void AppendGutter(SummaryWriter& writer);

// Paper source.
void AppendPaperSources(SummaryWriter& writer);
/// The bin's name as a value; an empty value for a bin the printer does not list.
void AppendBinName(SummaryWriter& writer, BinId bin);

// Colour.
void AppendColorMode(SummaryWriter& writer);
/// Which kinds of objects the colour adjustment applies to.
void AppendAdjustedObjects(SummaryWriter& writer);
/// The balance, brightness and contrast of the adjusted kind of objects.
void AppendColorAdjustments(SummaryWriter& writer);

}  // namespace vms
