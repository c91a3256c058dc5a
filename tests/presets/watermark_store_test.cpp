#include <gmock/gmock.h>

#include "base/printer_data.h"
#include "core/description/device_description.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/mutator.h"
#include "support/presets/profile_bench.h"
#include "support/presets/watermark_bench.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

WatermarkRecord Named(std::wstring_view name, WatermarkOrigin origin = WatermarkOrigin::User) {
    WatermarkRecord record{.origin = origin, .text = L"Text"};
    CopyText(record.name, name);
    return record;
}

Bytes EarlierForm(const WatermarkRecord& record) {
    Bytes bytes(BytesOf(record).begin(), BytesOf(record).end());
    bytes.erase(bytes.begin() + 2, bytes.begin() + 4);
    return bytes;
}

TEST(WatermarkRecords, GoThroughTheSettingsUnchanged) {
    const struct {
        WatermarkDirection direction;
        std::int16_t angle;
        std::uint32_t frame;
        WatermarkPrintChoice choice;
        std::uint32_t flags;
        int storedAngle;
    } cases[] = {
        {WatermarkDirection::RisingDiagonal, 0, 0, WatermarkPrintChoice::Transparent, 0x493, 450},
        {WatermarkDirection::FallingDiagonal, 0, 1, WatermarkPrintChoice::Overprint, 0x52B, -450},
        {WatermarkDirection::Custom, 30, 3, WatermarkPrintChoice::Overprint, 0x66B, -3900},
        {WatermarkDirection::Custom, -180, 0, WatermarkPrintChoice::Overprint, 0x60B, -1800},
    };
    for (const auto& c : cases) {
        const WatermarkRecord record{
            .number = 9,
            .name = L"Mine",
            .text = L"Paid",
            .x = -50,
            .y = 7,
            .angle = c.angle,
            .angleMode = c.direction,
            .frame = Flags<WatermarkFrameBit>::FromRaw(c.frame),
            .printChoice = c.choice,
            .firstPageOnly = 1,
            .colour = RGB(1, 2, 3),
            .font = {
                .lfHeight = 40, .lfEscapement = -10 * c.angle, .lfWeight = 700, .lfItalic = 1, .lfFaceName = L"Face"}};
        WatermarkBlock block{.flags = Flags<WatermarkFlag>::FromRaw(0x7F9)};
        ApplyRecordToSettings(record, block);
        EXPECT_EQ(block.flags.Raw(), c.flags);
        EXPECT_EQ(block.angle, c.storedAngle);
        EXPECT_TRUE(AreSameInSettings(RecordFromSettings(block, FieldText(block.name)), record)) << c.flags;
    }
    // The job's own watermark has no name in the settings, whatever an earlier driver's record 0 calls itself.
    WatermarkBlock unnamed{};
    ApplyRecordToSettings(Named(L"(Aktuelles Wasserzeichen)"), unnamed);
    EXPECT_EQ(FieldText(unnamed.name), L"");
    EXPECT_EQ(FieldText(unnamed.text), L"Text");
}

TEST(WatermarkRecords, ContradictoryFlagsReadAsTheFirstOfEachKind) {
    using enum WatermarkFlag;
    const auto record =
        RecordFromSettings({.flags = {RisingDiagonal, CustomAngle, CircularFrame, Overprint, Transparent}}, {});
    EXPECT_EQ(record.angleMode, WatermarkDirection::RisingDiagonal);
    EXPECT_TRUE(record.frame.None());
    EXPECT_EQ(record.printChoice, WatermarkPrintChoice::Overprint);
}

TEST(WatermarkRecords, MutatedImagesAreRefusedOrTerminated) {
    WatermarkRecord full{};
    std::ranges::fill(WritableBytesOf(full), 'x');
    Mutator mutator(MutationSeed(20));
    for (int i = 0; i < Mutations(10000); ++i) {
        const Bytes image = mutator.Mutate(BytesOf(full));
        ASSERT_EQ(PresetsFromImages(image, 0xFFFFFFFF).size(), image.size() / 256);
        const auto record = FromStoredImage(image);
        ASSERT_EQ(record.has_value(), image.size() <= 256);
        if (!record) continue;
        ASSERT_EQ(record->name[32] | record->text[32] | record->font.lfFaceName[31], 0);
        WatermarkBlock block{};
        ApplyRecordToSettings(WithoutPresetCopies({&*record, 1}, {}, L" (changed)").at(0), block);
    }
}

class WatermarkStore : public testing::Test {
protected:
    PDLWaterMark& Store() { return *sheet.User().GetWaterMark(); }
    void Put(int number, ByteView image) {
        RegWriteJoinedKey(Store().UserKey(L"WaterMark"), std::to_wstring(number), REG_BINARY, image);
    }
    std::optional<Bytes> Stored(int number) {
        return RegQueryJoinedKey(Store().UserKey(L"WaterMark"), std::to_wstring(number));
    }
    std::vector<std::wstring> Names() { return StoredWatermarkNames(sheet.Context()); }

    TestPrinter printer;
    TestContext sheet{printer, kDocumentSheet, CreateWatermarks};
};

TEST_F(WatermarkStore, ListsThePresetsOfTheLanguageWithTheDefaultFirst) {
    ASSERT_EQ(Store().GetList().size(), 8U);
    EXPECT_EQ(Store().GetList()[0].Name(), FieldText(sheet.Settings().watermark.name));

    DeviceDescription description = DescriptionForModel(1017);
    description.identity.language = Language::Japanese;
    TestPrinter japanese(description);
    TestContext other(japanese, kDocumentSheet, CreateWatermarks);
    const PDLWaterMark& store = *other.User().GetWaterMark();
    ASSERT_EQ(store.GetPresetCount(), 6U);
    const WatermarkRecord& seal = store.GetList()[store.GetList().size() - 6];
    EXPECT_EQ(seal.frame, kCircleFrame);
    EXPECT_EQ(GetEscapement(seal), -3600);
}

TEST_F(WatermarkStore, TakesNoMoreConfiguredPresetsThanTheRecordHolds) {
    const WatermarkRecord presets[] = {Named(L"Ours"), Named(L"Theirs")};
    TestPrinter configured(SamplePrinter::Colour,
                           {.configuration = ConfigImage()
                                                 .Block(ConfigRecordId::Watermarks, BytesOfElements(presets))
                                                 .Number(ConfigRecordId::WatermarkCount, 5000)
                                                 .Build()});
    TestContext other(configured, kDocumentSheet, CreateWatermarks);
    const auto list = other.User().GetWaterMark()->GetList();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].Name(), L"Theirs");
    EXPECT_EQ(list[1].number, 2);
    EXPECT_EQ(list[1].origin, WatermarkOrigin::Preset);
}

TEST_F(WatermarkStore, DeletingOneClosesTheGap) {
    ASSERT_TRUE(AddWatermarks(Store(), {L"A", L"B", L"C"}));
    Store().BeginEdit();
    Store().DeleteRecord(9);
    EXPECT_THAT(Names(), ElementsAre(L"A", L"B", L"C"));
    ASSERT_TRUE(Store().CommitEdits());
    EXPECT_THAT(Names(), ElementsAre(L"A", L"C"));
    EXPECT_EQ(Store().GetList().back().number, 10);
    EXPECT_EQ(FromStoredImage(*Stored(2))->number, 2);
    EXPECT_FALSE(Stored(3));
}

TEST_F(WatermarkStore, AFailedCommitLeavesWhatWasStored) {
    ASSERT_TRUE(AddWatermarks(Store(), {L"A", L"B", L"C"}));
    for (int write = 0; write < 4; ++write) {
        Store().BeginEdit();
        Store().DeleteRecord(8);
        Store().AddRecord(Named(L""));
        Store().AddRecord(Named(L""));
        {
            const RefusedWrite refused(write);
            EXPECT_FALSE(Store().CommitEdits());
        }
        EXPECT_THAT(Names(), ElementsAre(L"A", L"B", L"C")) << write;
        EXPECT_EQ(Store().GetList().size(), 11U);
    }
}

TEST_F(WatermarkStore, AnUnchangedListDoesNotUndoAnotherSheet) {
    PDLWaterMark other(sheet.Context(), ContextKind::DocumentSheets);
    ASSERT_TRUE(AddWatermarks(other, {L"A"}));
    ASSERT_TRUE(AddWatermarks(Store(), {}));
    EXPECT_THAT(Names(), ElementsAre(L"A"));
}

TEST_F(WatermarkStore, HasRoomForFifty) {
    ASSERT_TRUE(AddWatermarks(Store(), std::vector<std::wstring>(49, L"A")));
    EXPECT_FALSE(Store().FindLimitReached());
    ASSERT_TRUE(AddWatermarks(Store(), {L"B"}));
    EXPECT_EQ(Store().FindLimitReached(), 50U);
    EXPECT_EQ(Names().size(), 50U);
}

TEST_F(WatermarkStore, RemembersTheUnnamedWatermarkWhileTheJobHasOne) {
    CopyText(sheet.Settings().watermark.name, L"");
    CopyText(sheet.Settings().watermark.text, L"From a profile");
    Store().ReloadList();
    EXPECT_EQ(Store().ListStamps().front().number, 0);

    CopyText(sheet.Settings().watermark.text, L"Since changed");
    EXPECT_EQ(PDLWaterMark(sheet.Context(), ContextKind::DocumentSheets).GetList()[0].Text(), L"From a profile");

    CopyText(sheet.Settings().watermark.name, L"COPY");
    Store().ReloadList();
    EXPECT_EQ(Store().GetList()[0].number, 1);
    EXPECT_FALSE(Stored(0));
}

TEST_F(WatermarkStore, MigrationKeepsAllButTheCopiesOfPresets) {
    WatermarkRecord changed = Store().GetList()[1];
    changed.x = 10;
    WatermarkRecord turned = Named(L"Mine");
    turned.angle = 30;
    const WatermarkRecord old[] = {Store().GetList()[0], changed, Named(L"Withdrawn", WatermarkOrigin::Preset), turned};
    for (const bool earlierForm : {true, false}) {
        for (int number = 0; const WatermarkRecord& record : old) {
            Put(++number, earlierForm ? ByteView(EarlierForm(record)) : BytesOf(record));
        }
        {
            const RefusedWrite refused(1);
            const PDLWaterMark interrupted(sheet.Context(), ContextKind::DocumentSheets);
        }
        EXPECT_THAT(Names(), ElementsAre(L"COPY (changed)", L"Withdrawn", L"Mine"));
        EXPECT_EQ(FromStoredImage(*Stored(2))->origin, WatermarkOrigin::User);
        EXPECT_EQ(FromStoredImage(*Stored(3))->font.lfEscapement, -300);
        EXPECT_EQ(Stored(3)->size(), 256U);
        EXPECT_FALSE(Stored(4));
    }
}

TEST(WatermarkMigration, CutsALongNameToMakeRoomForItsSuffix) {
    const WatermarkRecord preset = Named(std::wstring(32, L'n'), WatermarkOrigin::Preset);
    WatermarkRecord changed = preset;
    changed.y = 1;
    EXPECT_EQ(WithoutPresetCopies({&changed, 1}, {&preset, 1}, L" (2)").at(0).Name(), std::wstring(28, L'n') + L" (2)");
}

TEST_F(WatermarkStore, TheDeviceSheetsRecordsLieInThePrintersDataUntilItCloses) {
    {
        TestContext device(printer, kDeviceSheet, CreateWatermarks);
        ASSERT_TRUE(AddWatermarks(*device.User().GetWaterMark(), {L"A", L"B"}));
        EXPECT_EQ(FromStoredImage(GetPrinterDataBinary(printer.Handle(), L"WaterMark-2").value())->Name(), L"B");
        EXPECT_FALSE(Stored(1));
    }
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"WaterMark-1"));
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"WaterMark-2"));
}

TEST_F(WatermarkStore, APseudoPrinterEditsThePresetsThemselves) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditWatermarks);
    TestContext editor(printer,
                       {.printer = pseudo.Handle(), .printerName = L"Pseudo", .mode = ContextMode::DocumentSheetInit});
    const auto open = [&] { return std::make_unique<PDLWaterMark>(editor.Context(), ContextKind::DocumentSheets); };
    ApplyRecordToSettings(Store().GetList()[0], editor.Settings().watermark);

    auto store = open();
    EXPECT_EQ(store->GetOrigin(store->GetList()[0]), WatermarkOrigin::User);
    store->BeginEdit();
    store->DeleteRecord(1);
    ASSERT_TRUE(store->CommitEdits());
    EXPECT_EQ(pseudo.Block().watermarkCount, 0U);
    EXPECT_TRUE(store->SavePresetListToPseudoPrinter());
    EXPECT_EQ(pseudo.Block().watermarksSize, 7U * 256);

    store = open();
    EXPECT_EQ(store->GetList()[1].Name(), L"DRAFT");
    ASSERT_TRUE(AddWatermarks(*store, std::vector<std::wstring>(13, L"A")));
    EXPECT_EQ(store->FindLimitReached(), 20U);

    // "Defaults" changes only the list being edited, so that Cancel keeps the presets.
    const size_t kept = open()->GetList().size();
    {
        const auto cancelled = open();
        cancelled->BeginEdit();
        cancelled->ResetPresetList();
    }
    EXPECT_EQ(open()->GetList().size(), kept);

    store->ResetPresetList();
    EXPECT_EQ(store->GetEditList().size(), 8U);
    store->GetEditList()[0].colour = 0;
    ASSERT_TRUE(store->CommitEdits());
    EXPECT_FALSE(store->SavePresetListToPseudoPrinter()) << "the job's watermark is no preset any more";
    EXPECT_EQ(pseudo.Block().watermarkCount, 8U);
}

}  // namespace
}  // namespace vms::test
