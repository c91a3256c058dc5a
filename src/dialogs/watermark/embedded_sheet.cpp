#include "dialogs/watermark/embedded_sheet.h"

#include <windowsx.h>

#include <cstddef>

#include "base/flags.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

/// The dialog's property by which the hook, which has no argument of its own, finds the object.
constexpr wchar_t kSheetProperty[] = L"VemraEmbeddedSheet";

/// How an extended dialog template begins.
struct ExtendedTemplateStart {
    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD extendedStyle;
    DWORD style;
};
constexpr WORD kExtendedSignature = 0xFFFF;

void MakeChild(void* dialogTemplate) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | DS_SETFONT;
    if (auto* extended = static_cast<ExtendedTemplateStart*>(dialogTemplate);
        extended->signature == kExtendedSignature) {
        extended->style = kStyle | (extended->style & DS_FIXEDSYS);
        extended->extendedStyle = WS_EX_CONTROLPARENT;
    } else {
        auto* plain = static_cast<DLGTEMPLATE*>(dialogTemplate);
        plain->style = kStyle;
        plain->dwExtendedStyle = WS_EX_CONTROLPARENT;
    }
}

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM parameter) {
    if (message == PSCB_PRECREATE) MakeChild(reinterpret_cast<void*>(parameter));
    if (message == PSCB_INITIALIZED) HideControls(sheet, false, {IDOK, IDCANCEL});
    return TRUE;
}

void Place(HWND window, const RECT& area, HWND after, UINT flags) {
    SetWindowPos(window, after, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 flags | SWP_NOACTIVATE);
}

void Press(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

int DefaultButtonOf(HWND dialog) {
    const LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
}

}  // namespace

EmbeddedSheet::EmbeddedSheet(DriverContext& context, FullDevmode& devmode, HWND placeholder,
                             std::span<const Page> pages)
    : dialog_(GetParent(placeholder)), pageCount_(static_cast<int>(pages.size())) {
    // The pages come from the driver's own choice of language module, as every other dialog does.
    std::vector<PROPSHEETPAGEW> records(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        const ByteView dialog = context.Core().LoadResourceData(pages[i].templateId, RT_DIALOG);
        if (dialog.empty()) return;
        records[i].dwSize = sizeof(PROPSHEETPAGEW);
        records[i].dwFlags = PSP_PREMATURE | PSP_DLGINDIRECT;
        records[i].pResource = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
        records[i].pfnDlgProc = pages[i].procedure;
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK | PSH_MODELESS;
    header.hwndParent = dialog_;
    header.hInstance = context.Core().LoadResourceModule();
    header.nPages = static_cast<UINT>(records.size());
    header.ppsp = records.data();
    header.pfnCallback = SheetCallback;

    const INT_PTR window = context.RunPropertySheet(&devmode, header);
    if (window <= 0) return;
    sheet_ = reinterpret_cast<HWND>(window);
    FitInto(placeholder);
    SetPropW(dialog_, kSheetProperty, this);
    hook_.Reset(SetWindowsHookExW(WH_GETMESSAGE, KeyboardHook, nullptr, GetCurrentThreadId()));
}

EmbeddedSheet::~EmbeddedSheet() {
    RemovePropW(dialog_, kSheetProperty);
}

// The sheet's own margins would indent the tabs against the dialog's other controls.
void EmbeddedSheet::FitInto(HWND placeholder) const {
    RECT area{};
    GetWindowRect(placeholder, &area);
    MapWindowRect(nullptr, dialog_, &area);
    Place(sheet_, area, placeholder, SWP_SHOWWINDOW);

    HWND tabs = PropSheet_GetTabControl(sheet_);
    GetClientRect(sheet_, &area);
    Place(tabs, area, nullptr, SWP_NOZORDER);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (HWND page : GetPages()) Place(page, area, nullptr, SWP_NOZORDER);
}

std::vector<HWND> EmbeddedSheet::GetPages() const {
    std::vector<HWND> pages;
    for (int index = 0; sheet_ && index < pageCount_; ++index) {
        if (HWND page = PropSheet_IndexToHwnd(sheet_, index)) pages.push_back(page);
    }
    return pages;
}

HWND EmbeddedSheet::ShowPage(int index) const {
    if (!sheet_) return nullptr;
    if (PropSheet_IndexToHwnd(sheet_, index) != PropSheet_GetCurrentPageHwnd(sheet_)) {
        PropSheet_SetCurSel(sheet_, nullptr, index);
    }
    return PropSheet_GetCurrentPageHwnd(sheet_);
}

LRESULT CALLBACK EmbeddedSheet::KeyboardHook(int code, WPARAM removal, LPARAM message) {
    MSG* key = reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && (removal & PM_REMOVE) && key->message == WM_KEYDOWN) {
        const auto* self = static_cast<const EmbeddedSheet*>(GetPropW(GetAncestor(key->hwnd, GA_ROOT), kSheetProperty));
        if (self && self->HandleKey(*key)) *key = {.hwnd = key->hwnd, .message = WM_NULL};
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

bool EmbeddedSheet::HandleKey(MSG& key) const {
    if (IsOneOf(key.wParam, {VK_TAB, VK_PRIOR, VK_NEXT}) && GetKeyState(VK_CONTROL) < 0 && IsChild(sheet_, key.hwnd)) {
        PropSheet_IsDialogMessage(sheet_, &key);
        return true;
    }

    const ControlClass focused = GetControlClassKind(key.hwnd);
    // Escape closes an open list, and must not throw the user's edits away with it.
    if (key.wParam == VK_ESCAPE && !(focused == ControlClass::ComboBox && ComboBox_GetDroppedState(key.hwnd))) {
        Press(dialog_, IDCANCEL);
        return true;
    }
    if (key.wParam != VK_RETURN) return false;
    if (focused == ControlClass::Edit) {
        Press(dialog_, DefaultButtonOf(dialog_));
        return true;
    }
    // The dialog's loop would send a page's button to the dialog, which does not know it.
    if (focused == ControlClass::Button && IsChild(sheet_, key.hwnd) &&
        IsOneOf(GetWindowStyle(key.hwnd) & BS_TYPEMASK, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON})) {
        Press(GetParent(key.hwnd), GetDlgCtrlID(key.hwnd));
        return true;
    }
    return false;
}

}  // namespace vms
