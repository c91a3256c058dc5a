// The exception page of the document sheet, the sheet that edits a range of pages, and that sheet's dialogs.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeExceptionSettingsPage(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionRangePage(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionQualityPage(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionColorPage(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionShiftDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionHalftoneDialog(const DialogInit& init);

}  // namespace vms
