#include "dialogs/watermark/watermark_dialog.h"

#include <windowsx.h>

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "dialogs/watermark/list_drawing.h"
#include "dialogs/watermark/watermark_pages.h"
#include "presets/watermarks/watermark_store.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/drawing_set.h"
#include "preview/sheet/describe_paper.h"
#include "resources/common/ids.h"
#include "resources/watermarks/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/sheet_utilities.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr EmbeddedSheet::Page kPages[] = {
    {IDD_WATERMARK_ATTRIBUTES, StaticDialogProc<CmWatermarkAttributeProc>},
    {IDD_WATERMARK_POSITION, StaticDialogProc<CmWatermarkPositionProc>},
    {IDD_WATERMARK_PRINT_STYLE, StaticDialogProc<CmWatermarkPrintStyleProc>},
};
constexpr int kAttributePage = 0;

/// Tells the builder of a pseudo printer that its settings name a watermark which the presets no longer hold.
constexpr std::uint32_t kWatermarkNotListedStatus = 2;

constexpr int kRowHeight = 16;
constexpr int kMarkInset = 2;
constexpr int kNameIndent = 8;
/// What the sheet leaves of the preview for its shadow.
constexpr int kShadowWidth = 2;

WatermarkDrawRecord DrawRecordOf(DriverContext& context, const WatermarkRecord& record) {
    WatermarkBlock settings{};
    ApplyRecordToSettings(record, settings);
    WatermarkDrawRecord drawing{.text = std::wstring(record.Text()),
                                .x = record.x,
                                .y = record.y,
                                .overprint = record.printChoice != WatermarkPrintChoice::Transparent,
                                .firstPageOnly = record.firstPageOnly != 0,
                                .colour = record.colour,
                                .font = ChooseWatermarkFont(context, settings.font, record.font.lfEscapement)};
    if (record.angleMode == WatermarkDirection::RisingDiagonal) drawing.angleMode = WatermarkAngleMode::RisingDiagonal;
    if (record.angleMode == WatermarkDirection::FallingDiagonal)
        drawing.angleMode = WatermarkAngleMode::FallingDiagonal;
    if (record.frame.Has(WatermarkFrameBit::Framed)) {
        drawing.frame = record.frame.Has(kCircleFrame) ? WatermarkFrame::Circle : WatermarkFrame::Box;
    }
    return drawing;
}

void FocusText(HWND edit) {
    SetFocus(edit);
    Edit_SetSel(edit, 0, -1);
}

}  // namespace

WaterMarkProc::WaterMarkProc(const DialogInit& init)
    : CmProc(init),
      store_(User().GetWaterMark()),
      reserved_{.added = Context().LoadResourceString(IDS_WATERMARK_NEW),
                .unnamed = Context().LoadResourceString(IDS_WATERMARK_UNNAMED)},
      marks_(Context()) {}

WatermarkRecord* WaterMarkProc::Current() const {
    return store_ && current_ < store_->GetEditList().size() ? &store_->GetEditList()[current_] : nullptr;
}

bool WaterMarkProc::IsCurrentEditable() const {
    const WatermarkRecord* record = Current();
    return record && record->number != 0 && store_->GetOrigin(*record) != WatermarkOrigin::Preset &&
           User().GetPermission() == Permission::SelectAndEdit;
}

bool WaterMarkProc::OnInitDialog() {
    CmProc::OnInitDialog();
    if (!store_) return true;

    store_->BeginEdit();
    SelectJobsWatermark();
    if (Current()) openingName_ = Current()->Name();
    User().GetDialogState().watermarkDialog = Dialog();
    sheet_.emplace(Context(), Settings(), Control(IDC_WATERMARK_PAGES), kPages);

    ListBox_SetItemHeight(Control(IDC_WATERMARK_LIST), 0, User().ScaleByDisplayY(kRowHeight));
    // Every change of the selection checks the record that is left, so a drag across the list must make none.
    BlockDragSelection(Dialog(), IDC_WATERMARK_LIST);
    Edit_LimitText(Control(IDC_WATERMARK_NAME), kMaxTypedWatermarkLength);
    ShowDlgItem(Dialog(), IDC_DEFAULTS, store_->EditsPresets());
    FillWatermarkList();
    RefreshAfterChange();
    return true;
}

void WaterMarkProc::OnDestroy() {
    sheet_.reset();
    User().GetDialogState().watermarkDialog = nullptr;
    CmProc::OnDestroy();
}

// ---- Showing

void WaterMarkProc::SelectJobsWatermark() {
    const auto list = store_->GetEditList();
    const std::wstring_view name = FieldText(Settings().watermark.name);
    const auto found = std::ranges::find_if(
        list, [&](const WatermarkRecord& record) { return record.Name().substr(0, kMaxTypedWatermarkLength) == name; });
    current_ = found == list.end() ? 0 : static_cast<size_t>(found - list.begin());
}

void WaterMarkProc::FillWatermarkList() {
    HWND list = Control(IDC_WATERMARK_LIST);
    ListBox_ResetContent(list);
    for (const WatermarkRecord& record : store_->GetEditList()) ListBox_AddString(list, record.name);
}

bool WaterMarkProc::MayDeleteCurrent() const {
    if (!IsCurrentEditable()) return false;
    if (store_->EditsPresets()) {
        return std::ranges::count_if(store_->GetEditList(), [](const auto& record) { return record.number != 0; }) > 1;
    }
    return Current()->Name() != openingName_ || openingName_ == reserved_.unnamed;
}

void WaterMarkProc::RefreshAfterChange() {
    HWND focus = GetFocus();
    ListBox_SetCurSel(Control(IDC_WATERMARK_LIST), current_);
    SetDlgItemTextW(Dialog(), IDC_WATERMARK_NAME, Current() ? std::wstring(Current()->Name()).c_str() : L"");
    for (const int id : {IDC_WATERMARK_NAME_LABEL, IDC_WATERMARK_NAME})
        EnableDlgItem(Dialog(), id, IsCurrentEditable());
    EnableDlgItem(Dialog(), IDC_WATERMARK_DELETE, MayDeleteCurrent());
    EnableDlgItem(Dialog(), IDC_WATERMARK_NEW,
                  !IsPseudoPrinter(Context().GetPrinterHandle()) || store_->EditsPresets());
    for (HWND page : Sheet().GetPages()) {
        if (CmProc* object = GetDialogObject(page)) static_cast<WatermarkPage*>(object)->RefreshAll();
    }
    if (User().GetPermission() != Permission::SelectAndEdit) {
        DisableControlsExcept(Dialog(), {IDOK, IDCANCEL, IDC_HELP_BUTTON});
    }
    if (focus && IsChild(Dialog(), focus)) MoveFocusFromDisabledControl(focus, Dialog());
    RedrawPreview();
}

void WaterMarkProc::RedrawPreview() const {
    RedrawWindow(Control(IDC_WATERMARK_PREVIEW), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool WaterMarkProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    switch (item.CtlID) {
        case IDC_WATERMARK_PREVIEW: DrawPreview(item); return true;
        case IDC_WATERMARK_LIST: DrawListItem(item); return true;
        default: return false;
    }
}

void WaterMarkProc::DrawPreview(const DRAWITEMSTRUCT& item) {
    const RECT& area = item.rcItem;
    const OffscreenBitmap buffer(item.hDC, {area.right, area.bottom});
    if (!buffer) return;
    FillRect(buffer.Dc(), &area, GetSysColorBrush(COLOR_BTNFACE));

    CmWtmkPvPaperDrawingSet sheet(item.hwndItem);
    sheet.description.sheet = {0, 0, static_cast<int>(area.right) - kShadowWidth,
                               static_cast<int>(area.bottom) - kShadowWidth};
    sheet.description.colour = IsShownInColour(Settings().job.colourMode);
    if (const WatermarkRecord* record = Current()) sheet.description.watermark = DrawRecordOf(Context(), *record);
    sheet.Draw(Context(), buffer.Dc());
    BitBlt(item.hDC, 0, 0, area.right, area.bottom, buffer.Dc(), 0, 0, SRCCOPY);
}

void WaterMarkProc::DrawListItem(const DRAWITEMSTRUCT& item) {
    if (!store_ || item.itemID >= store_->GetEditList().size()) return;
    const WatermarkRecord& record = store_->GetEditList()[item.itemID];
    DrawListEntry(item, record.Name(), kNameIndent);
    if (record.origin == WatermarkOrigin::Preset || IsPseudoPrinter(Context().GetPrinterHandle())) {
        marks_.DrawFixedMark(item.hDC, item.rcItem.left + kMarkInset, item.rcItem.top + kMarkInset);
    }
}

// ---- Commands

bool WaterMarkProc::OnCommand(const Command& command) {
    if (!sheet_) return CmProc::OnCommand(command);
    switch (command.id) {
        case IDOK: return OnOk() && CmProc::OnCommand(command);
        case IDC_DEFAULTS: OnResetPresets(); break;
        case IDC_WATERMARK_LIST: OnListSelChange(); break;
        case IDC_WATERMARK_NEW: OnNewClicked(); break;
        case IDC_WATERMARK_DELETE: OnDeleteClicked(); break;
        case IDC_WATERMARK_NAME: OnNameChanged(); break;
        default: return CmProc::OnCommand(command);
    }
    return false;
}

bool WaterMarkProc::ValidateCurrent() {
    // The user could neither mend nor leave a record that cannot be edited.
    const auto fault =
        IsCurrentEditable() ? FindWatermarkFault(store_->GetEditList(), current_, reserved_) : std::nullopt;
    if (!fault) return true;

    ListBox_SetCurSel(Control(IDC_WATERMARK_LIST), current_);
    ShowMessage(*fault, Current()->Name());
    FocusText(fault == MessageId::WatermarkTextEmpty ? GetDlgItem(Sheet().ShowPage(kAttributePage), IDC_WATERMARK_TEXT)
                                                     : Control(IDC_WATERMARK_NAME));
    return false;
}

void WaterMarkProc::OnListSelChange() {
    const int row = ListBox_GetCurSel(Control(IDC_WATERMARK_LIST));
    if (row == LB_ERR || static_cast<size_t>(row) == current_ || !ValidateCurrent()) return;
    current_ = static_cast<size_t>(row);
    RefreshAfterChange();
}

void WaterMarkProc::OnNewClicked() {
    if (!ValidateCurrent()) return;
    if (const auto limit = store_->FindLimitReached()) {
        ShowMessage(MessageId::TooManyWatermarks, std::to_wstring(*limit));
        return;
    }
    store_->AddRecord(Current() ? *Current() : RecordFromSettings(Settings().watermark, {}));
    current_ = store_->GetEditList().size() - 1;
    ListBox_AddString(Control(IDC_WATERMARK_LIST), Current()->name);
    RefreshAfterChange();
    FocusText(Control(IDC_WATERMARK_NAME));
}

void WaterMarkProc::OnDeleteClicked() {
    if (!MayDeleteCurrent()) return;
    const std::wstring_view name = Current()->Name();
    const int answer = name.empty() || name == reserved_.added ? ShowMessage(MessageId::ConfirmDeleteUntitledWatermark)
                                                               : ShowMessage(MessageId::ConfirmDeleteWatermark, name);
    if (answer != IDYES) return;
    store_->DeleteRecord(current_);
    ListBox_DeleteString(Control(IDC_WATERMARK_LIST), current_);
    if (!Current() && current_ > 0) --current_;
    RefreshAfterChange();
}

void WaterMarkProc::OnNameChanged() {
    const std::wstring name = DlgItemText(Dialog(), IDC_WATERMARK_NAME);
    if (!IsCurrentEditable() || name == Current()->Name()) return;
    CopyText(Current()->name, name);

    HWND list = Control(IDC_WATERMARK_LIST);
    const int top = ListBox_GetTopIndex(list);
    ListBox_DeleteString(list, current_);
    ListBox_InsertString(list, current_, Current()->name);
    ListBox_SetTopIndex(list, top);
    ListBox_SetCurSel(list, current_);
}

void WaterMarkProc::OnResetPresets() {
    store_->ResetPresetList();
    SelectJobsWatermark();
    FillWatermarkList();
    RefreshAfterChange();
}

bool WaterMarkProc::OnOk() {
    if (!ValidateCurrent()) return false;
    if (!store_->CommitEdits()) {
        ShowMessage(MessageId::SettingsNotSaved);
        return false;
    }
    if (Current()) ApplyRecordToSettings(*Current(), Settings().watermark);
    if (store_->EditsPresets() && !store_->SavePresetListToPseudoPrinter()) {
        SetPseudoPrinterWord8(Context().GetPrinterHandle(), kWatermarkNotListedStatus);
    }
    return true;
}

}  // namespace vms
