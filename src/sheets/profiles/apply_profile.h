#pragma once

#include <vector>

#include "vocabulary/message_id.h"

namespace vms {

class DriverContext;
struct FullDevmode;
struct ProfileRecord;

struct ProfileOutcome {
    bool applied = false;
    std::vector<MessageId> messages;  ///< What the user is to be told about settings that had to give way.
};

/// Gives `working` the profile's name and settings, as far as the printer can do them. What belongs to the job and not
/// to a profile stays: where it goes, whose it is, and its paper when the caller has fixed that.
/// Unless the profile is applied, `working` is as it was.
ProfileOutcome ApplyProfile(DriverContext& context, const ProfileRecord& profile, FullDevmode& working);

}  // namespace vms
