// The DriverContext operations that run dialogs.
#include "context/driver_context.h"
#include "context/page_context.h"
#include "context/sub_sheet.h"
#include "context/ui/dialog_template.h"
#include "platform/activation_context.h"

namespace vms {

PageContext CreatePageContext(DriverContext& context, FullDevmode* devmode, PageMode mode) {
    return {.context = &context, .devmode = devmode ? devmode : context.GetDevmode(), .mode = mode};
}

INT_PTR DriverContext::RunModalDialog(FullDevmode* devmode, UINT templateId, HWND parent, DLGPROC procedure) {
    const auto dialog = core_->LoadResourceData(LOWORD(templateId), RT_DIALOG);
    // -1 is also what the dialog call itself answers on failure, so callers need only one test.
    if (dialog.empty()) return -1;
    // A local is enough here, because the modal call below returns only after the dialog has
    // ended.
    PageContext pageContext = CreatePageContext(*this, devmode, PageMode::Modal);
    // The procedure receives a PROPSHEETPAGEW whose lParam leads to the page context. A property
    // sheet page gets the same shape in WM_INITDIALOG, so a procedure can find its context the
    // same way in both.
    const PROPSHEETPAGEW page{.lParam = reinterpret_cast<LPARAM>(&pageContext)};
    const ScopedActivation activation;
    return DialogBoxIndirectParamW(core_->LoadResourceModule(), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()),
                                   parent, procedure, reinterpret_cast<LPARAM>(&page));
}

INT_PTR DriverContext::RunPropertySheet(FullDevmode* devmode, const PROPSHEETHEADERW& header) {
    // Closed modeless sheets are not released when their window goes, but here, when the next
    // sheet is opened, or with the context.
    std::erase_if(modelessSheets_, [](const auto& sheet) { return !IsWindow(sheet->window); });

    auto sheet = std::make_unique<SubSheet>();
    sheet->pages.assign(header.ppsp, header.ppsp + header.nPages);
    // The vector gets its full size before the loop takes addresses of its elements. Growing it
    // later would leave the lParam of the pages dangling.
    sheet->contexts.assign(header.nPages, CreatePageContext(*this, devmode, PageMode::SubSheetPage));
    sheet->templates.resize(header.nPages);
    for (size_t i = 0; i < header.nPages; ++i) {
        PROPSHEETPAGEW& page = sheet->pages[i];
        page.lParam = reinterpret_cast<LPARAM>(&sheet->contexts[i]);
        page.hInstance = core_->LoadResourceModule();
        // Only pages with an in-memory template need a copy; the others name a resource, which is
        // looked up in the module set above.
        if (!(page.dwFlags & PSP_DLGINDIRECT)) continue;
        if (!page.pResource) return -1;
        sheet->templates[i] = CopyTemplateWithSheetFont(BytesAt(page.pResource, MeasureDialogTemplate(page.pResource)));
        page.pResource = reinterpret_cast<const DLGTEMPLATE*>(sheet->templates[i].data());
    }

    PROPSHEETHEADERW own = header;
    // The header is copied because the caller's is const and its page array must be replaced by
    // the adjusted one.
    own.ppsp = sheet->pages.data();
    // A modal sheet disables the window named as its parent, which may be a page: the whole window that the user works
    // must take no input, or its OK would end a sheet whose message loop is not running.
    if (!(header.dwFlags & PSH_MODELESS) && own.hwndParent) own.hwndParent = GetAncestor(own.hwndParent, GA_ROOT);
    const ScopedActivation activation;
    const INT_PTR answer = PropertySheetW(&own);
    // A modeless sheet outlives this call and still uses its pages, contexts and templates, so
    // they are kept in the list. The window is stored for the IsWindow test above. A modal sheet
    // is finished by now, and its data goes with the local pointer.
    if ((header.dwFlags & PSH_MODELESS) && answer > 0) {
        sheet->window = reinterpret_cast<HWND>(answer);
        modelessSheets_.push_back(std::move(sheet));
    }
    return answer;
}

}  // namespace vms
