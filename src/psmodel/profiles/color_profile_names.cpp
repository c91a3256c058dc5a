/*
 * Names the colour profile at a position in one of the profile lists. The built-in names come from
 * a constant table; a position beyond them is looked up among the profiles downloaded to the
 * printer, whose binary value is fetched, parsed into records and filtered by the row's class and
 * colour space. A value that is absent or too short for its rows yields no records, so the lookup
 * finds no name.
 */
#include "psmodel/profiles/color_profile_names.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "base/byte_reader.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "psmodel/features/model_features.h"
#include "psmodel/profiles/profile_name_tables.h"

namespace vms {
namespace {

struct ProfileListRow {
    ProfileList list;
    ProfileClass profileClass;
    ProfileColorSpace colorSpace;
    std::initializer_list<std::wstring_view> builtIn;
};

constexpr std::wstring_view kSrgb = ProfileNameOf(kSourceProfileNames, IDS_PROFILE_SRGB_30);
constexpr std::wstring_view kEarlySrgb = ProfileNameOf(kSourceProfileNames, IDS_PROFILE_SRGB_131);

constexpr ProfileListRow kProfileLists[] = {
    {ProfileList::RgbSource,
     ProfileClass::Source,
     ProfileColorSpace::Rgb,
     {kSrgb, L"Vemra HDTV gamma 1.5 Monitor", L"Vemra HDTV gamma 1.8 Monitor", L"Vemra HDTV gamma 2.4 Monitor",
      L"None"}},
    {ProfileList::Simulation,
     ProfileClass::Source,
     ProfileColorSpace::Cmyk,
     {L"JapanColor(Vemra)", L"U.S. Web Coated v1.00 (Vemra)", L"Euro Standard v1.00 (Vemra)", L"None"}},
    {ProfileList::RgbIlluminant,
     ProfileClass::Illuminant,
     ProfileColorSpace::Rgb,
     {L"D50+sRGB", L"D65+sRGB", L"D50+AdobeRGB", L"D65+AdobeRGB"}},
    {ProfileList::CmykIlluminant, ProfileClass::Illuminant, ProfileColorSpace::Cmyk, {L"D50+JapanColor"}},
};

}  // namespace

// The header's length depends on the pointer size of whoever wrote it, so the rows are counted from the end.
std::vector<DownloadedProfileRecord> ParseDownloadedProfiles(ByteView value) {
    ByteReader header(value);
    header.Read<decltype(DownloadedProfileHeader::version)>();
    const std::size_t count = header.Read<decltype(DownloadedProfileHeader::count)>();
    // The count has 16 bits and a record 132 bytes, so the product cannot overflow. Two records
    // need 264 bytes; in a value of 280 bytes they begin at offset 16.
    const std::size_t rowBytes = count * sizeof(DownloadedProfileRecord);
    if (rowBytes > header.Remaining()) return {};

    ByteReader rows(value.last(rowBytes));
    std::vector<DownloadedProfileRecord> records(count);
    for (DownloadedProfileRecord& record : records) rows.Read(record);
    return records;
}

Bytes ReadDownloadedProfileValue(HANDLE printer) {
    const DWORD size = SpoolGetPrinterDataDword(printer, kIccProfileSizeValue, 0);
    if (size == 0) return {};
    // A value beyond its announced size is being rewritten, or damaged.
    std::optional<Bytes> value = SpoolGetPrinterDataBinary(printer, kIccProfileValue);
    if (!value || value->size() > size) return {};
    return std::move(*value);
}

std::vector<DownloadedProfileRecord> ReadDownloadedProfiles(HANDLE printer) {
    return ParseDownloadedProfiles(ReadDownloadedProfileValue(printer));
}

std::optional<std::wstring> GetColorProfileName(ModelNumber model, HANDLE printer, ProfileList list, int position) {
    const ProfileListRow* row = std::ranges::find(kProfileLists, list, &ProfileListRow::list);
    // Positions count from 1, so 0 and negative ones are refused before the subtraction, which
    // would otherwise wrap to a huge index.
    if (row == std::end(kProfileLists) || position < 1) return std::nullopt;

    auto index = static_cast<std::size_t>(position - 1);
    if (index < row->builtIn.size()) {
        const std::wstring_view name = row->builtIn.begin()[index];
        // The name is compared by its text, and the early one takes the same position, so later
        // positions do not shift between models.
        return std::wstring(name == kSrgb && TestModelFeature(model, Feature::EarlySrgbProfile) ? kEarlySrgb : name);
    }
    // From here the index counts matching downloaded records only: RgbSource has five built-in
    // names, so position 7 becomes index 6, then 1, the second downloaded RGB source profile.
    index -= row->builtIn.size();
    for (const DownloadedProfileRecord& record : ReadDownloadedProfiles(printer)) {
        if (record.profileClass != row->profileClass || record.colorSpace != row->colorSpace) continue;
        if (index == 0) return AnsiToWideACP(FieldText(record.name));
        --index;
    }
    return std::nullopt;
}

}  // namespace vms
