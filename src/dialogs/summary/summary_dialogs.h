// The pages of the settings summary, and the About dialog.
#pragma once

#include <memory>

#include "sheets/framework/proc.h"
#include "summary/report/report_parts.h"

namespace vms {

std::unique_ptr<CmProc> MakeSummaryPage(const DialogInit& init);
std::unique_ptr<CmProc> MakeAboutDialog(const DialogInit& init);

/// The part of the report that a page of the summary shows: the colour and exception pages fall back to the page
/// setup where the printer lacks them.
ReportPart ReportPartOfPage(const DriverContext& context, DialogKind kind);

}  // namespace vms
