#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"
#include "presets/profiles/profile_record.h"

namespace vms {

class UserData;
struct FullDevmode;

/// Runs the band's list of profiles on one page. Without a profile store the list stays empty.
class CmBsProc {
public:
    CmBsProc(HWND dialog, UserData& user, FullDevmode& settings) : dialog_(dialog), user_(user), settings_(settings) {}

    /// Lists the profiles and selects the current one. Does nothing while the list is open.
    void LoadProfileList();
    /// Applies the selected profile to the settings. When that fails, the selection goes back.
    bool OnProfileSelChange();
    /// Notes that the settings no longer are those of the profile, and shows that.
    void MarkProfileModified();

    void DrawProfileItem(const DRAWITEMSTRUCT& item) const;
    std::wstring BuildProfileTooltipText(int entry) const;

private:
    HWND List() const;
    const ProfileRecord* ProfileAt(int entry) const;

    HWND dialog_;
    UserData& user_;
    FullDevmode& settings_;
    std::vector<ProfileRecord> profiles_;  ///< A copy, one for each entry: the store changes under the dialogs.
};

}  // namespace vms
