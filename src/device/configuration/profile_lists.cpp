#include "device/configuration/profile_lists.h"

#include "base/byte_writer.h"
#include "base/flags.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "device/stores/profile_names.h"
#include "psmodel/profiles/color_profile_names.h"

namespace vms {
namespace {

// The size says how much of the list a reader takes, so the two are kept as one.
bool StoreIccProfileList(HANDLE printer, ByteView list, DWORD size) {
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    undo.Remember(kIccProfileValue);
    undo.Remember(kIccProfileSizeValue);
    if (!SpoolSetPrinterDataBinary(printer, kIccProfileValue, list) ||
        !SpoolSetPrinterDataDword(printer, kIccProfileSizeValue, size)) {
        return false;
    }
    undo.Keep();
    return true;
}

}  // namespace

bool ApplyIccProfileList(HANDLE printer, std::span<const ProfileRow> profiles) {
    // No list is stored as a count of none, and a size of nothing.
    if (profiles.empty()) return StoreIccProfileList(printer, BytesOf(DWORD{0}), 0);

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
    return StoreIccProfileList(printer, value.View(), static_cast<DWORD>(value.Size()));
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
