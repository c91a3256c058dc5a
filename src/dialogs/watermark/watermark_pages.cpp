#include "dialogs/watermark/watermark_pages.h"

#include <windowsx.h>

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "dialogs/controls/text_style.h"
#include "dialogs/watermark/watermark_dialog.h"
#include "preview/sheet/describe_paper.h"
#include "resources/watermarks/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/sheet_utilities.h"

namespace vms {
namespace {

constexpr WatermarkPage::NumberEdit kSize{.id = IDC_WATERMARK_SIZE, .min = 1, .max = 500, .length = 3};
constexpr WatermarkPage::NumberEdit kX{.id = IDC_WATERMARK_X, .min = -50, .max = 50, .length = 4};
constexpr WatermarkPage::NumberEdit kY{.id = IDC_WATERMARK_Y, .min = -50, .max = 50, .length = 4};
constexpr WatermarkPage::NumberEdit kAngle{.id = IDC_WATERMARK_ANGLE, .min = -180, .max = 180, .length = 5};

/// A value that is not listed leaves the selection as it is.
void SelectValue(HWND combo, std::span<const ComboTableRow> table, std::int64_t value) {
    const auto row = std::ranges::find(table, value, &ComboTableRow::value);
    if (row != table.end()) ComboBox_SetCurSel(combo, row - table.begin());
}

}  // namespace

// ---- What the pages share

WatermarkPage::WatermarkPage(const DialogInit& init) : CmProc(init), owner_(User().GetDialogState().watermarkDialog) {}

WaterMarkProc* WatermarkPage::Owner() const {
    return static_cast<WaterMarkProc*>(GetDialogObject(owner_));
}

WatermarkRecord* WatermarkPage::EditedRecord() const {
    const WaterMarkProc* owner = Owner();
    return owner && owner->IsCurrentEditable() ? owner->Current() : nullptr;
}

bool WatermarkPage::OnInitDialog() {
    CmProc::OnInitDialog();
    SetUpControls();
    RefreshAll();
    return false;
}

void WatermarkPage::RefreshAll() {
    showing_ = true;
    const ScopeExit done([this] { showing_ = false; });
    const bool editable = EditedRecord() != nullptr;
    for (HWND child = GetFirstChild(Dialog()); editable && child; child = GetNextSibling(child))
        EnableWindow(child, TRUE);
    if (const WatermarkRecord* record = Owner() ? Owner()->Current() : nullptr) Show(*record);
    if (!editable) DisableControlsExcept(Dialog(), {});
    ApplyDisabledControls();
    ApplyHiddenControls();
}

bool WatermarkPage::OnCommand(const Command& command) {
    WatermarkRecord* record = showing_ ? nullptr : EditedRecord();
    if (!record) return false;
    const WatermarkRecord before = *record;
    Edit(command, *record);
    if (std::ranges::equal(BytesOf(before), BytesOf(*record))) return false;
    Owner()->RedrawPreview();
    return true;
}

void WatermarkPage::ShowNumber(const NumberEdit& edit, int value) {
    const ScopeExit done([this, outer = std::exchange(showing_, true)] { showing_ = outer; });
    SetDlgItemInt(Dialog(), edit.id, static_cast<UINT>(value), TRUE);
    Edit_SetSel(Control(edit.id), edit.length, edit.length);
}

std::optional<int> WatermarkPage::ReadNumber(const NumberEdit& edit, const Command& command, int stored) {
    if (command.code == EN_KILLFOCUS) {
        ShowNumber(edit, stored);
        return std::nullopt;
    }
    if (!IsSignedIntegerText(DlgItemText(Dialog(), edit.id))) {
        const ScopeExit done([this, outer = std::exchange(showing_, true)] { showing_ = outer; });
        if (Edit_CanUndo(command.control)) Edit_Undo(command.control);
        if (!IsSignedIntegerText(DlgItemText(Dialog(), edit.id))) SetWindowTextW(command.control, L"");
    }
    const auto typed = ParseSignedInteger(DlgItemText(Dialog(), edit.id));
    // Undoing a wrong key must not take the digits before it along.
    Edit_EmptyUndoBuffer(command.control);
    if (!typed) return std::nullopt;
    const int value = std::clamp(*typed, edit.min, edit.max);
    if (value != *typed) ShowNumber(edit, value);
    return value;
}

// ---- Attributes

void CmWatermarkAttributeProc::SetUpControls() {
    Edit_LimitText(Control(IDC_WATERMARK_TEXT), kMaxTypedWatermarkLength);
    for (const LOGFONTW& font : User().GetUtility().fonts.GetFonts()) {
        ComboBox_AddString(Control(IDC_WATERMARK_FONT), font.lfFaceName);
    }
    FillComboFromTable(Context(), Control(IDC_WATERMARK_STYLE), TextStyles()[0].value, TextStyles());
    SendDlgItemMessageW(Dialog(), IDC_WATERMARK_SIZE_SPIN, UDM_SETRANGE32, kSize.min, kSize.max);
    Edit_LimitText(Control(kSize.id), kSize.length);

    HWND colours = Control(IDC_WATERMARK_COLOR);
    for (const int part : {-1, 0}) ComboBox_SetItemHeight(colours, part, User().ScaleByDisplayY(kColourRowHeight));
    FillComboFromTable(Context(), colours, TextColours()[0].value, TextColours());
}

void CmWatermarkAttributeProc::Show(const WatermarkRecord& record) {
    SetDlgItemTextW(Dialog(), IDC_WATERMARK_TEXT, record.text);

    FontRecord wanted{};
    CopyText(wanted.face, FieldText(record.font.lfFaceName));
    const LOGFONTW installed = ChooseWatermarkFont(Context(), wanted, 0);
    HWND fonts = Control(IDC_WATERMARK_FONT);
    ComboBox_SetCurSel(fonts, std::max(0, ComboBox_FindStringExact(fonts, -1, installed.lfFaceName)));

    SelectValue(Control(IDC_WATERMARK_STYLE), TextStyles(), StyleOf(record.font.lfWeight, record.font.lfItalic != 0));
    ShowNumber(kSize, record.font.lfHeight);
    SelectValue(Control(IDC_WATERMARK_COLOR), TextColours(), record.colour);
}

void CmWatermarkAttributeProc::Edit(const Command& command, WatermarkRecord& record) {
    const bool chosen = command.code == CBN_SELCHANGE;
    switch (command.id) {
        case IDC_WATERMARK_TEXT: CopyText(record.text, DlgItemText(Dialog(), command.id)); break;
        case IDC_WATERMARK_FONT:
            if (chosen) CopyText(record.font.lfFaceName, DlgItemText(Dialog(), command.id));
            break;
        case IDC_WATERMARK_STYLE:
            if (const ComboTableRow* row = chosen ? GetSelectedComboRow(command.control) : nullptr) {
                record.font.lfWeight = LOWORD(row->value);
                record.font.lfItalic = HIWORD(row->value) != 0;
            }
            break;
        case IDC_WATERMARK_SIZE:
            record.font.lfHeight = ReadNumber(kSize, command, record.font.lfHeight).value_or(record.font.lfHeight);
            break;
        case IDC_WATERMARK_COLOR:
            if (const ComboTableRow* row = chosen ? GetSelectedComboRow(command.control) : nullptr) {
                record.colour = static_cast<COLORREF>(row->value);
            }
            break;
        default: break;
    }
}

bool CmWatermarkAttributeProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    return item.CtlID == IDC_WATERMARK_COLOR && DrawColourEntry(Context(), item);
}

bool CmWatermarkAttributeProc::OnKillActive() {
    const WatermarkRecord* record = EditedRecord();
    if (!record || !record->Text().empty()) return false;
    RejectEntry(IDC_WATERMARK_TEXT, MessageId::WatermarkTextEmpty);
    SetMessageResult(TRUE);
    return true;
}

// ---- Position

void CmWatermarkPositionProc::SetUpControls() {
    for (const NumberEdit& edit : {kX, kY, kAngle}) Edit_LimitText(Control(edit.id), edit.length);
}

void CmWatermarkPositionProc::Show(const WatermarkRecord& record) {
    ShowNumber(kX, record.x);
    ShowNumber(kY, record.y);
    ShowNumber(kAngle, record.angle);
    CheckDlgButton(Dialog(), IDC_WATERMARK_RISING, record.angleMode == WatermarkDirection::RisingDiagonal);
    CheckDlgButton(Dialog(), IDC_WATERMARK_FALLING, record.angleMode == WatermarkDirection::FallingDiagonal);
    CheckDlgButton(Dialog(), IDC_WATERMARK_CUSTOM_ANGLE, record.angleMode == WatermarkDirection::Custom);
    for (const int id : {IDC_WATERMARK_ANGLE_LABEL, IDC_WATERMARK_ANGLE, IDC_WATERMARK_ANGLE_RANGE}) {
        EnableDlgItem(Dialog(), id, record.angleMode == WatermarkDirection::Custom);
    }
}

void CmWatermarkPositionProc::Edit(const Command& command, WatermarkRecord& record) {
    const auto read = [&](const NumberEdit& edit, std::int16_t& field) {
        const auto value = ReadNumber(edit, command, field);
        if (value) field = static_cast<std::int16_t>(*value);
        return value.has_value();
    };
    switch (command.id) {
        case IDC_WATERMARK_X: read(kX, record.x); return;
        case IDC_WATERMARK_Y: read(kY, record.y); return;
        case IDC_WATERMARK_ANGLE:
            if (!read(kAngle, record.angle)) return;
            record.font.lfEscapement = FontEscapementOf(record.angle);
            record.font.lfOrientation = 0;
            return;
        case IDC_WATERMARK_CENTER: record.x = record.y = 0; break;
        case IDC_WATERMARK_RISING: record.angleMode = WatermarkDirection::RisingDiagonal; break;
        case IDC_WATERMARK_FALLING: record.angleMode = WatermarkDirection::FallingDiagonal; break;
        case IDC_WATERMARK_CUSTOM_ANGLE: record.angleMode = WatermarkDirection::Custom; break;
        default: return;
    }
    Show(record);
}

// ---- Print style

void CmWatermarkPrintStyleProc::ShowIcon(int controlId, UINT iconId) {
    SetStaticIcon(Dialog(), controlId, Context().Resources().LoadResourceIcon(iconId));
    RedrawDlgItem(Dialog(), controlId);
}

void CmWatermarkPrintStyleProc::Show(const WatermarkRecord& record) {
    const auto showFrame = [&](int buttonId, UINT iconId) {
        CheckRadioButton(Dialog(), IDC_WATERMARK_CIRCLE, IDC_WATERMARK_NO_FRAME, buttonId);
        ShowIcon(IDC_WATERMARK_FRAME_ICON, iconId);
    };
    if (record.frame.Has(kCircleFrame)) {
        showFrame(IDC_WATERMARK_CIRCLE, IDI_WATERMARK_CIRCLE);
    } else if (record.frame.Has(WatermarkFrameBit::Framed)) {
        showFrame(IDC_WATERMARK_RECTANGLE, IDI_WATERMARK_RECTANGLE);
    } else {
        showFrame(IDC_WATERMARK_NO_FRAME, IDI_WATERMARK_NO_FRAME);
    }

    const bool overprint = record.printChoice == WatermarkPrintChoice::Overprint;
    CheckRadioButton(Dialog(), IDC_WATERMARK_TRANSPARENT, IDC_WATERMARK_OVERPRINT,
                     overprint ? IDC_WATERMARK_OVERPRINT : IDC_WATERMARK_TRANSPARENT);
    ShowIcon(IDC_WATERMARK_PRINT_ICON, overprint ? IDI_WATERMARK_OVERPRINT : IDI_WATERMARK_TRANSPARENT);
    CheckDlgButton(Dialog(), IDC_WATERMARK_FIRST_PAGE_ONLY, record.firstPageOnly != 0);
}

void CmWatermarkPrintStyleProc::Edit(const Command& command, WatermarkRecord& record) {
    switch (command.id) {
        case IDC_WATERMARK_CIRCLE: record.frame.Set(kCircleFrame); break;
        case IDC_WATERMARK_RECTANGLE: record.frame.CopyFrom(WatermarkFrameBit::Framed, kCircleFrame); break;
        case IDC_WATERMARK_NO_FRAME: record.frame.Clear(WatermarkFrameBit::Framed); break;
        case IDC_WATERMARK_TRANSPARENT: record.printChoice = WatermarkPrintChoice::Transparent; break;
        case IDC_WATERMARK_OVERPRINT: record.printChoice = WatermarkPrintChoice::Overprint; break;
        case IDC_WATERMARK_FIRST_PAGE_ONLY: record.firstPageOnly = IsDlgButtonChecked(Dialog(), command.id); break;
        default: return;
    }
    Show(record);
}

}  // namespace vms
