#include "device/stores/profile_names.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr wchar_t kProfileNamesValue[] = L"DLProfileName";
constexpr std::size_t kMaxProfiles = 100;
constexpr std::int16_t kHighestId = 32766;

struct BuiltInProfile {
    std::int16_t id;
    std::wstring_view name;
};

constexpr BuiltInProfile kBuiltInProfiles[] = {
    {-1, L"Vemra sRGB Version 1"},         {-5, L"Vemra sRGB Version 2"},         {-2, L"Vemra HDTV Monitor Gamma 1.5"},
    {-3, L"Vemra HDTV Monitor Gamma 1.8"}, {-4, L"Vemra HDTV Monitor Gamma 2.4"},
};

}  // namespace

std::vector<DownloadedProfileName> LoadDownloadedProfileNames(HANDLE printer) {
    const Bytes value = SpoolGetPrinterDataBinary(printer, kProfileNamesValue).value_or(Bytes());
    std::vector<DownloadedProfileName> rows(value.size() / sizeof(DownloadedProfileName));
    ByteReader reader(value);
    for (DownloadedProfileName& row : rows) reader.Read(row);
    return rows;
}

bool SaveDownloadedProfileNames(HANDLE printer, std::span<const DownloadedProfileName> rows) {
    if (!rows.empty()) return SpoolSetPrinterDataBinary(printer, kProfileNamesValue, BytesOfElements(rows));
    const DWORD error = SpoolDeletePrinterData(printer, kProfileNamesValue);
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

std::vector<DownloadedProfileName> MergeDownloadedProfileNames(std::span<const DownloadedProfileName> stored,
                                                               std::span<const std::wstring> names) {
    names = names.first(std::min(names.size(), kMaxProfiles));
    std::vector<DownloadedProfileName> rows;
    std::int16_t highest = 0;
    for (const DownloadedProfileName& row : stored) {
        highest = std::max(highest, row.id);
        if (row.name[0] && std::ranges::count(names, FieldText(row.name)) != 0) rows.push_back(row);
    }
    const std::vector<DownloadedProfileName> kept = rows;
    for (const std::wstring& name : names) {
        const bool known = std::ranges::any_of(kept, [&](const auto& row) { return FieldText(row.name) == name; });
        if (known || highest >= kHighestId) continue;
        rows.push_back({.id = ++highest});
        CopyText(rows.back().name, name);
    }
    rows.resize(std::min(rows.size(), kMaxProfiles));
    return rows;
}

std::wstring GetProfileNameById(HANDLE printer, std::int16_t id) {
    if (id <= 0) {
        const BuiltInProfile* profile = std::ranges::find(kBuiltInProfiles, id, &BuiltInProfile::id);
        return profile == std::end(kBuiltInProfiles) ? std::wstring() : std::wstring(profile->name);
    }
    for (const DownloadedProfileName& row : LoadDownloadedProfileNames(printer)) {
        if (row.id != id) continue;
        const std::wstring_view name = FieldText(row.name);
        return name.size() < std::size(row.name) ? std::wstring(name) : std::wstring();
    }
    return {};
}

}  // namespace vms
