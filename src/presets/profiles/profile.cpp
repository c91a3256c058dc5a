// Loading the list, and a profile's settings.
#include "presets/profiles/profile.h"

#include "base/byte_reader.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/devmode_defaults.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/stored_values.h"
#include "presets/profiles/built_in_profiles.h"
#include "presets/profiles/preset_settings.h"
#include "presets/profiles/profile_tables.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// SaveDefProfile must hold exactly this number; another value, such as 1, leaves the mode off.
constexpr std::uint32_t kSaveDefaultKey = 999;

// Compares character by character, so case matters, unlike a lookup that goes through a looser
// name test. Returns a copy of the first match.
std::optional<ProfileRecord> FindByExactName(const std::vector<ProfileRecord>& records, const std::wstring& name) {
    const auto found = std::ranges::find(records, name, &ProfileEntry::name);
    return found != records.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace

// The order matters: pseudoPrinter_ decides where the version comes from, and Reload needs the
// version and the provider's records to build the supplied table.
Profile::Profile(DriverContext& context, ContextKind kind)
    : CmPreset(context, kind), storage_(*this), images_(context), pseudoPrinter_(IsPseudoPrinter(Printer())) {
    LoadProviderRecords();
    Reload();
}

// Defined here because factoryDefaults_ can only be destroyed where FullDevmode is a complete
// type.
Profile::~Profile() = default;

// The version has to be known before the records are read, since it decides whether a record may
// keep the kind Configured. Without a Profiles record providerRecords_ stays unset, and the
// driver's own profiles are used.
void Profile::LoadProviderRecords() {
    const ConfigRecordFile* file = Context().Core().GetConfigRecords();
    if (pseudoPrinter_) {
        providerVersion_ = GetPseudoPrinterVersion(Printer());
    } else if (file) {
        providerVersion_ = ReadAt<std::uint32_t>(file->GetRecord(ConfigRecordId::ProfileVersion), 0).value_or(0);
    }
    if (!file || !file->HasRecord(ConfigRecordId::Profiles)) return;

    // A missing count reads as 0, and a negative one such as -1 is raised to 0.
    const auto count = ReadAt<std::int16_t>(file->GetRecord(ConfigRecordId::ProfileCount), 0).value_or(0);
    providerRecords_ = ParseProfileBlob(file->GetRecord(ConfigRecordId::Profiles), std::max<int>(count, 0),
                                        Context().Core().GetPackedDevmodeSize());
    for (ProfileRecord& record : *providerRecords_) record.kind = KindUnlessConfigured(record, ProfileKind::BuiltIn);
}

// Empties the list first, so pointers into it end here. The provider's records are not read again.
void Profile::Reload() {
    nodes_.clear();
    if (pseudoPrinter_) {
        LoadFromPseudoPrinter();
    } else {
        LoadFromStorage();
    }
}

// A configuration with records replaces the driver's own profiles altogether, even if its list is
// empty.
ProfileTable Profile::BuildSuppliedTable() const {
    return providerRecords_ ? TableOf(*providerRecords_) : BuildBuiltInTable(Context());
}

// A user may have no right to write the printer's data, so what is answered need not be what is stored.
ProfileTable Profile::LoadSharedTable() const {
    ProfileTable supplied = BuildSuppliedTable();
    const auto stored = ReadTable(ProfileKind::PrinterWide);
    if (!stored) {
        // ReadTable also answers nothing for a table that exists but cannot be read. HasTable
        // tells the two apart, so that such a table is not overwritten.
        if (!supplied.empty() && !storage_.HasTable(ProfileKind::PrinterWide)) {
            storage_.WriteTable(ProfileKind::PrinterWide, supplied);
        }
        return supplied;
    }
    // With nothing supplied there is nothing to compare with, and the stored entries stay as they
    // are.
    if (supplied.empty()) return *stored;
    const ProfileTable synced = SyncSuppliedEntries(*stored, supplied, providerRecords_ && ListsConfiguredProfiles());
    if (synced != *stored) storage_.WriteTable(ProfileKind::PrinterWide, synced);
    return synced;
}

// Builds nodes_ in the order of the merged table, then removes entries whose record is gone from
// the stored tables. Tables are written only when something has changed.
void Profile::LoadFromStorage() {
    const bool perUser = OwnPlace() == ProfileKind::PerUser;
    ProfileTable shared = LoadSharedTable();
    const auto stored = perUser ? ReadTable(ProfileKind::PerUser) : std::nullopt;
    ProfileTable table = MergeTables(shared, stored);

    // A record that is there but cannot be read keeps its entry: it may be readable next time.
    ProfileTable missing;
    for (const ProfileEntry& entry : table) {
        // The first of several equal entries wins; the later ones add no node.
        if (ContainsProfile(nodes_, entry)) continue;
        if (auto record = ReadProfileRecord(entry.name, entry.kind)) {
            nodes_.push_back(std::move(*record));
        } else if (!IsSupplied(entry.kind) && !storage_.HasRecord(entry.kind, entry.name)) {
            missing.push_back(entry);
        }
    }
    const auto isMissing = [&](const ProfileEntry& entry) { return ContainsProfile(missing, entry); };
    if (std::erase_if(shared, isMissing) != 0) storage_.WriteTable(ProfileKind::PrinterWide, shared);
    std::erase_if(table, isMissing);
    // A stored user table is rewritten only if it differs from the result. If none could be read,
    // one is written only where none exists.
    if (perUser && (stored ? table != *stored : !storage_.HasTable(ProfileKind::PerUser))) {
        storage_.WriteTable(ProfileKind::PerUser, table);
    }
}

// Old names are replaced in the returned copy; nothing is written here.
std::optional<ProfileTable> Profile::ReadTable(ProfileKind place) const {
    auto table = storage_.ReadTable(place);
    if (table && place != ProfileKind::PerUser) RenameOldBuiltInEntries(Context(), *table);
    return table;
}

// The order of the tests matters: a pseudo printer has its profiles only in memory, and supplied
// kinds are not looked up in storage. Without provider records a supplied Configured profile
// cannot be found.
std::optional<ProfileRecord> Profile::ReadProfileRecord(const std::wstring& name, ProfileKind kind) const {
    if (pseudoPrinter_) return FindByExactName(nodes_, name);
    if (!IsSupplied(kind)) return ReadStoredRecord(name, kind);
    if (providerRecords_) return FindByExactName(*providerRecords_, name);
    return kind == ProfileKind::BuiltIn ? BuildBuiltIn(name) : std::nullopt;
}

std::optional<ProfileRecord> Profile::BuildBuiltIn(const std::wstring& name) const {
    // The factory defaults are built at the first need and kept. If that fails, the next call
    // tries again.
    if (!factoryDefaults_) factoryDefaults_ = BuildBuiltInDefaults(Context().Core());
    return factoryDefaults_ ? BuildBuiltInRecord(Context(), *factoryDefaults_, name) : std::nullopt;
}

std::optional<ProfileRecord> Profile::ReadStoredRecord(const std::wstring& name, ProfileKind kind) const {
    const auto bytes = storage_.ReadRecord(kind, name);
    if (!bytes) return std::nullopt;
    auto record = ParseProfileRecord(*bytes);
    if (!record) return std::nullopt;
    // The stored DEVMODE is not a caller's, so its conversion takes the public part as it stands; damage there is
    // refused here, as it would be in an application's DEVMODE.
    const auto settings = ExpandSettings(*record);
    if (!settings || !CheckPublicPart(settings->pub)) return std::nullopt;

    // The record is found again by its name and kind, whatever it says of itself.
    if (!IsSameProfileName(record->name, name)) record->name = name;
    record->kind = kind;
    // The levels are changed in the expanded settings, so the record has to be packed anew before
    // it is returned.
    ResetColourLevels(*settings);
    return PackSettings(*settings, *record) ? std::move(record) : std::nullopt;
}

// The result is kept once it has been built, so later calls return the same pointer. A failure is
// not remembered.
const ProfileRecord* Profile::GetConfiguredDefaultProfile() {
    if (configuredDefault_) return &*configuredDefault_;
    const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
    if (!defaults || !defaults->job.generalFlags.Has(GeneralFlag::ConfiguredProfile)) return nullptr;

    ProfileRecord record{{std::wstring(FieldText(defaults->profile.name)), ProfileKind::Configured}};
    if (const ConfigRecordFile* file = Context().Core().GetConfigRecords()) {
        record.comment = file->ReadText(ConfigRecordId::DefaultProfileComment).substr(0, kMaxProfileCommentLength);
    }
    return PackSettings(*defaults, record) ? &configuredDefault_.emplace(std::move(record)) : nullptr;
}

bool Profile::ListsConfiguredProfiles() const {
    return providerVersion_ >= kPseudoPrinterVersion3;
}

bool Profile::IsSaveDefaultOn() const {
    return !pseudoPrinter_ && SpoolGetPrinterDataDword(Printer(), L"SaveDefProfile", 0) == kSaveDefaultKey;
}

std::unique_ptr<FullDevmode> Profile::ExpandSettings(const ProfileRecord& record) const {
    auto settings = std::make_unique<FullDevmode>();
    return Context().Core().ExpandDevmode(record.devmode, *settings) ? std::move(settings) : nullptr;
}

// PackDevmode gets a heap copy, so the caller's settings cannot change. The record is touched only
// after packing has succeeded.
bool Profile::PackSettings(const FullDevmode& settings, ProfileRecord& record) const {
    Bytes packed = Context().Core().PackDevmode(*std::make_unique<FullDevmode>(settings));
    if (packed.empty()) return false;
    record.devmode = std::move(packed);
    return true;
}

// Those two kinds of caller work on the user's own table, every other on the shared one.
ProfileKind Profile::OwnPlace() const {
    const bool perUser = IsOneOf(Kind(), {ContextKind::DocumentSheets, ContextKind::DeviceModeApi});
    return perUser ? ProfileKind::PerUser : ProfileKind::PrinterWide;
}

// Below version 3 a Configured profile counts as an ordinary stored one, so its record is read
// from storage.
bool Profile::IsSupplied(ProfileKind kind) const {
    return kind == ProfileKind::BuiltIn || (kind == ProfileKind::Configured && ListsConfiguredProfiles());
}

// With version 0x20000 a Configured entry becomes `otherwise`; with 0x30000 it keeps its kind.
ProfileKind Profile::KindUnlessConfigured(const ProfileEntry& entry, ProfileKind otherwise) const {
    return entry.kind == ProfileKind::Configured && ListsConfiguredProfiles() ? entry.kind : otherwise;
}

}  // namespace vms
