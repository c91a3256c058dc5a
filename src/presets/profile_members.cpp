#include "presets/profile_members.h"

#include "context/driver_context.h"
#include "presets/configuration_holder.h"
#include "presets/profiles/profile.h"
#include "presets/purposes/objective.h"

namespace vms {

void CreateProfileMembers(UserData& user, Flags<MemberKind> wanted) {
    UserDataMembers& members = user.Members();
    if (wanted.Has(MemberKind::Configuration))
        members.pdlConfiguration = std::make_unique<Configuration>(user.Context());
    if (wanted.Has(MemberKind::Objectives)) members.objectives = std::make_unique<Objective>(user.Context());
    if (wanted.Has(MemberKind::Profiles)) GetOrCreateProfile(user);
}

Profile& GetOrCreateProfile(UserData& user) {
    if (!user.GetProfile()) {
        user.Members().profiles = std::make_unique<Profile>(user.Context(), user.Context().GetKind());
        user.Members().profileCapture = user.GetProfile();
    }
    return *user.GetProfile();
}

}  // namespace vms
