/*
 * Imposes a printer-wide profile on a user's DEVMODE when the printer's data do not permit a free
 * choice. ApplySelectionPermission has the profile looked up in the printer's data or the
 * configuration file, converts its packed bytes to the full form and merges it into the user's
 * DEVMODE. The user's own choices are copied into the profile before the merge, so that the merge
 * brings them back instead of the profile's values.
 */
#include "core/devmode/fixed_favourite.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "core/devmode/incoming_conversion.h"
#include "core/instance/core_instance.h"
#include "core/spooler/stored_values.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// One less than the array holds, which leaves room for the terminating null.
constexpr size_t kMaxNameLength = std::size(ProfileBlock{}.name) - 1;

// A profile record is a header with the name, then a packed DEVMODE.
constexpr size_t kRecordHeaderSize = 584;
constexpr size_t kRecordNameOffset = 2;

struct Favourite {
    std::wstring name;
    Bytes devmode;
};

std::optional<Favourite> ReadStoredFavourite(CoreInstance& core, const std::wstring& name) {
    if (core.GetInfoTextA().empty()) return std::nullopt;
    const HANDLE printer = core.GetPrinterHandle();
    const auto size = SpoolFindPrinterDataDword(printer, (L"SIZE-" + name).c_str());
    // The size comes from stored data, so it is bounded before a buffer of that size is allocated.
    // It must also exceed the header, or no DEVMODE would be left behind it.
    if (!size || *size <= kRecordHeaderSize || *size / kProfileChunkSize >= kMaxPrinterDataChunks) return std::nullopt;

    Bytes record(*size);
    // A record of 2000 bytes, for example, lies in three values numbered 01 to 03 with 768, 768
    // and 464 bytes. Each part must have exactly the expected length: a short one would leave a
    // gap of zeros, a long one would be copied past the end of the record.
    for (size_t start = 0; start < record.size(); start += kProfileChunkSize) {
        const std::wstring partName = FormatText(L"DATA-%s%02u", name.c_str(), unsigned(start / kProfileChunkSize + 1));
        const auto part = SpoolGetPrinterDataBinary(printer, partName.c_str());
        if (!part || part->size() != std::min(kProfileChunkSize, record.size() - start)) return std::nullopt;
        std::ranges::copy(*part, record.data() + start);
    }
    return Favourite{name, Bytes(record.begin() + kRecordHeaderSize, record.end())};
}

std::optional<Favourite> ReadConfiguredFavourite(CoreInstance& core) {
    const ConfigRecordFile* records = core.GetConfigRecords();
    if (!records || !records->HasRecord(ConfigRecordId::CurrentProfileName)) return std::nullopt;
    const uint32_t count = records->ReadNumber(ConfigRecordId::ProfileCount).value_or(0);
    const std::wstring name = records->ReadText(ConfigRecordId::CurrentProfileName);

    ByteReader entries(records->GetRecord(ConfigRecordId::Profiles));
    // The entries lie back to back, each a header and a DEVMODE of this printer's packed size. The
    // reader is checked before the name is compared, so a count that promises more entries than
    // there are ends the search without a match.
    for (uint32_t i = 0; i < count; ++i) {
        const ByteView header = entries.ReadBytes(kRecordHeaderSize);
        const ByteView devmode = entries.ReadBytes(core.GetPackedDevmodeSize());
        if (!entries.Ok()) break;
        if (TextFromBytes(header.subspan(kRecordNameOffset)) == name) {
            return Favourite{name, Bytes(devmode.begin(), devmode.end())};
        }
    }
    return std::nullopt;
}

std::optional<Favourite> FindFavourite(CoreInstance& core) {
    const auto name = SpoolGetPrinterDataString(core.GetPrinterHandle(), kCurrentProfileName, kMaxNameLength,
                                                PseudoSlot::CurrentProfileName);
    // A name in the printer's data settles the matter: if its record is missing or damaged, the
    // configuration file is not asked. Only without such a name does the configured profile come
    // next, and after it the stored one named by the info text.
    if (name) return ReadStoredFavourite(core, *name);
    auto configured = ReadConfiguredFavourite(core);
    return configured ? std::move(configured) : ReadStoredFavourite(core, std::wstring(core.GetInfoTextA()));
}

void KeepUserChoices(const FullDevmode& user, FullDevmode& fixed) {
    const Flags<GeneralFlag> userFlags = user.job.generalFlags;
    Flags<GeneralFlag>& flags = fixed.job.generalFlags;
    // The step below can only add flags, so a switch that the profile brings along has to be
    // cleared beforehand.
    if (userFlags.Has(GeneralFlag::Foliamixer)) flags.Clear(GeneralFlag::FoliamixerSwitch);
    flags |= userFlags & (kFoliamixerFlags | Flags{GeneralFlag::LayoutNotUnited, GeneralFlag::LayoutUnited,
                                                   GeneralFlag::FoliamixerJobStore});
    flags.CopyFrom(userFlags, kJobGeneralFlags | GeneralFlag::UseDataName);
    fixed.job.operation = user.job.operation;
    fixed.mailbox = user.mailbox;

    fixed.pub.dmPaperSize = user.pub.dmPaperSize;
    // A custom paper is defined by its dimensions, so they go with the number. For other papers
    // the profile's dimensions stay.
    if (user.pub.dmPaperSize == DMPAPER_USER) {
        fixed.pub.dmPaperWidth = user.pub.dmPaperWidth;
        fixed.pub.dmPaperLength = user.pub.dmPaperLength;
    }
    fixed.pub.dmPrintQuality = user.pub.dmPrintQuality;
    fixed.pub.dmCopies = user.pub.dmCopies;
    fixed.pub.dmOrientation = user.pub.dmOrientation;
    fixed.pub.dmDefaultSource = user.pub.dmDefaultSource;
    fixed.pub.dmDuplex = user.pub.dmDuplex;
}

}  // namespace

bool ApplySelectionPermission(CoreInstance& core, FullDevmode& devmode) {
    if (SpoolGetPrinterDataDword(core.GetPrinterHandle(), kPermitSelect, TRUE, PseudoSlot::PermitSelect)) return true;
    const auto favourite = FindFavourite(core);
    if (!favourite) return true;

    // Classified separately because the conversion alone would also accept ANSI and older forms
    // and DEVMODEs of another device, none of which may be imposed here.
    const DevmodeClass found = ClassifyDevmode(core, favourite->devmode);
    const auto fixed = std::make_unique<FullDevmode>();
    if (!found.IsOwnPacked() || !found.IsWide() || !ConvertIncomingDevmode(core, favourite->devmode, *fixed))
        return true;

    KeepUserChoices(devmode, *fixed);
    // Whatever name the stored DEVMODE carried gives way to the one under which the profile was
    // found.
    CopyText(fixed->profile.name, favourite->name);
    return core.MergeDevmode(*fixed, devmode, MergeMode::FixedProfile);
}

}  // namespace vms
