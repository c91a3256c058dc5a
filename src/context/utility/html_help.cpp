#include "context/utility/html_help.h"

#include "platform/library.h"

#include <htmlhelp.h>

namespace vms {

void HtmlHelpViewer::ShowContents(const std::wstring& file) {
    Show(file, HH_DISPLAY_TOPIC, 0);
}

void HtmlHelpViewer::ShowContext(const std::wstring& file, DWORD contextId) {
    Show(file, HH_HELP_CONTEXT, contextId);
}

void HtmlHelpViewer::ShowKeyword(const std::wstring& file, const std::wstring& keyword) {
    // A keyword can only be looked up in a viewer that is already open.
    ShowContents(file);
    HH_AKLINK link{};
    link.cbStruct = sizeof link;
    link.pszKeywords = keyword.c_str();
    link.fIndexOnFail = TRUE;
    Show(file, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&link));
}

void HtmlHelpViewer::Close() {
    if (IsWindow(window_)) SendMessageW(window_, WM_CLOSE, 0, 0);
    window_ = nullptr;
    module_.Reset();
}

void HtmlHelpViewer::Show(const std::wstring& file, UINT command, DWORD_PTR data) {
    if (!module_) module_ = LoadSystemLibrary(L"hhctrl.ocx");
    if (auto* htmlHelp = GetExport<decltype(HtmlHelpW)>(module_.Get(), "HtmlHelpW")) {
        // A failed look-up answers no window, but leaves the viewer open.
        if (HWND window = htmlHelp(nullptr, file.c_str(), command, data)) window_ = window;
    }
}

}  // namespace vms
