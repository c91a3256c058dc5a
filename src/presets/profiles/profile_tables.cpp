/*
 * Combines profile tables into a new one, in which the order of the entries is part of the result.
 */
#include "presets/profiles/profile_tables.h"

namespace vms {

ProfileTable SyncSuppliedEntries(const ProfileTable& stored, const ProfileTable& supplied, bool suppliesConfigured) {
    ProfileTable synced = supplied;
    ProfileTable suppliedBefore;
    for (const ProfileEntry& entry : stored) {
        const bool wasSupplied =
            entry.kind == ProfileKind::BuiltIn || (suppliesConfigured && entry.kind == ProfileKind::Configured);
        (wasSupplied ? suppliedBefore : synced).push_back(entry);
    }
    // Only names are compared. With A and B supplied, a stored B, X, A stays as it is; with A and
    // C supplied it becomes A, C, X.
    const bool same =
        std::ranges::is_permutation(supplied, suppliedBefore, {}, &ProfileEntry::name, &ProfileEntry::name);
    return same ? stored : synced;
}

// With A and B at the printer, a user's B, U, C becomes B, U, A if only U is the user's own.
ProfileTable MergeTables(const ProfileTable& printer, const std::optional<ProfileTable>& user) {
    if (!user) return printer;
    ProfileTable merged;
    for (const ProfileEntry& entry : *user) {
        if (entry.kind == ProfileKind::PerUser || ContainsProfile(printer, entry)) merged.push_back(entry);
    }
    for (const ProfileEntry& entry : printer) {
        if (entry.kind != ProfileKind::PerUser && !ContainsProfile(merged, entry)) merged.push_back(entry);
    }
    return merged;
}

}  // namespace vms
