/*
 * Fills an owner-drawn combo box with profiles, applies the one that the user picks and draws the
 * entries. LoadProfileList must run first: it copies the offered profiles, and selection, drawing
 * and tips then find a profile by its entry number in that copy. The settings are held by
 * reference, so an applied profile or the modified flag changes the caller's own settings.
 */
#include "sheets/band/profile_selector.h"

#include <windowsx.h>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "presets/profiles/profile.h"
#include "resources/common/ids.h"
#include "sheets/profiles/apply_profile.h"
#include "sheets/profiles/profile_list.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Pixels.
constexpr int kEntryHeight = 20;
constexpr int kIconInset = 6;
constexpr int kTextInset = 28;

}  // namespace

HWND CmBsProc::List() const {
    return GetDlgItem(dialog_, IDC_PROFILE);
}

// Null for entries out of range, which covers CB_ERR without a selection and the item number -1
// that Windows sends for an empty box. The pointer lasts until LoadProfileList next replaces the
// copy.
const ProfileRecord* CmBsProc::ProfileAt(int entry) const {
    return entry >= 0 && entry < std::ssize(profiles_) ? &profiles_[entry] : nullptr;
}

void CmBsProc::LoadProfileList() {
    HWND list = List();
    if (!list || ComboBox_GetDroppedState(list)) return;
    if (profiles_.empty()) {
        // Part -1 is the selection field and part 0 the list's entries.
        for (const int part : {-1, 0}) ComboBox_SetItemHeight(list, part, user_.ScaleByDisplayY(kEntryHeight));
    }
    Profile* store = user_.GetProfile();
    if (!store) return;

    ComboBox_ResetContent(list);
    profiles_ = ListOfferedProfiles(user_, *store);
    // Adds in the order of the copy, as entry n must be profile n; a sorting box would break that.
    for (const ProfileRecord& profile : profiles_) ComboBox_AddString(list, profile.name.c_str());
    ComboBox_SetCurSel(list, ChooseCurrentProfile(user_, profiles_, settings_));
}

bool CmBsProc::OnProfileSelChange() {
    const ProfileRecord* profile = ProfileAt(ComboBox_GetCurSel(List()));
    if (!profile) return false;

    const ProfileOutcome outcome = ApplyProfile(user_.Context(), *profile, settings_);
    if (!outcome.applied) {
        // The box already shows the refused entry, so the selection is worked out again from the
        // settings.
        ComboBox_SetCurSel(List(), ChooseCurrentProfile(user_, profiles_, settings_));
        return false;
    }
    if (CmMessage* messages = user_.GetMessageHelper()) {
        for (const MessageId message : outcome.messages) messages->ShowMessage(dialog_, message);
    }
    return true;
}

void CmBsProc::MarkProfileModified() {
    Flags<GeneralFlag>& flags = settings_.job.generalFlags;
    // Once the flag is set, further changes return here, which spares the list a repaint for each
    // one.
    if (user_.Context().GetPageSet() == PageSet::Device || flags.Has(GeneralFlag::ProfileModified)) return;
    flags.Set(GeneralFlag::ProfileModified);
    if (HWND list = List()) InvalidateRect(list, nullptr, TRUE);
}

void CmBsProc::DrawProfileItem(const DRAWITEMSTRUCT& item) const {
    const ProfileRecord* profile = ProfileAt(static_cast<int>(item.itemID));
    if (!profile) return;

    const bool highlighted = (item.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    FillRect(item.hDC, &item.rcItem,
             GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT
                              : disabled  ? COLOR_3DFACE
                                          : COLOR_WINDOW));

    // The store is not checked for null: there are entries only after LoadProfileList has found
    // one.
    ProfileImages& images = user_.GetProfile()->Images();
    const int x = item.rcItem.left;
    const int y = (item.rcItem.top + item.rcItem.bottom - ProfileImages::kIconSize) / 2;
    // Only the selection field can show the modified mark, and only for the profile that the
    // settings name; it then takes the place of the fixed mark.
    if ((item.itemState & ODS_COMBOBOXEDIT) && settings_.job.generalFlags.Has(GeneralFlag::ProfileModified) &&
        profile->name == FieldText(settings_.profile.name)) {
        images.DrawModifiedMark(item.hDC, x, y);
    } else if (profile->kind != ProfileKind::PerUser) {
        images.DrawFixedMark(item.hDC, x, y);
    }
    if (profile->kind == ProfileKind::Configured) {
        images.DrawConfiguredIcon(item.hDC, x + kIconInset, y);
    } else {
        images.DrawIcon(item.hDC, x + kIconInset, y, profile->icon);
    }

    {
        const ScopedDcState state(item.hDC);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT
                                           : disabled  ? COLOR_GRAYTEXT
                                                       : COLOR_WINDOWTEXT));
        RECT text = item.rcItem;
        text.left += kTextInset;
        // Without DT_NOPREFIX an ampersand in a profile's name would underline the next letter.
        DrawTextW(item.hDC, profile->name.c_str(), -1, &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

std::wstring CmBsProc::BuildProfileTooltipText(int entry) const {
    const ProfileRecord* profile = ProfileAt(entry);
    if (!profile) return {};
    return profile->comment.empty() ? profile->name : profile->name + L'\n' + profile->comment;
}

}  // namespace vms
