#include "summary/lines/section_lines.h"

namespace vms {

void AppendStampPositionLines(SummaryWriter&) {}
void AppendOverlayLines(SummaryWriter&) {}
void AppendPrintStyleLine(SummaryWriter&) {}
void AppendMixedPaperLines(SummaryWriter&) {}
void AppendFoldAndTrimLines(SummaryWriter&) {}
void AppendStapleAndBookletLines(SummaryWriter&) {}
void AppendBindingLines(SummaryWriter&) {}
void AppendMediaSelectionLines(SummaryWriter&) {}
void AppendBinSelectionLines(SummaryWriter&) {}
void AppendQualityLines(SummaryWriter&) {}
void AppendPrinterClassQualityLines(SummaryWriter&) {}
void AppendPrinterClassColorMatching(SummaryWriter&) {}
void AppendPrinterClassQualityDetails(SummaryWriter&) {}
void AppendColorLines(SummaryWriter&) {}
void AppendDeviceLines(SummaryWriter&) {}

}  // namespace vms
