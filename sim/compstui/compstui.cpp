// The Common Property Sheet UI, as far as this driver and the spooler use it. Wine's own library drops
// CPSFUNC_SET_RESULT, so OK would never reach the driver. This one is never installed on Windows.
#include <cstring>
#include <cwchar>
#include <memory>
#include <ranges>
#include <vector>

#include "platform/activation_context.h"
#include "platform/driver_interface.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "platform/memory.h"

namespace vms {
namespace {

class Sheet;

// A caller's PFNPROPSHEETUI function, or a page that one of them added. Its address is the handle that they see.
struct Node {
    Sheet* sheet = nullptr;
    Node* parent = nullptr;
    PFNPROPSHEETUI function = nullptr;
    PROPSHEETUI_INFO info{};

    LONG Call(WORD reason, LPARAM argument) {
        info.Reason = reason;
        return function(&info, argument);
    }
};

LONG_PTR CALLBACK ComPropSheet(HANDLE handle, UINT function, LPARAM first, LPARAM second);

class Sheet : Immovable {
public:
    ~Sheet() {
        DropPagesFrom(0);
        for (const auto& node : std::views::reverse(nodes_)) {
            if (node->function) node->Call(PROPSHEETUI_REASON_DESTROY, 0);
        }
    }

    Node* AddFunction(Node* parent, PFNPROPSHEETUI function, LPARAM argument) {
        if (!function) return nullptr;
        Node& node = NewNode(parent);
        node.function = function;
        node.info = {.cbSize = sizeof(PROPSHEETUI_INFO),
                     .Version = PROPSHEETUI_INFO_VERSION,
                     .Flags = PSUIINFO_UNICODE,
                     .hComPropSheet = &node,
                     .pfnComPropSheet = ComPropSheet,
                     .lParamInit = argument};
        const size_t pagesBefore = pages_.size();
        if (node.Call(PROPSHEETUI_REASON_INIT, argument) > 0) return &node;
        node.function = nullptr;
        DropPagesFrom(pagesBefore);
        return nullptr;
    }

    Node* AddPage(Node& parent, const PROPSHEETPAGEW& page) {
        const HPROPSHEETPAGE created = CreatePropertySheetPageW(&page);
        if (!created) return nullptr;
        pages_.push_back(created);
        if (!activationContext_ && (page.dwFlags & PSP_USEFUSIONCONTEXT)) activationContext_ = page.hActCtx;
        return &NewNode(&parent);
    }

    Node* Insert(Node& parent, const INSERTPSUIPAGE_INFO& insert) {
        switch (insert.Type) {
            case PSUIPAGEINSERT_PROPSHEETPAGE:
                return AddPage(parent, *reinterpret_cast<const PROPSHEETPAGEW*>(insert.dwData1));
            case PSUIPAGEINSERT_PFNPROPSHEETUI:
                return AddFunction(&parent, reinterpret_cast<PFNPROPSHEETUI>(insert.dwData1), insert.dwData2);
            case PSUIPAGEINSERT_DLL: return AddFunction(&parent, FindFunction(insert), insert.dwData3);
            default: return nullptr;
        }
    }

    // Tells the functions above a page, nearest first; each passes on the result that it made of it.
    static LONG_PTR SetResult(Node& page, LRESULT result) {
        LONG_PTR told = 0;
        for (Node *child = &page, *node = page.parent; node; child = node, node = node->parent) {
            SETRESULT_INFO info{.cbSize = sizeof info, .hSetResult = child, .Result = result};
            ++told;
            if (node->Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&info)) <= 0) break;
            result = node->info.Result;
        }
        return told;
    }

    LONG Run(HWND owner) {
        if (pages_.empty()) return ERR_CPSUI_NO_PROPSHEETPAGE;
        const PROPSHEETUI_INFO_HEADER title = AskForTitle(owner);

        // PropertySheetW destroys the pages.
        std::vector<HPROPSHEETPAGE> pages = std::move(pages_);
        PROPSHEETHEADERW header{.dwSize = sizeof header, .hwndParent = title.hWndParent, .hInstance = title.hInst};
        if (title.Flags & PSUIHDRF_NOAPPLYNOW) header.dwFlags |= PSH_NOAPPLYNOW;
        if (title.Flags & PSUIHDRF_PROPTITLE) header.dwFlags |= PSH_PROPTITLE;
        header.pszCaption = title.pTitle;
        header.nPages = static_cast<UINT>(pages.size());
        header.phpage = pages.data();

        // Wine's property sheets ignore a page's activation context, so the whole sheet runs in it.
        const ScopedActivation activation(activationContext_);
        const INT_PTR answer = PropertySheetW(&header);
        if (answer < 0) return ERR_CPSUI_GETLASTERROR;
        return answer > 0 ? CPSUI_OK : CPSUI_CANCEL;
    }

    size_t PageCount() const { return pages_.size(); }

private:
    Node& NewNode(Node* parent) { return *nodes_.emplace_back(std::make_unique<Node>(Node{this, parent})); }

    // Wine's spooler does not pass this question on to the driver, so every function is asked, the outermost last.
    PROPSHEETUI_INFO_HEADER AskForTitle(HWND owner) {
        PROPSHEETUI_INFO_HEADER title{.cbSize = sizeof title, .hWndParent = owner};
        for (const auto& node : std::views::reverse(nodes_)) {
            const WORD flags = title.Flags;
            if (node->function) node->Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&title));
            title.Flags |= flags;
        }
        return title;
    }

    void DropPagesFrom(size_t first) {
        for (; pages_.size() > first; pages_.pop_back()) DestroyPropertySheetPage(pages_.back());
    }

    PFNPROPSHEETUI FindFunction(const INSERTPSUIPAGE_INFO& insert) {
        std::wstring module = reinterpret_cast<const wchar_t*>(insert.dwData1);
        const char* name = reinterpret_cast<const char*>(insert.dwData2);
        // Wine's spooler client lacks this export; on Windows it leads to the printer's configuration module.
        if (_wcsicmp(module.c_str(), L"winspool.drv") == 0 && std::strcmp(name, "DocumentPropertySheets") == 0) {
            module = ConfigurationModuleOf(reinterpret_cast<const DOCUMENTPROPERTYHEADER*>(insert.dwData3)->hPrinter);
            name = "DrvDocumentPropertySheets";
        }
        const UniqueModule& loaded = modules_.emplace_back(LoadLibraryW(module.c_str()));
        return GetExport<std::remove_pointer_t<PFNPROPSHEETUI>>(loaded.Get(), name);
    }

    static std::wstring ConfigurationModuleOf(HANDLE printer) {
        DWORD size = 0;
        GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &size);
        std::vector<BYTE> info(size);
        if (!GetPrinterDriverW(printer, nullptr, 2, info.data(), size, &size)) return {};
        return reinterpret_cast<const DRIVER_INFO_2W*>(info.data())->pConfigFile;
    }

    std::vector<UniqueModule> modules_;
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<HPROPSHEETPAGE> pages_;
    HANDLE activationContext_ = nullptr;
};

LONG_PTR CALLBACK ComPropSheet(HANDLE handle, UINT function, LPARAM first, LPARAM second) {
    Node& caller = *static_cast<Node*>(handle);
    Sheet& sheet = *caller.sheet;
    switch (function) {
        case CPSFUNC_ADD_PROPSHEETPAGEW:
            return reinterpret_cast<LONG_PTR>(sheet.AddPage(caller, *reinterpret_cast<const PROPSHEETPAGEW*>(first)));
        case CPSFUNC_ADD_PFNPROPSHEETUIW:
            return reinterpret_cast<LONG_PTR>(
                sheet.AddFunction(&caller, reinterpret_cast<PFNPROPSHEETUI>(first), second));
        case CPSFUNC_INSERT_PSUIPAGEW:
            return reinterpret_cast<LONG_PTR>(
                sheet.Insert(caller, *reinterpret_cast<const INSERTPSUIPAGE_INFO*>(second)));
        case CPSFUNC_SET_RESULT: return Sheet::SetResult(first ? *reinterpret_cast<Node*>(first) : caller, second);
        case CPSFUNC_GET_PAGECOUNT: return static_cast<LONG_PTR>(sheet.PageCount());
        default: return 0;
    }
}

}  // namespace
}  // namespace vms

extern "C" LONG WINAPI CommonPropertySheetUIW(HWND owner, PFNPROPSHEETUI function, LPARAM argument, LPDWORD result) {
    vms::Sheet sheet;
    vms::Node* root = sheet.AddFunction(nullptr, function, argument);
    if (!root) return ERR_CPSUI_GETLASTERROR;
    const LONG answer = sheet.Run(owner);
    if (result) *result = static_cast<DWORD>(root->info.Result);
    return answer;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnding) {
    // The printer folder loads this library for each sheet that it opens.
    if (reason == DLL_PROCESS_DETACH && !processEnding) vms::ReleaseRuntimeReserve();
    return TRUE;
}
