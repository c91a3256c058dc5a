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

/// Who chose the profile. A user on the pages keeps the job's destination, owner and cover trays, and is told what of
/// the profile had to be put right first; a program that selects a profile by name takes all of those from the profile
/// as it is stored.
enum class ProfileChooser { User, Program };

/// Gives `working` the profile's name and settings, as far as the printer can do them. What belongs to the job and not
/// to a profile stays: its operation, and its paper when the caller has fixed that; for a user also where it goes,
/// whose it is and every general flag. Unless the profile is applied, `working` is as it was.
ProfileOutcome ApplyProfile(DriverContext& context, const ProfileRecord& profile, FullDevmode& working,
                            ProfileChooser chooser = ProfileChooser::User);

}  // namespace vms
