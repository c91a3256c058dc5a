#include "entry/api/service_dialog.h"

#include <optional>

#include "base/text.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"

namespace vms {
namespace {

std::optional<ContextMode> ContextModeOf(SpotwiseMode mode) {
    switch (mode) {
        case SpotwiseMode::JobDialog: return ContextMode::ServiceJobDialog;
        case SpotwiseMode::Message: return ContextMode::ServiceMessage;
        case SpotwiseMode::PageGroup: return ContextMode::ServicePageGroup;
        case SpotwiseMode::MainPages: return ContextMode::ServiceMainPages;
        case SpotwiseMode::Watermark: return ContextMode::ServiceWatermark;
    }
    return std::nullopt;
}

}  // namespace

INT_PTR OpenServiceDialog(EntryCall& call, SpotwiseRequest& request) {
    const std::wstring name(TextOrEmpty(request.printerName));
    const std::optional<ContextMode> mode = ContextModeOf(request.mode);
    if (name.size() >= MAX_PATH || !mode) return 0;

    InitDriverControls();
    // Some dialogs can do without a printer, so a failure to open it is not the end.
    if (!request.printer) call.printer = OpenPrinterWithRetry(name);
    EntryContext* context = call.CreateDriverContext({.printer = request.printer ? request.printer : call.printer.Get(),
                                                      .printerName = name,
                                                      .kind = ContextKind::ServiceDialog,
                                                      .mode = *mode,
                                                      .inputDevmode = request.devmode,
                                                      .pageSet = PageSet{LOWORD(request.subject)}});
    if (!context) return 0;

    const bool message = request.mode == SpotwiseMode::Message;
    return context->Overrides().serviceDialog(*context, {.parent = request.parent,
                                                         .subject = request.subject,
                                                         .messageTexts = message ? request.messageTexts : nullptr,
                                                         .messageNumbers = message ? request.messageNumbers : nullptr,
                                                         .record = request.record});
}

}  // namespace vms
