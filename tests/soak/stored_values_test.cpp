// The printer's stored values damaged one at a time, as a failing disk, another program or an earlier driver leaves
// them: the driver reads what it can, keeps to its bounds, and still makes sound settings.
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/devmode/devmode_checks.h"
#include "device/configuration/mailboxes.h"
#include "presets/custom_paper/custom_paper_store.h"
#include "psmodel/media/brand_media_store.h"
#include "soak/printer_values.h"
#include "soak/soak.h"
#include "support/presets/profile_bench.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

// Reads the stored values back through the driver's own readers and checks what comes out. A
// reader may refuse a font table or a profile, so those are checked only when they are returned. A
// failed ASSERT leaves only this function, so a caller that loops has to ask HasFatalFailure
// itself.
void ExpectReadWithinBounds(const TestPrinter& printer) {
    if (const auto table = ReadPrinterFontSubstTable(printer.Handle())) {
        for (const FontSubstEntry& entry : *table) ASSERT_FALSE(entry.face.empty());
    }
    // The name's field of 66 bytes keeps its last byte for the terminator, even when damage took that away.
    constexpr size_t kLongestBoxName = 65;
    const Mailboxes boxes(printer.Handle());
    for (size_t box = 0; box < Mailboxes::kCapacity; ++box) ASSERT_LE(boxes.GetName(box).size(), kLongestBoxName);

    // Made anew in each call, so that it is set up while the damaged value is in place.
    ProfileBench sheet(printer);
    for (const MediaRecord& medium : BrandMediaStore(sheet.Context().Core()).ReadBrandMediaRecords()) {
        // A text as long as its field would leave no room for the terminator.
        ASSERT_LT(FieldText(medium.name).size(), medium.name.size());
    }
    for (const CustomPaperRow& row : CmCustomPaper(sheet.Context()).Rows()) ASSERT_TRUE(IsTerminated(row.name));
    for (const std::wstring& profile : sheet.AddedNames()) {
        ASSERT_LE(profile.size(), kMaxProfileNameLength);
        if (const auto settings = sheet.SettingsOf(profile)) EXPECT_TRUE(CheckPublicPart(settings->pub));
    }
    // Unlike a stored profile, the sheet's own settings may not be missing: they must be sound
    // whatever was damaged.
    EXPECT_TRUE(CheckPublicPart(sheet.Settings().pub));
    EXPECT_TRUE(CheckPrivateDevmode(sheet.Context().Core(), sheet.Settings()));
}

// Each round damages one value, reads everything, and puts the sound bytes back, so damage does
// not add up and a failure points to a single value.
TEST(MutatedPrinterData, IsReadWithinItsBoundsAndGivesSoundSettings) {
    const PrivateUserRegistry userRegistry;
    const TestPrinter printer;
    {
        // What the device sheet stores.
        ProfileBench sheet(printer, kDeviceSheet);
        ASSERT_TRUE(sheet.Profiles().AddProfile(sheet.Record(L"Shared", ProfileKind::PrinterWide)));
        ASSERT_TRUE(sheet.Context().GetCoreData() &&
                    sheet.Context().Core().SaveCoreData(*sheet.Context().GetCoreData()));
        ASSERT_TRUE(CmCustomPaper(sheet.Context()).SaveRows());
        ASSERT_TRUE(WritePrinterFontSubstTable(printer.Handle(), Substitutions(4)));
        ASSERT_TRUE(StoreBoxes(sheet.Context(), 5, "Box "));
        ASSERT_TRUE(StoreBrandMedia(sheet.Context(), 3, 80));
    }
    // Taken once the device sheet's bench is gone. The map is const, and each round restores its
    // value from it.
    const PrinterValues sound = ValuesOf(printer);
    std::string names;
    for (const auto& [name, value] : sound) names += " " + WideToAnsi(name, CP_UTF8);
    // Shows that the stores above reached the registry, and keeps the random pick below from an
    // empty map.
    ASSERT_GT(sound.size(), 10U) << names;
    // The undamaged values have to pass first, so that a later failure can be put down to the
    // damage.
    ExpectReadWithinBounds(printer);

    Mutator mutator(SoakSeed());
    const int rounds = SoakCount(1500, 60);
    for (int round = 0; round < rounds; ++round) {
        const auto& [name, value] = *std::next(sound.begin(), static_cast<ptrdiff_t>(mutator.Below(sound.size())));
        const auto& [type, bytes] = value;
        SCOPED_TRACE(WideToAnsi(name, CP_UTF8) + " damaged in round " + std::to_string(round));
        Bytes damaged = mutator.Mutate(bytes);
        ASSERT_EQ(SetPrinterDataW(printer.Handle(), const_cast<wchar_t*>(name.c_str()), type, damaged.data(),
                                  static_cast<DWORD>(damaged.size())),
                  ERROR_SUCCESS);
        ExpectReadWithinBounds(printer);
        // SetPrinterDataW takes a pointer to non-const bytes, hence the copy. The value is put
        // back before the check for failure, so it is restored even when the reading failed.
        Bytes original = bytes;
        SetPrinterDataW(printer.Handle(), const_cast<wchar_t*>(name.c_str()), type, original.data(),
                        static_cast<DWORD>(original.size()));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace vms::test
