// What a printer's own functions change about the picture of a sheet.
#pragma once

#include <string>

#include "preview/drawing/paper_description.h"
#include "preview/sheet/paper_size.h"
#include "vocabulary/core_data.h"
#include "vocabulary/language.h"
#include "vocabulary/paper_id.h"

namespace vms {

class DriverContext;

/// The job's output paper, lying as its pages are read.
SIZE ComputePrinterSheetSize(const FullDevmode& settings, SpoolMode spoolMode, PaperLengthRange range,
                             const PreviewLayoutMetrics& metrics);

/// How many holes the installed puncher makes in this job. Without a puncher, what is usual in the device's country.
HoleCount CountPunchHoles(const FullDevmode& settings, Flags<Puncher> punchers, Language language);

bool IsPerfectBound(const FullDevmode& settings);
/// How a bound book is shown open: both sides when it prints on both, else the one that its binding leaves in view.
TwoSidedDisplay BoundBookDisplay(const FullDevmode& settings);
/// Turns the description of a sheet into that of an open book.
void DescribeBoundBook(const FullDevmode& settings, PaperDescription& description);

/// `doubleSize` is the paper on which the device would make a booklet by itself. Empty for no caption.
std::wstring BuildPrinterCaption(DriverContext& context, const FullDevmode& settings, bool inches, PaperId doubleSize);

}  // namespace vms
