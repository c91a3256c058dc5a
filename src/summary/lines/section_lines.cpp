#include "summary/lines/section_lines.h"

#include "summary/report/summary_writer.h"

namespace vms {

// Each section's own lines are written by the tables that follow in this folder; until they exist, a section shows
// only the lines that every printer shares.

void AppendStampPositionLines(SummaryWriter&) {}
void AppendOverlayLines(SummaryWriter&) {}
void AppendPrintStyleLine(SummaryWriter&) {}
void AppendMixedPaperLines(SummaryWriter&) {}
void AppendFoldAndTrimLines(SummaryWriter&) {}
void AppendStapleAndBookletLines(SummaryWriter&) {}
void AppendBindingLines(SummaryWriter&) {}
void AppendFinishingDetails(SummaryWriter&) {}
void AppendMediaSelectionLines(SummaryWriter&) {}
void AppendBinSelectionLines(SummaryWriter&) {}
void AppendQualityLines(SummaryWriter&) {}
void AppendPrinterClassQualityLines(SummaryWriter&) {}
void AppendPrinterClassColorMatching(SummaryWriter&) {}
void AppendPrinterClassQualityDetails(SummaryWriter&) {}
void AppendColorLines(SummaryWriter&) {}
void AppendExceptionPages(SummaryWriter&) {}
void AppendDeviceLines(SummaryWriter&) {}

}  // namespace vms
