// The dialogs behind the finishing page and its list of details.
#pragma once

#include "sheets/framework/dialog_proc.h"

namespace vms {

// These factories return the common base in a unique_ptr, so the caller owns the dialog procedure
// and need not know its class. Several of those classes sit in unnamed namespaces of their source
// files and can be made no other way.
std::unique_ptr<CmProc> MakeBookletDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeGutterDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeStapleDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeMixedPaperDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeBindingDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeFinishingAdvancedDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeImageShiftDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeNumberingDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeDrawingShiftDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeJobNoteDialog(const DialogInit& init);

}  // namespace vms
