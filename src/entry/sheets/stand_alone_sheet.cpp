#include "entry/sheets/stand_alone_sheet.h"

#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/sheets/sheet_pages.h"

namespace vms {

int ShowPrinterPropertiesSheet(Customizer customizer, const PrinterSheetRequest& request) {
    EntryCall call(L"ShowPrinterPropertiesSheet", customizer);
    call.printer = OpenPrinterForManaging(request.printerName);
    if (!call.printer) return -1;
    EntryContext* context =
        call.CreateDriverContext({.printer = call.printer.Get(),
                                  .printerName = request.printerName,
                                  .kind = ContextKind::StandAloneSheet,
                                  .inputDevmode = request.devmode,
                                  .pageSet = request.editsUserDefault ? PageSet::UserDefault : PageSet::Document,
                                  .filter = request.filter});
    const auto sheet = context ? BuildDriverPages(*context) : nullptr;
    if (!sheet) return -1;

    PROPSHEETHEADERW header{.dwSize = sizeof header,
                            .dwFlags = PSH_PROPTITLE | PSH_PROPSHEETPAGE,
                            .hwndParent = request.parent,
                            .hInstance = context->Core().LoadResourceModule()};
    header.pszCaption = request.printerName.c_str();
    header.nPages = sheet->pages.size();
    header.ppsp = sheet->pages.data();
    InitDriverControls();
    const ScopedActivation activation;
    const INT_PTR answer = PropertySheetW(&header);
    if (answer == 0) return IDCANCEL;
    return answer == IDOK && request.devmode && OverwriteWithWorkingDevmode(*context, *request.devmode) ? IDOK : -1;
}

}  // namespace vms
