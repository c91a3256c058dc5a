#include "entry/sheets/sheet_pages.h"

#include <algorithm>
#include <cstring>

#include "context/ui/dialog_template.h"
#include "entry/entry_context.h"
#include "platform/activation_context.h"

namespace vms {
namespace {

constexpr size_t kMaxTitleLength = 63;
constexpr size_t kOldestPageSize = offsetof(PROPSHEETPAGEW, pszHeaderTitle);
constexpr size_t kSizeWithActivationContext = offsetof(PROPSHEETPAGEW, hActCtx) + sizeof(HANDLE);

UINT CALLBACK AllowPage(HWND, UINT, PROPSHEETPAGEW*) {
    return TRUE;
}

void UseActivationContext(PROPSHEETPAGEW& page, HANDLE context) {
    page.hActCtx = context;
    page.dwFlags = context ? page.dwFlags | PSP_USEFUSIONCONTEXT : page.dwFlags & ~PSP_USEFUSIONCONTEXT;
}

PROPSHEETPAGEW ConvertAddinPage(ByteView record, HANDLE driverContext) {
    PROPSHEETPAGEW page{};
    std::memcpy(&page, record.data(), kOldestPageSize);
    page.dwSize = sizeof page;
    if (record.size() < kSizeWithActivationContext) return page;

    std::memcpy(&page.hActCtx, &record[offsetof(PROPSHEETPAGEW, hActCtx)], sizeof page.hActCtx);
    if (!page.hActCtx || page.hActCtx == INVALID_HANDLE_VALUE) UseActivationContext(page, driverContext);
    return page;
}

}  // namespace

std::unique_ptr<OpenSheet> BuildDriverPages(EntryContext& context) {
    auto sheet = std::make_unique<OpenSheet>();
    const auto enumPages = context.Overrides().enumPages;
    if (!enumPages) return sheet;
    const auto definitions = enumPages(context);
    if (!definitions || !context.GetDevmode()) return nullptr;

    const HMODULE resources = context.Core().LoadResourceModule();
    // The pages point into these records, which therefore must not move.
    sheet->driverPages.reserve(definitions->size());
    for (const PageDefinition& definition : *definitions) {
        const bool firstDevicePage = context.GetPageSet() == PageSet::Device && sheet->pages.empty();
        OpenSheet::DriverPage& own = sheet->driverPages.emplace_back(OpenSheet::DriverPage{
            CreatePageContext(context, nullptr, firstDevicePage ? PageMode::FirstDevicePage : PageMode::SheetPage),
            CopyTemplateWithSheetFont(definition.dialog), definition.title.substr(0, kMaxTitleLength)});

        PROPSHEETPAGEW& page = sheet->pages.emplace_back();
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DLGINDIRECT | PSP_USECALLBACK | PSP_HASHELP | (own.title.empty() ? 0 : PSP_USETITLE);
        page.hInstance = resources;
        page.pResource = reinterpret_cast<const DLGTEMPLATE*>(own.dialog.data());
        page.pszTitle = own.title.c_str();
        page.pfnDlgProc = definition.procedure;
        page.lParam = reinterpret_cast<LPARAM>(&own.context);
        page.pfnCallback = AllowPage;
        UseActivationContext(page, GetPageActivationContext(resources));
    }
    return sheet;
}

void AppendAddinPages(OpenSheet& sheet, std::vector<UniqueTaskMemory> arrays) {
    const HANDLE driverContext = sheet.driverPages.empty() ? nullptr : sheet.pages.front().hActCtx;
    sheet.addinArrays = std::move(arrays);
    for (const UniqueTaskMemory& block : sheet.addinArrays) {
        const auto* array = static_cast<const AddinPageArray*>(block.Get());
        if (array->pageSize < kOldestPageSize) continue;
        const ByteView records = BytesAt(array + 1, size_t{array->count} * array->pageSize);
        for (size_t i = 0; i < array->count; ++i) {
            sheet.pages.push_back(
                ConvertAddinPage(records.subspan(i * array->pageSize, array->pageSize), driverContext));
        }
    }
}

void AddPagesToHost(OpenSheet& sheet, const PROPSHEETUI_INFO& info) {
    for (size_t i = 0; i < sheet.pages.size(); ++i) {
        const LONG_PTR handle = info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW,
                                                     reinterpret_cast<LPARAM>(&sheet.pages[i]), 0);
        if (i < sheet.driverPages.size()) sheet.driverPages[i].context.pageHandle = reinterpret_cast<HANDLE>(handle);
    }
}

}  // namespace vms
