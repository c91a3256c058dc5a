/*
 * Empty bodies for three section functions, which leave the summary unchanged.
 */
#include "summary/lines/section_lines.h"

namespace vms {

void AppendPrinterClassQualityLines(SummaryWriter&) {}
void AppendPrinterClassColorMatching(SummaryWriter&) {}
void AppendPrinterClassQualityDetails(SummaryWriter&) {}

}  // namespace vms
