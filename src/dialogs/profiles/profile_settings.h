// Showing and editing a profile's settings with the sheet's own items.
#pragma once

#include <memory>

#include "platform/handles.h"

namespace vms {

struct FullDevmode;
struct ProfileRecord;
class UserData;

/// The sheet's settings with the profile's merged in, as far as the printer can do them, marked as that printer-wide
/// profile. Null on failure.
std::unique_ptr<FullDevmode> MergeProfileSettings(UserData& user, const ProfileRecord& record);

/// Where a job goes is no part of a profile.
void ForgetDestination(FullDevmode& devmode);

/// While it lives, the watermark list and the items work on other settings than the sheet's.
class StandInSettings : Immovable {
public:
    StandInSettings(UserData& user, FullDevmode& settings);
    ~StandInSettings();

private:
    void Reload();

    UserData& user_;
    FullDevmode* own_;
};

}  // namespace vms
