/*
 * Takes a snapshot of what the registry holds for a printer, and fills the printer's stored lists
 * with numbered, predictable entries. The helpers for mailboxes, brand media and colour profiles
 * build their rows in memory and hand them over in one call, whose success they return.
 * Substitutions only builds a table, which the caller writes itself. Entries show up in a snapshot
 * only if they were stored before ValuesOf is called.
 */
#include "soak/printer_values.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "device/configuration/mailboxes.h"
#include "device/configuration/media_library.h"
#include "device/configuration/profile_lists.h"
#include "device/protocol/device_codes.h"
#include "device/record/device_info_record.h"
#include "dialogs/profiles/printer_profile_list.h"
#include "platform/handles.h"
#include "presets/custom_paper/custom_paper_store.h"
#include "presets/profiles/profile.h"

namespace vms::test {

// An empty map can mean that the key could not be opened, so a caller has to check the size before
// it picks a value.
PrinterValues ValuesOf(const TestPrinter& printer) {
    PrinterValues values;
    UniqueKey key;
    const std::wstring path =
        L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + printer.Name() + L"\\PrinterDriverData";
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS) return values;
    constexpr DWORD kLongestName = 256;
    constexpr size_t kLargestValue = 1 << 17;
    for (DWORD index = 0;; ++index) {
        std::wstring name(kLongestName, L'\0');
        Bytes data(kLargestValue);
        // Both sizes are in-out arguments that a call overwrites, so they are set anew for each
        // index.
        DWORD nameSize = kLongestName, type = 0, dataSize = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key.Get(), index, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS) {
            break;
        }
        // The returned length leaves out the terminator, so the map is keyed by the bare name.
        name.resize(nameSize);
        data.resize(dataSize);
        values[name] = {type, data};
    }
    return values;
}

FontSubstTable Substitutions(int count) {
    FontSubstTable table;
    for (int entry = 0; entry < count; ++entry) {
        table.push_back({L"Face " + std::to_wstring(entry), L"Substitute font " + std::to_wstring(entry),
                         static_cast<uint16_t>(entry)});
    }
    return table;
}

bool StoreBoxes(DriverContext& context, int count, const std::string& name) {
    std::vector<MailboxRow> rows;
    for (int box = 0; box < count; ++box) {
        rows.push_back({.number = static_cast<std::uint32_t>(box),
                        .name = name + std::to_string(box),
                        .nameState = 3,
                        .purpose = static_cast<std::uint8_t>(box % 2 ? wire::kProofPrintBox : 0)});
    }
    return Mailboxes(context.GetPrinterHandle()).ApplyBoxNames(rows);
}

bool StoreBrandMedia(DriverContext& context, int count, std::uint16_t weight) {
    std::vector<MediaRecord> media;
    for (int medium = 0; medium < count; ++medium) {
        // Brand ids start at 1 while the names count from 0: id 1 goes with "Brand medium 0".
        MediaRecord record{.brandId = static_cast<std::uint16_t>(medium + 1), .weight = weight};
        CopyText(record.name, "Brand medium " + std::to_string(medium));
        media.push_back(record);
    }
    return MediaLibrary(context).StoreMediaListToPrinter(std::move(media));
}

bool StoreColorProfiles(DriverContext& context, int count) {
    std::vector<ProfileRow> profiles;
    for (int profile = 0; profile < count; ++profile) {
        profiles.push_back({.name = "Added profile " + std::to_string(profile),
                            .profileClass = static_cast<std::uint8_t>(1 + profile % 2),
                            .format = wire::kIccFormat,
                            .kind = wire::kAdded});
    }
    return ApplyIccProfileList(context.GetPrinterHandle(), profiles);
}

bool StoreCustomPaperRows(DriverContext& context, int width) {
    CmCustomPaper papers(context);
    // Each row gets a width of its own: from 2000, the rows become 2000, 2001, 2002 and so on.
    for (CustomPaperRow& row : papers.Rows()) row.size.width = width++;
    return papers.SaveRows();
}

// A profile that is already in the list is applied as it was stored; the current settings are
// packed only into a new one. If packing or storing fails, nothing is applied.
bool ApplyPrinterProfile(DriverContext& context, const std::wstring& name, Permission permission) {
    UserData& user = *context.GetUserData();
    PrinterProfileList list(user);
    if (!list.FindItemByName(name)) {
        ProfileRecord record{{name, ProfileKind::PrinterWide, 3}, L"About " + name};
        if (!user.GetProfile()->PackSettings(*user.GetDevmode(), record) || !list.Store(name, std::move(record))) {
            return false;
        }
    }
    // Looked up again, because a profile that was just stored was not there at the first search.
    return list.Apply(list.FindItemByName(name), permission);
}

}  // namespace vms::test
