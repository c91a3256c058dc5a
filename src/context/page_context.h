#pragma once

#include <cstdint>

#include "platform/windows.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// How a dialog is shown.
enum class PageMode : uint32_t {
    SheetPage = 0,     ///< A page of the document or device sheet.
    SubSheetPage = 1,  ///< A page of a sheet that one of our dialogs opened.
    Modal = 2,
    Embedded = 3,         ///< A child window of another program's page, which takes part in that page's sheet.
    EmbeddedPassive = 4,  ///< The same, but it neither reports changes nor applies them.
    FirstDevicePage = 6,
};

/// What every dialog of the driver is told when it is created. It outlives the dialog's window.
struct PageContext {
    DriverContext* context = nullptr;
    FullDevmode* devmode = nullptr;  ///< The one that the dialog edits.
    HANDLE pageHandle = nullptr;  ///< For DriverContext::CallHostCallback; only the pages of the host's sheet have one.
    PageMode mode = PageMode::SheetPage;

    /// From the lParam of WM_INITDIALOG, which is a PROPSHEETPAGEW for pages and modal dialogs alike.
    static PageContext* FromInitDialog(LPARAM parameter) {
        const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(parameter);
        return page ? reinterpret_cast<PageContext*>(page->lParam) : nullptr;
    }
};

/// Without a DEVMODE the dialog edits the context's current one.
PageContext CreatePageContext(DriverContext& context, FullDevmode* devmode, PageMode mode);

}  // namespace vms
