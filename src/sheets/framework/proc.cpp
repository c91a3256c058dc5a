#include "sheets/framework/proc.h"

#include <windowsx.h>

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/instance/core_instance.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/spooler.h"
#include "psmodel/features/model_features.h"
#include "resources/common/ids.h"
#include "sheets/framework/modal_dialogs.h"

namespace vms {
namespace {

/// False when the window has the style as wanted already.
bool SetContextHelpStyle(HWND window, bool on) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (((style & WS_EX_CONTEXTHELP) != 0) == on) return false;
    SetWindowLongPtrW(window, GWL_EXSTYLE, style ^ WS_EX_CONTEXTHELP);
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);  // redraws the title bar
    return true;
}

Command CommandOf(WPARAM wParam, LPARAM lParam) {
    return {.id = LOWORD(wParam), .code = HIWORD(wParam), .control = reinterpret_cast<HWND>(lParam)};
}

Scroll ScrollOf(WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    return {.id = GetDlgCtrlID(control), .code = LOWORD(wParam), .position = HIWORD(wParam), .control = control};
}

}  // namespace

CmProc::CmProc(const DialogInit& init)
    : dialog_(init.dialog),
      page_(init.page),
      user_(*init.page.context->GetUserData()),
      coreData_(user_.GetCoreData()),
      kind_(init.kind),
      helpKeywordId_(init.helpKeywordId),
      helpContextId_(init.helpContextId) {}

// ---- Dispatch

INT_PTR CmProc::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // Handling one message may look up the same controls, and ask for the paper list, many times. The next message
    // looks up most of them again.
    const KnownControls knownControls(knownControls_);
    const StoredPaperLookups paperLookups;
    // Every message to the dialog clears DWLP_MSGRESULT, and handling one causes others. So the result is stored last.
    const ScopeExit storeResult([this, outer = std::exchange(messageResult_, std::nullopt)] {
        if (messageResult_) SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, *messageResult_);
        messageResult_ = outer;
    });

    auto verdict = ComboGuard::Verdict::Pass;
    if (message == WM_COMMAND) {
        const Command command = CommandOf(wParam, lParam);
        if (GetControlClassKind(command.control) == ControlClass::ComboBox) {
            verdict = comboGuard_.Inspect(command.control, command.code);
        }
    }
    if (verdict == ComboGuard::Verdict::Swallow) return FALSE;
    const ScopeExit release([&] {
        if (verdict == ComboGuard::Verdict::PassAndHold) comboGuard_.Release();
    });
    return HandleMessage(message, wParam, lParam);
}

INT_PTR CmProc::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const bool focusFirst = OnInitDialog();
            RefreshIf(true);
            return focusFirst;
        }
        case WM_DESTROY: OnDestroy(); return FALSE;
        case WM_COMMAND: return HandleCommand(CommandOf(wParam, lParam));
        case WM_NOTIFY: return RefreshIf(OnNotify(*reinterpret_cast<NMHDR*>(lParam)));
        case kPrivateNotifyMessage:
            return lParam != 0 && RefreshIf(OnPrivateNotify(*reinterpret_cast<const PrivateNotifyRecord*>(lParam)));
        case WM_ACTIVATE: return OnActivate(LOWORD(wParam) != WA_INACTIVE);
        case WM_PAINT: return OnPaint();
        case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_MEASUREITEM: return OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        case WM_HELP: return OnHelp();
        case WM_CONTEXTMENU: return OnContextMenu();
        case WM_HSCROLL: return OnHScroll(ScrollOf(wParam, lParam));
        case WM_VSCROLL: return OnVScroll(ScrollOf(wParam, lParam));
        case WM_MOUSEMOVE: return OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        case WM_QUERYNEWPALETTE: return OnQueryNewPalette();
        case WM_PALETTECHANGED: return OnPaletteChanged(reinterpret_cast<HWND>(wParam));
        default: return FALSE;
    }
}

bool CmProc::FilterCommand(const Command& command) {
    switch (GetControlClassKind(command.control)) {
        case ControlClass::Button: return command.code == BN_CLICKED;
        case ControlClass::ListBox: return command.code == LBN_SELCHANGE;
        case ControlClass::Edit: return command.code == EN_KILLFOCUS || command.code == EN_CHANGE;
        case ControlClass::ComboBox: {
            // A message box closes the list that caused it, which is no choice of the user's.
            const CmMessage* messages = user_.GetMessageHelper();
            return command.code == CBN_SELCHANGE ||
                   (command.code == CBN_CLOSEUP && !(messages && messages->IsShowing()));
        }
        default: return true;
    }
}

bool CmProc::HandleCommand(const Command& command) {
    if (!FilterCommand(command)) return false;

    // An access key can press a button while a list is open.
    HWND focus = GetFocus();
    if (GetControlClassKind(command.control) == ControlClass::Button &&
        GetControlClassKind(focus) == ControlClass::ComboBox && ComboBox_GetDroppedState(focus)) {
        ComboBox_ShowDropdown(focus, FALSE);
    }

    const bool changed = OnCommand(command);
    if (changed) {
        MarkPageChanged();
        MoveFocusFromDisabledControl(focus, dialog_);
        OnSettingsChanged();
    }
    ApplyDisabledControls();
    ApplyHiddenControls();
    return changed;
}

bool CmProc::HandleComboSelection(int comboId) {
    return HandleCommand({.id = comboId, .code = CBN_SELCHANGE, .control = Control(comboId)});
}

bool CmProc::RefreshIf(bool changed) {
    if (changed) {
        OnSettingsChanged();
        ApplyDisabledControls();
        ApplyHiddenControls();
    }
    return changed;
}

// ---- What every dialog does

bool CmProc::OnInitDialog() {
    // There is no help for single controls, so the title bar must not offer it.
    if (HWND window = ContextHelpWindow()) contextHelpRemoved_ = SetContextHelpStyle(window, false);
    return false;
}

void CmProc::OnDestroy() {
    if (std::exchange(contextHelpRemoved_, false)) SetContextHelpStyle(ContextHelpWindow(), true);
}

HWND CmProc::ContextHelpWindow() const {
    switch (Mode()) {
        // The device page is a guest among the system's own pages.
        case PageMode::SheetPage: return Context().GetPageSet() == PageSet::Device ? nullptr : GetParent(dialog_);
        case PageMode::SubSheetPage: return GetParent(dialog_);
        case PageMode::Modal: return dialog_;
        default: return nullptr;
    }
}

bool CmProc::OnCommand(const Command& command) {
    const bool changed = command.code == BN_CLICKED && OpenButtonTarget(command.id);
    if ((command.id == IDOK && Mode() != PageMode::Embedded) ||
        (command.id == IDCANCEL && Mode() != PageMode::SubSheetPage)) {
        EndDialog(dialog_, command.id);
        return true;
    }
    if (command.id == IDC_HELP_BUTTON) return OnHelp();
    return changed;
}

bool CmProc::OpenButtonTarget(int controlId) {
    const auto dialogs = GetSubDialogButtons();
    const auto dialog = std::ranges::find(dialogs, controlId, &SubDialogButton::control);
    if (dialog != dialogs.end() && OpenSubDialog(dialog->kind)) return true;

    const auto sheets = GetSubSheetButtons();
    const auto sheet = std::ranges::find(sheets, controlId, &SubSheetButton::control);
    return sheet != sheets.end() && OpenSubSheet(sheet->group, sheet->startPage);
}

bool CmProc::OnNotify(NMHDR& header) {
    switch (header.code) {
        case PSN_SETACTIVE: return OnSetActive();
        case PSN_KILLACTIVE: return OnKillActive();
        case PSN_APPLY: return OnApply();
        case PSN_RESET: return OnReset();
        case PSN_HELP: return OnHelp();
        default: return false;
    }
}

bool CmProc::OnPrivateNotify(const PrivateNotifyRecord& record) {
    switch (record.code) {
        case PrivateNotifyCode::PreviewAction: {
            const bool changed = OnPreviewAction(record);
            if (changed && Mode() != PageMode::FirstDevicePage) MarkPageChanged();
            return changed;
        }
        case PrivateNotifyCode::PrivateRequest: return OnPrivateRequest(record);
        case PrivateNotifyCode::BeforeMessageBox: return OnBeforeMessageBox();
        default: return false;
    }
}

bool CmProc::OnHelp() {
    ShowHelp();
    return true;
}

void CmProc::ShowHelp() {
    const auto driver = GetDriverInfo3(Context().GetPrinterHandle());
    const std::wstring file(driver ? TextOrEmpty(driver->pHelpFile) : L"");
    if (file.empty()) return;

    HtmlHelpViewer& viewer = user_.GetHelpViewer();
    if (helpContextId_ != 0) {
        viewer.ShowContext(file, helpContextId_);
    } else if (helpKeywordId_ != 0) {
        viewer.ShowKeyword(file, Context().LoadResourceString(helpKeywordId_));
    } else {
        viewer.ShowContents(file);
    }
}

void CmProc::ApplyDisabledControls() {
    if (IsPseudoPrinter(Context().GetPrinterHandle())) {
        DisableControls(dialog_, false, {IDC_ADD_PROFILE, IDC_EDIT_PROFILE});
    } else if (const ControlList& list = user_.GetDisabledControls(); !list.ids.empty()) {
        DisableControls(dialog_, list.invert, list.ids);
    }
}

void CmProc::ApplyHiddenControls() {
    const ControlList& list = user_.GetHiddenControls();
    if (!list.ids.empty()) HideControls(dialog_, list.invert, list.ids);
}

// ---- Applying

bool CmProc::OnApply() {
    if (!ReportsChanges()) return true;

    HANDLE printer = Context().GetPrinterHandle();
    const bool pseudoPrinter = IsPseudoPrinter(printer);
    const bool devicePage = Mode() == PageMode::FirstDevicePage;
    // The spooler refuses a user who may only look, and that user has changed nothing.
    if ((devicePage || pseudoPrinter) && !SaveCoreData() && Context().GetMayChange()) {
        ShowMessage(MessageId::SettingsNotSaved);
        SetMessageResult(PSNRET_INVALID);
        return true;
    }
    if (devicePage) PublishPrinterUpdate(printer);
    SendMessageW(GetParent(dialog_), PSM_UNCHANGED, reinterpret_cast<WPARAM>(dialog_), 0);
    if (pseudoPrinter) CapturePseudoPrinterProfile();
    Context().CallHostCallback(page_.pageHandle);
    return true;
}

bool CmProc::SaveCoreData() {
    const CoreDataRecord* record = Context().GetCoreData();
    return record && Context().Core().SaveCoreData(*record);
}

// Every page applies, but the settings must become a profile only once.
void CmProc::CapturePseudoPrinterProfile() {
    HANDLE printer = Context().GetPrinterHandle();
    ProfileCapture* profiles = user_.Members().profileCapture;
    if (!profiles || !profiles->CanCapture()) return;
    if (GetPseudoPrinterNumber(printer, PseudoValue::ProfileSaved).value_or(0) != 0) return;
    if (profiles->CaptureCurrentSettings()) SetPseudoPrinterNumber(printer, PseudoValue::ProfileSaved, 1);
}

// ---- For derived classes

bool CmProc::Has(Feature feature) const {
    return TestModelFeature(Context().GetModelNumber(), feature);
}

bool CmProc::ReportsChanges() const {
    return IsOneOf(Mode(), {PageMode::SheetPage, PageMode::Embedded, PageMode::FirstDevicePage});
}

void CmProc::MarkPageChanged() {
    if (!ReportsChanges()) return;
    HWND page = Mode() == PageMode::Embedded ? GetParent(dialog_) : dialog_;
    SendMessageW(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

int CmProc::ShowMessage(MessageId id, std::optional<std::wstring_view> insertedText) {
    CmMessage* messages = user_.GetMessageHelper();
    return messages ? messages->ShowMessage(dialog_, id, insertedText) : IDCANCEL;
}

void CmProc::RejectEntry(int editId, MessageId id) {
    ShowMessage(id);
    SetFocus(Control(editId));
    Edit_SetSel(Control(editId), 0, -1);
}

bool CmProc::OpenSubDialog(DialogKind kind) {
    return RunDialogByKind(Context(), dialog_, kind).changed;
}

bool CmProc::OpenSubSheet(PageGroup group, int startPage) {
    return ShowPageGroupSheetEx(Context(), dialog_, group, startPage).changed;
}

void CmProc::SetAccessibleName(int controlId, int labelId) {
    accessibility_.SetAccessibleName(Control(controlId), Control(labelId));
}

void CmProc::SetSliderValueMap(int sliderId, int first, int last, SliderDirection direction) {
    accessibility_.SetSliderValueMap(Control(sliderId), first, last, direction);
}

}  // namespace vms
