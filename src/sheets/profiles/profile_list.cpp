/*
 * Builds the list of profiles that a user may pick from, and finds the one in it that the present
 * settings belong to. The list comes first, from the store and the user's permission; the second
 * function then needs that same list, because it answers an index into it. For a user with
 * Permission::Neither, the name and kind kept in the printer's data also count in the search. If
 * nothing matches, the settings themselves are rewritten to name a default profile.
 */
#include "sheets/profiles/profile_list.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/stored_values.h"
#include "presets/profiles/profile.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

std::wstring DefaultProfileName(const DriverContext& context) {
    const FullDevmode* defaults = context.GetDevmode(DevmodeKind::DriverDefault);
    return std::wstring(defaults ? FieldText(defaults->profile.name) : L"");
}

// The configuration renames the profile that the printer's data impose; it imposes none of its own.
std::wstring ImposedProfileName(const DriverContext& context) {
    const std::optional<std::wstring> stored = SpoolGetPrinterDataString(
        context.GetPrinterHandle(), kCurrentProfileName, kMaxProfileNameLength, PseudoSlot::CurrentProfileName);
    // Without a stored name nothing is imposed, so the configuration record is not even looked at
    // and the driver's default name is used.
    if (!stored) return DefaultProfileName(context).substr(0, kMaxProfileNameLength);
    const ConfigRecordFile* records = context.Core().GetConfigRecords();
    if (records && records->HasRecord(ConfigRecordId::CurrentProfileName)) {
        return records->ReadText(ConfigRecordId::CurrentProfileName).substr(0, kMaxProfileNameLength);
    }
    return *stored;
}

}  // namespace

std::vector<ProfileRecord> ListOfferedProfiles(UserData& user, Profile& store) {
    std::vector<ProfileRecord> profiles;
    // The configured default goes in front and escapes the permission filter below. It is left out
    // when the store says that it lists the configured profiles itself.
    if (const ProfileRecord* configured =
            store.ListsConfiguredProfiles() ? nullptr : store.GetConfiguredDefaultProfile()) {
        profiles.push_back(*configured);
    }
    const bool sharedOnly = user.GetPermission() == Permission::SelectOnly;
    std::ranges::copy_if(store.GetNodeList(), std::back_inserter(profiles), [&](const ProfileRecord& profile) {
        return !sharedOnly || profile.kind != ProfileKind::PerUser;
    });
    return profiles;
}

int ChooseCurrentProfile(UserData& user, std::span<const ProfileRecord> profiles, FullDevmode& settings) {
    const DriverContext& context = user.Context();
    Flags<GeneralFlag>& flags = settings.job.generalFlags;
    const std::wstring name(FieldText(settings.profile.name));
    const bool imposed = user.GetPermission() == Permission::Neither;
    const std::wstring imposedName = imposed ? ImposedProfileName(context) : name;
    // The kind comes from the settings' own flags, unless an imposed profile's kind can be read
    // from a real printer outside the device pages.
    ProfileKind kind = KindFromFlags(flags);
    if (imposed && context.GetPageSet() != PageSet::Device && !IsPseudoPrinter(context.GetPrinterHandle())) {
        kind = static_cast<ProfileKind>(SpoolGetPrinterDataDword(context.GetPrinterHandle(), kCurrentProfileKind, 0));
    }
    // Searched from the end, so of two equal entries the later one wins and a configured default
    // at the front is tried last.
    for (int index = static_cast<int>(profiles.size()) - 1; index >= 0; --index) {
        const ProfileRecord& profile = profiles[index];
        if (profile.kind == kind && (profile.name == name || profile.name == imposedName)) return index;
    }

    // Reached only without a match. The flags and the name change even for an empty list.
    flags.Clear(GeneralFlag::PrinterProfile);
    flags.Set({GeneralFlag::BuiltInProfile, GeneralFlag::ProfileModified});
    const std::wstring defaultName = DefaultProfileName(context);
    const auto found = std::ranges::find_if(
        profiles, [&](const ProfileRecord& profile) { return IsSameProfileName(profile.name, defaultName); });
    const bool useFirst = found == profiles.end() && !profiles.empty();
    CopyText(settings.profile.name, useFirst ? profiles.front().name : defaultName);
    if (profiles.empty()) return -1;
    return useFirst ? 0 : static_cast<int>(found - profiles.begin());
}

}  // namespace vms
