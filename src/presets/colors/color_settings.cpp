/*
 * Builds the three lists that a printer's colour settings offer: source profiles from the colour
 * folder, matching methods, and profiles for matching on the device. Each getter fills its
 * optional on the first call and afterwards answers a view of the same vector. The folder scan
 * goes through the colour-profile module, which hands out an enumerator and then one open profile
 * at a time, and scope guards give both back on every path. The other two lists follow from the
 * model's features, and the last one also from what is stored for the printer.
 */
#include "presets/colors/color_settings.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/path.h"
#include "base/text.h"
#include "context/color_libraries.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/spooler/pseudo_printer.h"
#include "psmodel/features/model_features.h"
#include "resources/color_adjustment/ids.h"
#include "resources/postscript/ids.h"

namespace vms {
namespace {

// The four-character signatures of the ICC format.
constexpr std::uint32_t kScannerClass = 0x73636E72;    // scnr
constexpr std::uint32_t kMonitorClass = 0x6D6E7472;    // mntr
constexpr std::uint32_t kDescriptionTag = 0x64657363;  // desc
// The class follows three four-byte fields of the ICC header: size, preferred module and version.
constexpr size_t kDeviceClassOffset = 12;

constexpr std::uint32_t kMaxDescriptionLength = 63;

// The built-in profiles have the ids between these. A model has one of the two, which are versions of sRGB.
constexpr std::int16_t kLaterSrgbId = -5;
constexpr std::int16_t kEarlySrgbId = -1;

bool DescribesSource(const ColorProfileLibrary& library, KlrProfile* profile) {
    IccHeader header{};
    if (library.getProfileInfo(profile, &header) != KlrStatus::Ok) return false;
    ByteReader reader(header);
    // ICC numbers are big-endian, so the signature is read in that order and not as a native
    // integer.
    reader.Seek(kDeviceClassOffset);
    return IsOneOf(reader.ReadBigEndian<std::uint32_t>(), {kScannerClass, kMonitorClass});
}

std::wstring ReadDescription(const ColorProfileLibrary& library, KlrProfile* profile) {
    std::uint32_t length = 0;
    std::uint32_t type = 0;
    if (library.getTagText(profile, kDescriptionTag, 1, &length, &type, nullptr) != KlrStatus::Ok) return {};
    // The first call passes no buffer and only learns the length. A description of 100 characters
    // is cut to 63 here, which leaves the last of the 64 zeroed bytes as terminator. If the second
    // call writes nothing, the text is empty.
    length = std::min(length, kMaxDescriptionLength);
    char text[kMaxDescriptionLength + 1] = {};
    library.getTagText(profile, kDescriptionTag, 1, &length, &type, text);
    return AnsiToWideACP(FieldText(text));
}

std::string StoredFileName(std::string_view path) {
    const std::wstring longPath = AnsiToWideACP(path);
    wchar_t shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(longPath.c_str(), shortPath, MAX_PATH);
    // GetShortPathNameW answers 0 on failure and the needed size when the buffer is too small.
    // Both cases fall back to the name in the long path.
    const std::wstring_view name = FileNameOf(length > 0 && length < MAX_PATH ? FieldText(shortPath) : longPath);
    // Settings name the system's sRGB profile this way, also where the file system makes no short names.
    if (EqualsIgnoringCase(name, L"sRGB Color Space Profile.icm")) return "\\SRGBCO~1.ICM";
    return '\\' + WideToAnsiACP(name);
}

std::optional<IcmProfileEntry> ReadSourceProfile(const ColorProfileLibrary& library,
                                                 const KlrProfileDescriptor& descriptor) {
    KlrProfile* profile = nullptr;
    if (library.openProfile(&descriptor, &profile, kKlrOpenForReading) != KlrStatus::Ok) return std::nullopt;
    // The guard is set only once the profile is open, and it also closes a profile that the class
    // test then rejects.
    const ScopeExit close([&] { library.closeProfile(profile); });
    if (!DescribesSource(library, profile)) return std::nullopt;
    return IcmProfileEntry{ReadDescription(library, profile), StoredFileName(FieldText(descriptor.path))};
}

}  // namespace

std::span<const IcmProfileEntry> ColorSettings::GetIcmProfiles() {
    // The optional tells a list that was not built from one that came out empty, so an empty
    // result is not built again. The vector is not replaced later, which keeps the answered span
    // valid as long as this object lives.
    if (!icmProfiles_) icmProfiles_ = BuildIcmProfileList();
    return *icmProfiles_;
}

std::span<const MatchingChoice> ColorSettings::GetMatchingChoices() {
    if (!matchingChoices_) matchingChoices_ = BuildMatchingChoices();
    return *matchingChoices_;
}

std::span<const DownloadedProfileName> ColorSettings::GetDownloadedProfiles() {
    if (!downloadedProfiles_) downloadedProfiles_ = BuildDownloadedProfileList();
    return *downloadedProfiles_;
}

std::string ColorSettings::GetColorFolder(const ColorProfileLibrary& library) const {
    if (IsPseudoPrinter(context_.GetPrinterHandle())) {
        const std::wstring& folder = context_.Core().GetDriverDirectory();
        // An empty directory must stay empty: a lone backslash would get past the caller's test
        // for a missing folder.
        return folder.empty() ? std::string() : WideToAnsiACP(folder) + '\\';
    }
    char folder[256] = {};
    return library.getSysProfilePath(folder, sizeof folder) > 0 ? std::string(FieldText(folder)) : std::string();
}

std::vector<IcmProfileEntry> ColorSettings::BuildIcmProfileList() const {
    const auto library = ColorProfileLibrary::Load(context_);
    if (!library) return {};
    const std::string folder = GetColorFolder(*library);
    KlrEnumerator* enumerator = nullptr;
    if (folder.empty() || library->getProfileEnumerator(&enumerator, folder.c_str()) != KlrStatus::Ok) return {};
    const ScopeExit dispose([&] { library->disposeProfileEnumerator(enumerator); });

    std::uint32_t count = 0;
    // Without a descriptor to fill, the call reports the number of profiles through its second
    // argument, where the calls in the loop pass an index.
    library->getProfileDescriptor(enumerator, &count, nullptr);
    std::vector<IcmProfileEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Indices start at 1, so a count of 3 asks for 1, 2 and 3. The call takes a pointer, and a
        // separate variable keeps the loop counter out of its reach. A profile that fails is
        // skipped and the rest are still listed.
        std::uint32_t index = i + 1;
        KlrProfileDescriptor descriptor{};
        if (library->getProfileDescriptor(enumerator, &index, &descriptor) != KlrStatus::Ok) continue;
        if (auto entry = ReadSourceProfile(*library, descriptor)) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<MatchingChoice> ColorSettings::BuildMatchingChoices() const {
    const DeviceDescription* device = context_.GetDeviceDescription();
    const bool photo = TestModelFeature(context_.GetModelNumber(), Feature::VividPhoto);

    std::vector<MatchingChoice> choices = {{IDS_MATCHING_PERCEPTUAL_MONITOR, MatchingIntent::Perceptual}};
    if (photo) choices.push_back({IDS_MATCHING_PERCEPTUAL_PHOTO, MatchingIntent::Photo});
    choices.push_back({IDS_MATCHING_COLORIMETRIC, MatchingIntent::Colorimetric});
    choices.push_back({IDS_MATCHING_SATURATION, MatchingIntent::Saturation});
    // Without a device description the absolute method is left out, as for a device without
    // colour. A colour model with VividPhoto but not BasicPurposes gets all six choices, with
    // Vivid last.
    if (device && device->IsColor()) choices.push_back({IDS_MATCHING_ABSOLUTE, MatchingIntent::AbsoluteColorimetric});
    if (photo && !TestModelFeature(context_.GetModelNumber(), Feature::BasicPurposes)) {
        choices.push_back({IDS_MATCHING_VIVID, MatchingIntent::Vivid});
    }
    return choices;
}

std::vector<DownloadedProfileName> ColorSettings::BuildDownloadedProfileList() const {
    if (!TestModelFeature(context_.GetModelNumber(), Feature::DeviceColorMatching)) return {};
    HANDLE printer = context_.GetPrinterHandle();
    std::vector<DownloadedProfileName> profiles = LoadDownloadedProfileNames(printer);
    // The last character of each loaded name is overwritten with a terminator, so that reading a
    // name that fills its field stops inside it.
    for (DownloadedProfileName& profile : profiles) profile.name[std::size(profile.name) - 1] = L'\0';

    const bool early = TestModelFeature(context_.GetModelNumber(), Feature::EarlySrgbProfile);
    for (std::int16_t id = kLaterSrgbId; id <= kEarlySrgbId; ++id) {
        // Passes over the sRGB version that the model lacks: an early model tries -4 to -1,
        // another one -5 to -2. Ids without a name add nothing.
        if (id == (early ? kLaterSrgbId : kEarlySrgbId)) continue;
        if (const std::wstring name = GetProfileNameById(printer, id); !name.empty()) {
            CopyText(profiles.emplace_back(DownloadedProfileName{.id = id}).name, name);
        }
    }
    return profiles;
}

}  // namespace vms
