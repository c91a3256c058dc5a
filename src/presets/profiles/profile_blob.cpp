// The profiles of a pseudo printer, which its builder hands in and gets back as one blob.
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "presets/profiles/built_in_profiles.h"
#include "presets/profiles/profile.h"
#include "presets/profiles/profile_tables.h"

namespace vms {

bool Profile::EditsBlob() const {
    return GetPseudoPrinterWord4(Printer()) == PseudoPrinterMode::EditProfiles;
}

void Profile::LoadFromPseudoPrinter() {
    const auto blob = GetPseudoPrinterValue(Printer(), PseudoValue::Profiles);
    const bool fromBlob = blob && !blob->empty() && (EditsBlob() || !providerRecords_);
    if (fromBlob) {
        nodes_ = ParseProfileBlob(*blob, GetPseudoPrinterNumber(Printer(), PseudoValue::ProfileCount).value_or(0),
                                  Context().Core().GetPackedDevmodeSize());
    } else if (providerRecords_) {
        nodes_ = *providerRecords_;
    } else {
        for (const ProfileEntry& entry : BuildBuiltInTable(Context())) {
            if (auto record = BuildBuiltIn(entry.name)) nodes_.push_back(std::move(*record));
        }
    }

    // While a configuration is being made, the profiles that it will supply can be changed like a printer's.
    if (fromBlob || EditsBlob()) {
        for (ProfileRecord& node : nodes_) node.kind = KindUnlessConfigured(node, ProfileKind::PrinterWide);
    }
    const bool editsSettings = GetPseudoPrinterWord4(Printer()) == PseudoPrinterMode::EditSettings;
    listIsBlob_ = fromBlob || EditsBlob() || (editsSettings && ListsConfiguredProfiles());
}

bool Profile::HandOver(std::span<const ProfileRecord> records) const {
    const Bytes blob = WriteProfileBlob(records, Context().Core().GetPackedDevmodeSize());
    return SetPseudoPrinterValue(Printer(), PseudoValue::Profiles, blob) &&
           SetPseudoPrinterNumber(Printer(), PseudoValue::ProfilesSize, static_cast<std::uint32_t>(blob.size())) &&
           SetPseudoPrinterNumber(Printer(), PseudoValue::ProfileCount, static_cast<std::uint32_t>(records.size()));
}

bool Profile::SaveProfileBlob(const ProfileTable& order) {
    std::vector<ProfileRecord> nodes;
    for (const ProfileEntry& entry : order) {
        const auto found = FindProfile(nodes_, entry);
        if (found == nodes_.end()) return false;
        nodes.push_back(*found);
    }
    std::vector<ProfileRecord> supplied = nodes;
    for (ProfileRecord& record : supplied) record.kind = KindUnlessConfigured(record, ProfileKind::BuiltIn);
    if (nodes.empty() || !HandOver(supplied)) return false;
    nodes_ = std::move(nodes);
    return true;
}

void Profile::ResetProfileBlob() {
    if (!HandOver({})) return;
    Reload();
    if (!ListsConfiguredProfiles() || GetPseudoPrinterNumber(Printer(), PseudoValue::ProfileSaved) != 1U) return;
    if (auto record = NewRecordFromCurrent()) {
        std::erase_if(nodes_, [&](const ProfileEntry& node) { return node.Is(record->name, record->kind); });
        nodes_.insert(nodes_.begin(), std::move(*record));
    }
}

std::optional<ProfileRecord> Profile::NewRecordFromCurrent() const {
    const auto text = [this](PseudoValue id, size_t limit) {
        return GetPseudoPrinterText(Printer(), id).value_or(L"").substr(0, limit);
    };
    ProfileRecord record{
        {text(PseudoValue::ProfileName, kMaxProfileNameLength), ProfileKind::Configured, kNoProfileIcon},
        text(PseudoValue::ProfileComment, kMaxProfileCommentLength)};
    const FullDevmode* settings = Context().GetUserData()->GetDevmode();
    return settings && PackSettings(*settings, record) ? std::optional(std::move(record)) : std::nullopt;
}

bool Profile::CaptureCurrentSettings() {
    auto record = NewRecordFromCurrent();
    if (!record) return false;
    std::vector<ProfileRecord> nodes = nodes_;
    nodes.insert(nodes.begin(), std::move(*record));
    if (!HandOver(std::span(nodes).first(listIsBlob_ ? nodes.size() : 1))) return false;
    nodes_ = std::move(nodes);
    return true;
}

}  // namespace vms
