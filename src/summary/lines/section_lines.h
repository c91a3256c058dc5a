// The setting lines of each section, in the order that the section lists them. The sections (summary/report/) call
// them at their places between the lines that every printer shares.
#pragma once

#include <cstdint>

namespace vms {

class SummaryWriter;

// Page setup.

/// Where the date, the user's name and the page number are printed.
void AppendStampPositionLines(SummaryWriter& writer);
/// The overlay form, and the clear toner where the model has it.
void AppendOverlayLines(SummaryWriter& writer);

// Finishing.

/// 1-sided, 2-sided or booklet.
void AppendPrintStyleLine(SummaryWriter& writer);
void AppendMixedPaperLines(SummaryWriter& writer);
/// The centre fold and the trimmer.
void AppendFoldAndTrimLines(SummaryWriter& writer);
/// From the staples to the paper output, after the gutter.
void AppendStapleAndBookletLines(SummaryWriter& writer);
/// In place of all the finishing lines above when the job is bound.
void AppendBindingLines(SummaryWriter& writer);
/// Last in the section, always.
void AppendFinishingDetails(SummaryWriter& writer);

// Paper source.

/// The whole section of the models that choose paper by part or by media.
void AppendMediaSelectionLines(SummaryWriter& writer);
/// The other models: the lines after the paper sources of every printer.
void AppendBinSelectionLines(SummaryWriter& writer);

// Quality.

/// The quality section of a printer with a description.
void AppendQualityLines(SummaryWriter& writer);
/// A printer-class quality section's lines before the colour profile adjustments.
void AppendPrinterClassQualityLines(SummaryWriter& writer);
/// A printer-class quality section's colour matching lines.
void AppendPrinterClassColorMatching(SummaryWriter& writer);
/// A printer-class quality section's last lines.
void AppendPrinterClassQualityDetails(SummaryWriter& writer);

// Colour, after the colour mode.

void AppendColorLines(SummaryWriter& writer);

// Exception pages, into a text without a limit: every range is listed.

void AppendExceptionPages(SummaryWriter& writer);

// Add-ins and device, after the add-ins.

/// The device's options; SummaryWriter::Layer says which form.
void AppendDeviceLines(SummaryWriter& writer);

}  // namespace vms
