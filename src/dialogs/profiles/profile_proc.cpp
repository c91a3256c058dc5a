#include "dialogs/profiles/profile_proc.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/ui/message_box.h"
#include "context/user_data.h"
#include "dialogs/profiles/profile_settings.h"
#include "resources/messages/ids.h"
#include "resources/profiles/ids.h"
#include "sheets/framework/modal_dialogs.h"
#include "sheets/framework/sheet_utilities.h"
#include "vocabulary/full_devmode.h"

#include <windowsx.h>

namespace vms {
namespace {

// In pixels.
constexpr int kIconColumnWidth = 35;
constexpr int kIconRowHeight = 45;  // includes the scroll bar
constexpr int kListEntryHeight = 20;
constexpr int kMarkLeft = 2;
constexpr int kNameLeft = 28;

bool IsSelected(const DRAWITEMSTRUCT& item) {
    return (item.itemState & ODS_SELECTED) != 0;
}

void FillBackground(const DRAWITEMSTRUCT& item) {
    const int plain = item.itemState & ODS_DISABLED ? COLOR_BTNFACE : COLOR_WINDOW;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(IsSelected(item) ? COLOR_HIGHLIGHT : plain));
}

void DrawFocus(const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

std::optional<MessageId> FindNameFault(const std::wstring& name) {
    if (name.empty()) return MessageId::ProfileNameEmpty;
    if (ContainsBackslash(name)) return MessageId::ProfileNameHasBackslash;
    return std::nullopt;
}

Profile* ProfileProc::Store() const {
    return User().GetProfile();
}

// ---- Name, icon and comment

void ProfileProc::InitAttributeControls() {
    Edit_LimitText(Control(IDC_PROFILE_NAME), kMaxProfileNameLength);
    Edit_LimitText(Control(IDC_PROFILE_COMMENT), kMaxProfileCommentLength);
    HWND icons = Control(IDC_PROFILE_ICON);
    ListBox_SetColumnWidth(icons, kIconColumnWidth);
    ListBox_SetItemHeight(icons, 0, User().ScaleByDisplayY(kIconRowHeight));
    for (int icon = 0; icon < kProfileIconCount; ++icon) ListBox_AddString(icons, L"");
    ListBox_SetCurSel(icons, 0);
}

void ProfileProc::ShowAttributes(const ProfileAttributes& attributes) {
    SetDlgItemTextW(Dialog(), IDC_PROFILE_NAME, attributes.name.c_str());
    SetDlgItemTextW(Dialog(), IDC_PROFILE_COMMENT, attributes.comment.c_str());
    ListBox_SetCurSel(Control(IDC_PROFILE_ICON), attributes.icon < kProfileIconCount ? attributes.icon : -1);
}

ProfileAttributes ProfileProc::ReadAttributes() const {
    return {DlgItemText(Dialog(), IDC_PROFILE_NAME).substr(0, kMaxProfileNameLength),
            DlgItemText(Dialog(), IDC_PROFILE_COMMENT).substr(0, kMaxProfileCommentLength),
            static_cast<std::uint16_t>(GetSelection(IDC_PROFILE_ICON).value_or(0))};
}

// ---- The list

void ProfileProc::InitProfileList(int listId) {
    ListBox_SetItemHeight(Control(listId), 0, User().ScaleByDisplayY(kListEntryHeight));
    BlockDragSelection(Dialog(), listId);
}

void ProfileProc::AddMoveButtonTips() {
    tooltip_.emplace(Context(), Dialog());
    tooltip_->AddEntry({TooltipKind::Hover, IDC_MOVE_PROFILE_UP, IDS_MOVE_PROFILE_UP});
    tooltip_->AddEntry({TooltipKind::Hover, IDC_MOVE_PROFILE_DOWN, IDS_MOVE_PROFILE_DOWN});
}

void ProfileProc::FillProfileList(int listId, const ProfileTable& entries, size_t selected) {
    HWND list = Control(listId);
    const int top = ListBox_GetTopIndex(list);
    SetWindowRedraw(list, FALSE);
    ListBox_ResetContent(list);
    for (const ProfileEntry& entry : entries) ListBox_AddString(list, entry.name.c_str());
    if (!entries.empty()) {
        ListBox_SetTopIndex(list, top);
        ListBox_SetCurSel(list, std::min(selected, entries.size() - 1));
    }
    SetWindowRedraw(list, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

std::optional<size_t> ProfileProc::GetSelection(int listId) const {
    const int index = ListBox_GetCurSel(Control(listId));
    return index < 0 ? std::nullopt : std::optional<size_t>(index);
}

// ---- Drawing

bool ProfileProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    switch (item.CtlID) {
        case IDC_PROFILE_ICON: DrawIconEntry(item); return true;
        case IDC_MOVE_PROFILE_UP:
        case IDC_MOVE_PROFILE_DOWN: DrawMoveButton(item); return true;
        default: return false;
    }
}

void ProfileProc::DrawListEntry(const DRAWITEMSTRUCT& item, const ProfileEntry& entry, bool fixed, bool configuredIcon,
                                int configuredIconLeft) const {
    const ScopedDcState state(item.hDC);
    FillBackground(item);
    ProfileImages& images = Store()->Images();
    const RECT& box = item.rcItem;
    const int top = (box.top + box.bottom - ProfileImages::kIconSize) / 2;
    if (fixed) images.DrawFixedMark(item.hDC, box.left + kMarkLeft, top);
    if (configuredIcon) {
        images.DrawConfiguredIcon(item.hDC, box.left + configuredIconLeft, top);
    } else {
        images.DrawIcon(item.hDC, box.left + kIconLeft, top, entry.icon);
    }

    RECT name = box;
    name.left += kNameLeft;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(IsSelected(item) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, entry.name.c_str(), -1, &name, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
    DrawFocus(item);
}

void ProfileProc::DrawIconEntry(const DRAWITEMSTRUCT& item) const {
    FillBackground(item);
    const RECT& box = item.rcItem;
    const int x = (box.left + box.right - ProfileImages::kIconSize) / 2;
    const int y = (box.top + box.bottom - GetSystemMetrics(SM_CYHSCROLL) - ProfileImages::kIconSize) / 2;
    if (Store()) Store()->Images().DrawIcon(item.hDC, x, y, static_cast<std::uint16_t>(item.itemID));
    DrawFocus(item);
}

void ProfileProc::DrawMoveButton(const DRAWITEMSTRUCT& item) const {
    const bool up = item.CtlID == IDC_MOVE_PROFILE_UP;
    UINT bitmap = up ? IDB_MOVE_UP : IDB_MOVE_DOWN;
    if (IsSelected(item)) {
        bitmap = up ? IDB_MOVE_UP_PRESSED : IDB_MOVE_DOWN_PRESSED;
    } else if (item.itemState & ODS_FOCUS) {
        bitmap = up ? IDB_MOVE_UP_FOCUSED : IDB_MOVE_DOWN_FOCUSED;
    } else if (item.itemState & ODS_DISABLED) {
        bitmap = up ? IDB_MOVE_UP_DISABLED : IDB_MOVE_DOWN_DISABLED;
    }
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    DrawMonoBitmap(Context(), item.hDC, 0, 0, bitmap);
}

// ---- Tooltips

bool ProfileProc::OnMouseMove(POINT point) {
    return tooltip_ && tooltip_->TrackPoint(point);
}

bool ProfileProc::OnActivate(bool active) {
    if (!active && tooltip_) tooltip_->Hide();
    return false;
}

bool ProfileProc::OnBeforeMessageBox() {
    return OnActivate(false);
}

// ---- Commands

std::optional<ProfileRecord> ProfileProc::ImportProfileFile() {
    const auto path = Store()->ShowOpenFileDialog(Dialog(), Store()->BuildFileRequest());
    return path ? Store()->ImportFromFile(Dialog(), *path, false) : std::nullopt;
}

bool ProfileProc::ExportProfileFile(const ProfileRecord& record) {
    FileDialogRequest request = Store()->BuildFileRequest();
    if (IsValidName(record.name)) request.fileName = record.name;
    const auto path = Store()->ShowSaveFileDialog(Dialog(), request);
    if (!path) return false;
    if (!Store()->ExportToFile(*path, record)) Warn(IDS_PROFILE_NOT_EXPORTED);
    return true;
}

void ProfileProc::ShowSettingsOf(const ProfileRecord& record) {
    const auto settings = MergeProfileSettings(User(), record);
    if (!settings) return;
    const StandInSettings standIn(User(), *settings);
    ShowPageGroupSheet(Context(), Dialog(), PageGroup::ProfileSummary);
}

void ProfileProc::ReportNotSaved() {
    Warn(IDS_PROFILES_NOT_SAVED);
}

void ProfileProc::Warn(UINT textId) {
    OnBeforeMessageBox();
    ShowMessageBox(Context(), Dialog(), textId, IDS_TITLE_WARNING, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace vms
