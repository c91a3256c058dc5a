/*
 * Combines the store's profiles with a configured one into an ordered list, and makes one of its
 * entries the printer's current profile. Store passes a record on to the store at once, whereas
 * swaps change only the order in memory until Apply. Refresh rebuilds the entries from the store
 * and uses the old list to keep their order, so changes to names or positions must be made in the
 * old list first. Apply writes the record, the name and kind, and the permission in a fixed order
 * that can be undone.
 */
#include "dialogs/profiles/printer_profile_list.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/stored_values.h"
#include "dialogs/profiles/profile_settings.h"
#include "presets/profiles/profile_tables.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr size_t kMaxPrinterProfiles = 50;
constexpr size_t kMaxPseudoPrinterProfiles = 20;

std::optional<std::wstring> ReadCurrentName(HANDLE printer) {
    return SpoolGetPrinterDataString(printer, kCurrentProfileName, kMaxProfileNameLength,
                                     PseudoSlot::CurrentProfileName);
}

ProfileKind ReadCurrentKind(HANDLE printer) {
    // A missing value reads as the kind whose raw value is 0.
    return static_cast<ProfileKind>(SpoolGetPrinterDataDword(printer, kCurrentProfileKind, 0));
}

template <typename Test>
std::optional<size_t> FindIndex(const std::vector<PrinterProfileItem>& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found != items.end() ? std::optional<size_t>(found - items.begin()) : std::nullopt;
}

}  // namespace

PrinterProfileList::PrinterProfileList(UserData& user)
    : user_(user), store_(*user.GetProfile()), pseudoPrinter_(vms::IsPseudoPrinter(store_.Printer())) {
    Refresh();
}

std::optional<PrinterProfileItem> PrinterProfileList::MakeConfiguredItem() const {
    // The store's own list then holds the configured profiles already, and adding one here would
    // show it twice.
    if (store_.ListsConfiguredProfiles()) return std::nullopt;
    if (!pseudoPrinter_) {
        const ProfileRecord* record = store_.GetConfiguredDefaultProfile();
        return record ? std::optional(PrinterProfileItem{*record, true}) : std::nullopt;
    }
    // A pseudo printer's configured profile is made from the current settings. Without a name in
    // them there is no such entry.
    auto record = store_.NewRecordFromCurrent();
    if (!record || record->name.empty()) return std::nullopt;
    record->icon = 0;
    return PrinterProfileItem{std::move(*record), true};
}

void PrinterProfileList::Refresh() {
    // Collected apart from the old list, because the sort below still looks up positions in that
    // one.
    std::vector<PrinterProfileItem> items;
    if (auto configured = MakeConfiguredItem()) items.push_back(std::move(*configured));
    configuredFirst_ = pseudoPrinter_ && !items.empty();
    for (const ProfileRecord& node : store_.GetNodeList()) {
        if (node.kind != ProfileKind::PerUser) items.push_back({node, store_.IsSupplied(node.kind)});
    }
    // An entry unknown to the old list gets its end as sort key and so goes last. With A, B, C
    // before and C, D, A from the store, the result is A, C, D. On the first call all keys are
    // equal, and the stable sort keeps the order of collection.
    std::ranges::stable_sort(items, {}, [this](const ProfileEntry& item) { return FindProfile(items_, item); });
    items_ = std::move(items);
}

void PrinterProfileList::Reset() {
    store_.ResetProfileBlob();
    // Without the old entries Refresh has no order to preserve and takes the store's.
    items_.clear();
    Refresh();
}

bool PrinterProfileList::Store(const std::wstring& oldName, ProfileRecord record) {
    record.kind = ProfileKind::PrinterWide;
    // Copied first, because the record is moved away in the next step.
    const ProfileEntry entry = record;
    if (!store_.ReplaceProfile(oldName, std::move(record))) return false;
    // The old list gets the new name before Refresh, or the renamed profile would look new and go
    // to the end. With A, B, C, renaming B to C leaves A, C; renaming B to D leaves A, D, C.
    if (const auto old = FindProfile(items_, {oldName, entry.kind}); old != items_.end()) {
        // Renamed onto another's name, the profile stands where that one stood.
        const auto replaced = FindProfile(items_, entry);
        if (replaced != items_.end() && replaced != old) {
            replaced->name = entry.name;
            items_.erase(old);
        } else {
            old->name = entry.name;
        }
    }
    Refresh();
    return true;
}

std::optional<size_t> PrinterProfileList::FindItemByName(std::wstring_view name) const {
    return FindIndex(items_, [&](const ProfileEntry& item) { return IsSameProfileName(item.name, name); });
}

std::wstring PrinterProfileList::GetDefaultName() const {
    const FullDevmode* defaults = user_.Context().GetDevmode(DevmodeKind::DriverDefault);
    return std::wstring(defaults ? FieldText(defaults->profile.name) : L"");
}

std::optional<size_t> PrinterProfileList::FindCurrent() const {
    // The name saved at the printer comes first, then the one in the configuration records, and
    // last that of the driver's default settings.
    auto name = ReadCurrentName(store_.Printer());
    if (!name) {
        const ConfigRecordFile* file = user_.Context().Core().GetConfigRecords();
        const bool configured = file && file->HasRecord(ConfigRecordId::CurrentProfileName);
        name = configured ? file->ReadText(ConfigRecordId::CurrentProfileName) : GetDefaultName();
    }
    // A configured profile may have the name of a built-in one.
    const ProfileKind kind = ReadCurrentKind(store_.Printer());
    const auto exact =
        FindIndex(items_, [&](const ProfileEntry& item) { return item.name == name && item.kind == kind; });
    // If no entry has both the name and the kind, the name alone decides.
    return exact ? exact : FindIndex(items_, [&](const ProfileEntry& item) { return item.name == name; });
}

PrinterProfileCommands PrinterProfileList::GetCommands(size_t selected) const {
    const auto isConfigured = [this](size_t index) {
        // Where the store lists configured profiles, the kind tells them apart. Otherwise only a
        // pseudo printer's leading entry counts as configured.
        return store_.ListsConfiguredProfiles() ? items_[index].kind == ProfileKind::Configured
                                                : IsConfiguredFirst(index);
    };
    // Fixed entries do not count towards the limit.
    const size_t own = std::ranges::count(items_, false, &PrinterProfileItem::fixed);
    const bool hasRoom = own < (pseudoPrinter_ ? kMaxPseudoPrinterProfiles : kMaxPrinterProfiles);
    // The index must be valid; an index past the end throws here.
    const bool fixed = items_.at(selected).fixed;
    PrinterProfileCommands commands{.add = hasRoom && !isConfigured(selected), .edit = !fixed, .remove = !fixed};
    if (!pseudoPrinter_) return commands;

    // A configuration keeps at least one profile besides its configured one.
    const bool lastOne = items_.size() == 1 || (items_.size() == 2 && isConfigured(1 - selected));
    commands.remove = !isConfigured(selected) && !lastOne;
    // Neither direction may displace a configured first entry: the entry at index 1 cannot move
    // up, and the configured one cannot move down.
    commands.moveUp = selected > 0 && !IsConfiguredFirst(selected - 1);
    commands.moveDown = selected + 1 < items_.size() && !IsConfiguredFirst(selected);
    return commands;
}

bool PrinterProfileList::StoreCopyForCore(const PrinterProfileItem& item) {
    const auto settings = MergeProfileSettings(user_, item);
    if (!settings) return false;
    ForgetDestination(*settings);
    const StandInSettings standIn(user_, *settings);  // lets the conflict rules correct them
    ProfileRecord copy = item;
    return store_.PackSettings(*settings, copy) && store_.WriteRecordPrinterData(std::move(copy));
}

bool PrinterProfileList::SaveOrder() {
    // A pseudo printer's configured entry is made anew by each Refresh, so it is left out of the
    // saved table.
    return store_.SaveProfileBlob(ProfileTable(items_.begin() + (configuredFirst_ ? 1 : 0), items_.end()));
}

// The record is written before the printer is made to name it, and the earlier one goes last.
bool PrinterProfileList::Apply(std::optional<size_t> selected, Permission permission) {
    // Without a selection the entry with the default name is used. If there is none either,
    // nothing is written, not even the permission, and the call succeeds.
    if (!selected) selected = FindItemByName(GetDefaultName());
    if (!selected) return true;
    const PrinterProfileItem& item = items_.at(*selected);
    HANDLE printer = store_.Printer();
    // The earlier name and kind must be read before they are overwritten; the clean-up at the end
    // depends on them.
    const auto previous = ReadCurrentName(printer);
    const bool previousIsCopy = IsOneOf(ReadCurrentKind(printer), {ProfileKind::BuiltIn, ProfileKind::Configured});

    // A printer-wide profile needs no copy of its own, and a pseudo printer gets none.
    const bool needsCopy = !pseudoPrinter_ && item.kind != ProfileKind::PrinterWide;
    // Until the permission is written too, the printer keeps naming the earlier profile, whose record is still there.
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    for (const wchar_t* name : {kCurrentProfileName, kCurrentProfileKind, kPermitSelect, kPermitEdit}) {
        undo.Remember(name);
    }
    // The first failure stops the chain and returns before Keep, so the remembered values are put
    // back.
    if ((needsCopy && !StoreCopyForCore(item)) ||
        !SpoolSetPrinterDataString(printer, kCurrentProfileName, item.name, PseudoSlot::CurrentProfileName) ||
        !SpoolSetPrinterDataDword(printer, kCurrentProfileKind, ToRaw(item.kind)) ||
        !user_.WritePermission(permission)) {
        return false;
    }
    undo.Keep();
    // Only a built-in or configured profile left a copy behind. If the name is unchanged, the copy
    // is kept, since deleting by name could remove the record just written.
    if (previous && previousIsCopy && !IsSameProfileName(*previous, item.name)) store_.DeletePrinterDataCopy(*previous);
    return !pseudoPrinter_ || SaveOrder();
}

}  // namespace vms
