#include "device/configuration/profile_lists.h"

#include "base/byte_writer.h"
#include "base/flags.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "device/stores/profile_names.h"
#include "psmodel/profiles/color_profile_names.h"

namespace vms {

bool ApplyIccProfileList(HANDLE printer, std::span<const ProfileRow> profiles) {
    if (profiles.empty()) {
        return SpoolSetPrinterDataDword(printer, kIccProfileSizeValue, 0) &&
               SpoolSetPrinterDataBinary(printer, kIccProfileValue, BytesOf(DWORD{0}));
    }

    std::vector<DownloadedProfileRecord> rows;
    for (const ProfileRow& profile : profiles) {
        if (profile.format != wire::kIccFormat || profile.kind == wire::kBuiltIn) continue;
        rows.push_back({.profileClass = ProfileClass{profile.profileClass},
                        .colorSpace = ProfileColorSpace{profile.colorSpace},
                        .deviceCodes = {profile.format, profile.kind}});
        CopyText(rows.back().name, profile.name);
    }
    ByteWriter value;
    value.Write(DownloadedProfileHeader{.count = static_cast<std::uint16_t>(rows.size())});
    value.WriteBytes(BytesOfElements(rows));
    return SpoolSetPrinterDataBinary(printer, kIccProfileValue, value.View()) &&
           SpoolSetPrinterDataDword(printer, kIccProfileSizeValue, static_cast<DWORD>(value.Size()));
}

bool ApplyDownloadedProfileNames(HANDLE printer, std::span<const ProfileRow> profiles) {
    std::vector<std::wstring> names;
    for (const ProfileRow& profile : profiles) {
        // A profile without flags serves every language; bit 0 stands for those that number their profiles.
        const std::uint32_t flags = profile.flags.words[0];
        if (profile.profileClass == ToRaw(ProfileClass::Source) &&
            profile.colorSpace == ToRaw(ProfileColorSpace::Rgb) && profile.format == wire::kIccFormat &&
            profile.kind == wire::kAdded && (flags == 0 || (flags & 1) != 0)) {
            names.push_back(AnsiToWideACP(profile.name));
        }
    }
    const std::vector<DownloadedProfileName> stored = LoadDownloadedProfileNames(printer);
    if (stored.empty() && names.empty()) return true;
    return SaveDownloadedProfileNames(printer, MergeDownloadedProfileNames(stored, names));
}

}  // namespace vms
