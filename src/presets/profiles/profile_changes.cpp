// Storing changes to the list.
#include <functional>
#include <ranges>

#include "base/text.h"
#include "context/driver_context.h"
#include "presets/profiles/preset_settings.h"
#include "presets/profiles/profile.h"
#include "presets/profiles/profile_tables.h"
#include "presets/profiles/working_profiles.h"
#include "presets/purposes/objective.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

ProfileKind PlaceOf(const ProfileEntry& entry) {
    return entry.kind == ProfileKind::PerUser ? ProfileKind::PerUser : ProfileKind::PrinterWide;
}

/// Writes that are all taken back unless they are kept.
class Transaction : Immovable {
public:
    explicit Transaction(const ProfileStorage& storage) : storage_(storage) {}
    ~Transaction() {
        for (const auto& step : std::views::reverse(undo_)) step();
    }

    bool WriteRecord(const ProfileRecord& record) {
        auto before = storage_.ReadRecord(record.kind, record.name);
        if (!storage_.WriteRecord(record.kind, record.name, WriteProfileRecord(record))) return false;
        undo_.emplace_back([this, entry = ProfileEntry(record), before = std::move(before)] {
            before ? storage_.WriteRecord(entry.kind, entry.name, *before)
                   : storage_.DeleteRecord(entry.kind, entry.name);
        });
        return true;
    }

    bool WriteTable(ProfileKind place, const ProfileTable& before, const ProfileTable& after) {
        if (after == before) return true;
        if (!storage_.WriteTable(place, after)) return false;
        undo_.emplace_back([this, place, before] { storage_.WriteTable(place, before); });
        return true;
    }

    void Keep() { undo_.clear(); }

private:
    const ProfileStorage& storage_;
    std::vector<std::function<void()>> undo_;
};

/// The list in its new order, then the stored entries that it has never seen: those of another open sheet, and those
/// whose records could not be read.
ProfileTable BuildOwnTable(ProfileKind place, std::span<const ProfileRecord> nodes, const ProfileTable& stored,
                           const ProfileTable& removed) {
    ProfileTable table = TableOf(nodes);
    for (const ProfileEntry& entry : stored) {
        if (!ContainsProfile(table, entry) && !ContainsProfile(removed, entry)) table.push_back(entry);
    }
    if (place != ProfileKind::PerUser) {
        std::erase_if(table, [](const ProfileEntry& entry) { return entry.kind == ProfileKind::PerUser; });
    }
    return table;
}

/// A table that the list does not stand for only learns of its own profiles.
ProfileTable UpdateOtherTable(ProfileKind place, ProfileTable table, std::span<const ProfileRecord> written,
                              const ProfileTable& removed) {
    std::erase_if(table, [&](const ProfileEntry& entry) { return ContainsProfile(removed, entry); });
    for (const ProfileEntry& entry : written) {
        if (PlaceOf(entry) != place) continue;
        if (const auto found = FindProfile(table, entry); found != table.end()) {
            found->icon = entry.icon;
        } else {
            table.push_back(entry);
        }
    }
    return table;
}

}  // namespace

bool Profile::AddProfile(ProfileRecord record) {
    const std::wstring name = record.name;
    return ReplaceProfile(name, std::move(record));
}

bool Profile::ReplaceProfile(const std::wstring& oldName, ProfileRecord record) {
    if (record.kind == ProfileKind::BuiltIn) return WriteRecordPrinterData(std::move(record));
    if (!IsStorableProfileName(record.name) || !StampRecord(record)) return false;

    // Renamed onto another profile's name, the record takes that profile's place, and its own place goes.
    const std::wstring& place = ContainsProfile(nodes_, record) ? record.name : oldName;
    std::vector<ProfileRecord> nodes;
    bool placed = false;
    for (const ProfileRecord& node : nodes_) {
        if (node.Is(place, record.kind)) {
            nodes.push_back(record);
            placed = true;
        } else if (!node.Is(oldName, record.kind) && !node.Is(record.name, record.kind)) {
            nodes.push_back(node);
        }
    }
    if (!placed) nodes.push_back(record);
    return Commit(std::move(nodes), {&record, 1});
}

bool Profile::DeleteProfile(const std::wstring& name, ProfileKind kind) {
    std::vector<ProfileRecord> nodes = nodes_;
    const auto isNamed = [&](const ProfileEntry& node) { return node.Is(name, kind); };
    return !IsSupplied(kind) && std::erase_if(nodes, isNamed) != 0 && Commit(std::move(nodes), {});
}

bool Profile::SaveAllNodes(const WorkingProfiles& working) {
    std::vector<ProfileRecord> nodes;
    std::vector<ProfileRecord> written;
    for (const ProfileNode& node : working.Nodes()) {
        if (node.changed && !IsStorableProfileName(node.name)) return false;
        if (node.kind == ProfileKind::PerUser && ContainsProfile(nodes, node)) return false;
        ProfileRecord& record = nodes.emplace_back(node);
        if (!node.changed) continue;
        record.flags = 0;
        written.push_back(record);
    }
    return Commit(std::move(nodes), written);
}

// The new records go first, then the tables that name them, and only then the records that no table names any more.
bool Profile::Commit(std::vector<ProfileRecord> nodes, std::span<const ProfileRecord> written) {
    if (pseudoPrinter_) {
        const auto isPerUser = [](const ProfileEntry& entry) { return entry.kind == ProfileKind::PerUser; };
        if (!EditsBlob() || std::ranges::any_of(written, isPerUser)) return false;
        nodes_ = std::move(nodes);
        return true;
    }

    ProfileTable removed = TableOf(nodes_);
    std::erase_if(removed, [&](const ProfileEntry& entry) { return ContainsProfile(nodes, entry); });

    Transaction transaction(storage_);
    for (const ProfileRecord& record : written) {
        if (!transaction.WriteRecord(record)) return false;
    }
    for (const ProfileKind place : {ProfileKind::PrinterWide, ProfileKind::PerUser}) {
        const auto isHere = [place](const ProfileEntry& entry) { return PlaceOf(entry) == place; };
        const bool own = place == OwnPlace();
        if (!own && std::ranges::none_of(written, isHere) && std::ranges::none_of(removed, isHere)) continue;

        const ProfileTable stored = ReadTable(place).value_or(ProfileTable{});
        const ProfileTable table =
            own ? BuildOwnTable(place, nodes, stored, removed) : UpdateOtherTable(place, stored, written, removed);
        if (!transaction.WriteTable(place, stored, table)) return false;
    }
    transaction.Keep();

    for (const ProfileEntry& entry : removed) storage_.DeleteRecord(entry.kind, entry.name);
    nodes_ = std::move(nodes);
    return true;
}

bool Profile::StampRecord(ProfileRecord& record) const {
    const auto settings = ExpandSettings(record);
    if (!settings) return false;
    if (settings->quality.IsEdited() && !Objective(Context()).IsPurposeSelectable()) {
        settings->quality.purpose = kCustomPurpose;
    }
    CopyText(settings->profile.name, record.name);
    if (record.kind == ProfileKind::PrinterWide) settings->job.generalFlags.Set(GeneralFlag::PrinterProfile);
    // The profile carries its watermark itself, and must not follow a listed one that is changed or deleted later.
    if (!IsSaveDefaultOn()) CopyText(settings->watermark.name, L"");
    NoteMonochrome(*settings);
    return PackSettings(*settings, record);
}

bool Profile::HasPrinterWideProfile(const std::wstring& name) const {
    return ContainsProfile(nodes_, {name, ProfileKind::PrinterWide});
}

bool Profile::WriteRecordPrinterData(ProfileRecord record) {
    if (HasPrinterWideProfile(record.name)) return false;
    if (record.kind == ProfileKind::BuiltIn && !StampRecord(record)) return false;
    return storage_.WriteRecord(ProfileKind::PrinterWide, record.name, WriteProfileRecord(record));
}

void Profile::DeletePrinterDataCopy(const std::wstring& name) {
    if (!HasPrinterWideProfile(name)) storage_.DeleteRecord(ProfileKind::PrinterWide, name);
}

}  // namespace vms
