#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/background/caller_items.h"
#include "items/background/document_items.h"
#include "items/background/rendering_items.h"
#include "items/background/table_items.h"
#include "items/band/band_items.h"
#include "items/paper_source/source_items.h"
#include "resources/common/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using enum SdkResult;

TEST(BackgroundSwitches, OwnExactlyTheirBit) {
    constexpr size_t kGeneral = offsetof(FullDevmode, job.generalFlags);
    constexpr size_t kPrint = offsetof(FullDevmode, job.printFlags);
    constexpr size_t kFinisher = offsetof(FullDevmode, finisher.flags);
    const struct {
        const OnOffItem& row;
        size_t word;
        int bit;
    } cases[] = {
        {CmSvOnOff_AutoColor, offsetof(FullDevmode, job.renderFlags), 14},
        {CmSvOnOff_OnEdit, offsetof(FullDevmode, quality.purpose), 7},
        {CmSvOnOff_PcStretch, kPrint, 2},
        {CmSvOnOff_PcBooklet, kPrint, 3},
        {CmSvOnOff_PcNup, kPrint, 4},
        {CmSvOnOff_PcCollate, kPrint, 5},
        {CmSvOnOff_PcBind, kPrint, 6},
        {CmSvOnOff_PcReverse, kPrint, 7},
        {CmSvOnOff_PosterReverse, kPrint, 10},
        {CmSvOnOff_DeviceBind, kPrint, 11},
        {CmSvOnOff_JobDivide, kPrint, 12},
        {CmSvOnOff_PcPaperSelection, kPrint, 13},
        {CmSvOnOff_PcAutoColor, kPrint, 14},
        {CmSvOnOff_PcStamp, kPrint, 15},
        {CmSvOnOff_PcPoster, kPrint, 16},
        {CmSvOnOff_PcCatalog, kPrint, 17},
        {CmSvOnOff_NupPattern1, kPrint, 18},
        {CmSvOnOff_AppBooklet, kPrint, 19},
        {CmSvOnOff_Mechanical, kFinisher, 11},
        {CmSvOnOff_MechanicalBin, kFinisher, 12},
        {CmSvOnOff_DocPropFoliamixer, kGeneral, 0},
        {CmSvOnOff_DocPropFoliamixerSW, kGeneral, 1},
        {CmSvOnOff_DocPropPresetPP, kGeneral, 2},
        {CmSvOnOff_DocPropPresetOnEdit, kGeneral, 3},
        {CmSvOnOff_DocPropPresetAdd, kGeneral, 6},
        {CmSvOnOff_DocPropFmixUIDisUnion, kGeneral, 8},
        {CmSvOnOff_DocPropFmixUIUnion, kGeneral, 9},
        {CmSvOnOff_DocPropFmixJobStore, kGeneral, 10},
        {CmSvOnOff_DocPropDontDisplayUI, kGeneral, 14},
        {CmSvOnOff_DocPropRepealLockButtonSetting, kGeneral, 16},
        {CmSvOnOff_DocPropJobCopies, kGeneral, 17},
        {CmSvOnOff_DocPropMultiBinder, kGeneral, 18},
        {CmSvOnOff_DocPropDespoolPrint, kGeneral, 19},
        {CmSvOnOff_kWIPPrint, kGeneral, 26},
    };
    ItemBench bench;
    for (const auto& [row, word, bit] : cases) {
        SCOPED_TRACE(row.key);
        auto& item = bench.Add(row);
        bench.Change(item, false);
        FullDevmode expected = bench.Settings();
        reinterpret_cast<std::uint8_t*>(&expected)[word + bit / 8] ^= static_cast<std::uint8_t>(1 << bit % 8);
        bench.Change(item, true);
        EXPECT_TRUE(SameBytes(bench.Settings(), expected));
    }

    std::uint32_t callersWord = 0x1;
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkIdOf(ItemId::PcStamp), &callersWord), Done);
    EXPECT_EQ(callersWord, 0x8001u);
}

TEST(BackgroundSettings, ThatSpanSeveralBits) {
    ItemBench bench;
    JobBlock& job = bench.Settings().job;
    job.renderFlags = RenderFlag::SpoolSwitch;
    job.generalFlags = Flags<GeneralFlag>::FromRaw(0x300005);
    bench.Add(CmSvOnOff_EMFSpool);
    const auto& spooling = bench.Add(CmSvMulti_DocPropSpoolSetting);

    EXPECT_EQ(bench.Get(SdkId::EmfSpool), 0u);
    EXPECT_EQ(bench.Set(SdkId::EmfSpool, 1), Done);
    EXPECT_EQ(job.renderFlags.Raw(), 0x18000u);
    EXPECT_EQ(CurrentKeyword(spooling), "AUTO");
    EXPECT_EQ(bench.Set(SdkId::DocPropSpoolSetting, 2), Done);
    EXPECT_EQ(job.generalFlags.Raw(), 0x100005u);
    EXPECT_EQ(bench.Set(SdkId::DocPropSpoolSetting, 4), NotSupported);
}

TEST(BackgroundChoices, KeepTheirRowForAValueThatHasNone) {
    const struct {
        const ChoiceItem& row;
        size_t field;
        std::uint8_t known;
        const char* keyword;
        std::uint8_t unknown;
        bool loadsUnknown;
    } cases[] = {
        {CmSvMulti_GrphBitsPixel, offsetof(FullDevmode, job.bitsPerPixel), 24, "BIT24", 16, false},
        {CmSvMulti_GrphSurfaceBitsPixel, offsetof(FullDevmode, job.surfaceBitsPerPixel), 8, "BIT8", 4, false},
        {CmSvMulti_GrphPixelDepth, offsetof(FullDevmode, quality.pixelDepth), 4, "DEPTH4", 3, true},
        {CmSvMulti_DevCategory, offsetof(FullDevmode, job.deviceLayout), 16, "LAYOUT_TWICE", 10, false},
    };
    for (const auto& [row, field, known, keyword, unknown, loadsUnknown] : cases) {
        SCOPED_TRACE(row.key);
        ItemBench bench;
        std::uint8_t& stored = reinterpret_cast<std::uint8_t*>(&bench.Settings())[field];
        stored = known;
        auto& item = bench.Add(row);
        EXPECT_EQ(CurrentKeyword(item), keyword);
        stored = unknown;
        EXPECT_EQ(item.LoadValue(bench.Settings()), loadsUnknown);
        EXPECT_EQ(CurrentKeyword(item), keyword);

        const CmSvChoice& first = item.Choices().front();
        ASSERT_TRUE(first.sdkValue);
        EXPECT_EQ(bench.Set(SdkIdOf(row.id), static_cast<std::uint32_t>(first.sdkValue.value_or(0))), Done);
        EXPECT_EQ(stored, first.value);
    }
}

TEST(CallerFacts, CanBeReadButNotWritten) {
    ItemBench bench;
    bench.User().SetPermission(Permission::SelectOnly);
    const auto& select = bench.Add(CmSvOnOff_PermitSelect2);
    bench.Add(CmSvOnOff_PermitEdit2);
    bench.Add(CmSvOnOff_AppInfoForceRaster);
    bench.Add(CmSvNumeric_SDKVersion);

    EXPECT_EQ(CurrentKeyword(bench.Add(CmSvMulti_Permission2)), "PROFILESELECT");
    EXPECT_EQ(CurrentKeyword(bench.Add(CmSvMulti_SheetType2)), "STANDARD");
    EXPECT_FALSE(bench.Add(CmSvString_loginname2).Text().empty());
    EXPECT_EQ(bench.Get(SdkIdOf(ItemId::PermitSelect)), 1u);
    EXPECT_EQ(bench.Get(SdkIdOf(ItemId::PermitEdit)), 0u);
    EXPECT_EQ(bench.Get(SdkIdOf(ItemId::AppInfoForceRaster)), 0u);
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::PermitSelect), 0), Refused);
    // They have no value of their own to go back to.
    EXPECT_EQ(bench.Reset(SdkIdOf(ItemId::PermitSelect)), NotSupported);
    EXPECT_TRUE(select.IsOn());
    EXPECT_EQ(bench.Set(SdkId::Version, 1), NotSupported);
    EXPECT_EQ(bench.Get(SdkId::Version), 0x30000u);
}

TEST(SettingForApps, HoldsARequestsValueUntilTheNextLoad) {
    ItemBench bench;
    const auto& item = bench.Add(CmSvMulti_SettingForApps);
    EXPECT_EQ(bench.Set(SdkId::SettingForApps, 5), Done);
    EXPECT_EQ(bench.Set(SdkId::SettingForApps, 7), NotSupported);
    EXPECT_EQ(CurrentKeyword(item), "uKAB");
    bench.Manager().ReloadChangedItems();
    EXPECT_EQ(CurrentKeyword(item), "NONE");
}

TEST(ComposerSwitch, FirstReportsWhatTheCallersDevmodeHad) {
    for (const auto mode : {CmSvConflict::Mode::Api, CmSvConflict::Mode::Pages}) {
        ItemBench bench({.rules = "DocProp$FoliamixerSW(ON) :- true.\n", .mode = mode});
        bench.Add(CmSvOnOff_DocPropFoliamixerSW);
        bench.Start();
        EXPECT_TRUE(bench.Settings().job.generalFlags.Has(GeneralFlag::FoliamixerSwitch));
        EXPECT_EQ(bench.Get(SdkId::FoliamixerSwitch), mode == CmSvConflict::Mode::Api ? 0u : 1u);
        EXPECT_EQ(bench.Get(SdkId::FoliamixerSwitch), 1u);
    }
}

TEST(ComposerLock, FollowsClicksAndIsClearedByARepeal) {
    ItemBench bench;
    Flags<CoreDataFlag>& flags = bench.User().GetCoreData()->header.flags;
    flags = CoreDataFlag::FetchedFromDevice;
    const auto& lock = bench.Add(CmSvCK_FoliamixerLock2);
    bench.Add(CmSvOnOff_DocPropRepealLockButtonSetting).available = false;
    ItemDialog dialog(bench);

    dialog.Control(IDC_FOLIAMIXER_LOCK).Click();
    EXPECT_EQ(flags.Raw(), 3u);
    EXPECT_EQ(bench.Set(SdkId::RepealLockButtonSetting, 0), Done);
    EXPECT_EQ(flags.Raw(), 3u);
    EXPECT_EQ(bench.Set(SdkId::RepealLockButtonSetting, 1), Done);
    EXPECT_EQ(flags.Raw(), 1u);
    // The click goes by the stored bit, although the box is still checked.
    dialog.Control(IDC_FOLIAMIXER_LOCK).Click();
    EXPECT_EQ(flags.Raw(), 3u);
    EXPECT_TRUE(lock.IsOn());
}

TEST(JobOperationRequests, ReadMoreThanTheySet) {
    static constexpr Choice kOperations[] = {{"PRINT", JobOperation::Print},
                                             {"PROOF", JobOperation::Proof},
                                             {"STORE", JobOperation::Store},
                                             {"SECURE", JobOperation::Secured},
                                             {"EDIT", JobOperation::Foliamixer}};
    ItemBench bench;
    auto& item =
        bench.Add(VariantOf<ComboItem>{CmSvCB_JobOperation2, [](ComboItem& row) { row.choices = kOperations; }});

    bench.Change(item, "SECURE");
    EXPECT_EQ(bench.Get(SdkId::JobOperation), 5u);
    EXPECT_EQ(bench.Get(SdkId::JobIsProof), 0u);
    bench.Change(item, "PROOF");
    EXPECT_EQ(bench.Get(SdkId::JobOperation), std::nullopt);
    EXPECT_EQ(bench.Get(SdkId::JobIsProof), 1u);

    for (const int value : {2, 3, 4, 5}) EXPECT_EQ(bench.Set(SdkId::JobOperation, value), NotSupported) << value;
    EXPECT_EQ(bench.Set(SdkId::JobIsProof, 0), NotSupported);
    EXPECT_EQ(bench.Set(SdkId::JobOperation, 1), Done);
    EXPECT_EQ(bench.Settings().job.operation, JobOperation::Foliamixer);

    item.Choices()[0].selectable = false;
    EXPECT_EQ(bench.Set(SdkId::JobOperation, 0), Refused);
    EXPECT_EQ(bench.Reset(SdkId::JobOperation), Done);
    item.Choices()[0].visible = false;
    EXPECT_EQ(bench.Reset(SdkId::JobOperation), Refused);
}

std::optional<CmSvTypedValue> SecondKey(const CmSvMulti& item, std::string_view keyword, std::string_view name) {
    return item.FindSecondKey(name)->get(item, *item.FindKeyword(keyword));
}

TEST(FormTable, AnswersForThePrintersPapers) {
    static constexpr Choice kPapers[] = {{"A4", PaperId::A4}, {"QUARTO", PaperId::Quarto}};
    ItemBench bench;
    for (PaperListRow& paper : bench.Context().Core().GetPaperList()) paper.flags = PaperRowFlag::Duplex;
    auto& table =
        bench.Add(VariantOf<ChoiceItem>{CmSvMulti_FormTable2, [](ChoiceItem& row) { row.choices = kPapers; }});

    EXPECT_THAT(SecondKey(table, "A4", "Duplex"), HasNumber(1));
    EXPECT_THAT(SecondKey(table, "A4", "Staple"), HasNumber(0));
    EXPECT_FALSE(SecondKey(table, "QUARTO", "Duplex"));
    EXPECT_TRUE(bench.Act(table, {"CHECK_PAGE_SIZE", "USER301"}));
    EXPECT_FALSE(bench.Act(table, {"CHECK_OUTPUTPAPER_SIZE", "A4"}));
    EXPECT_FALSE(bench.Act(table, {"CHECK_PAGE_SIZE", "USER301", "X"}));
}

TEST(PaperSourceTable, AnswersWhatABinHoldsAfterEveryRebuild) {
    ItemBench bench;
    const std::span<BinListRow> bins = bench.Context().Core().GetBinList();
    ASSERT_GE(bins.size(), 2u);
    auto& table = bench.Add(CmSvMulti_PaperSourceTable2);
    bins[0].name[0] = L'\0';
    bins[1] = {.name = L"Deck",
               .binId = BinId{999},
               .feedDirection = 3,
               .mediaType = MediaType::GlossyPaper,
               .paperName = "Glossy",
               .paperLevel = 25,
               .automatic = 1};
    bench.Manager().ReinitializeAll();

    EXPECT_EQ(Keywords(table).front(), "UNDEFINED999");
    EXPECT_THAT(SecondKey(table, "UNDEFINED999", "PaperOrient"), HasText("LANDSCAPE"));
    EXPECT_THAT(SecondKey(table, "UNDEFINED999", "MediaType"), HasText("GLOSSYPAPER"));
    EXPECT_THAT(SecondKey(table, "UNDEFINED999", "TrayName"), HasText("Glossy"));
    EXPECT_THAT(SecondKey(table, "UNDEFINED999", "PaperRemain"), HasNumber(25));
    EXPECT_THAT(SecondKey(table, "UNDEFINED999", "Ftadel"), HasNumber(1));
    bins[1].feedDirection = 5;
    bins[1].mediaType = MediaType{18};
    EXPECT_FALSE(SecondKey(table, "UNDEFINED999", "PaperOrient"));
    EXPECT_FALSE(SecondKey(table, "UNDEFINED999", "MediaType"));
}

TEST(PaperSourceTable, ListsTheFirstHundredBinsWhileTheSourceListsHoldAll) {
    constexpr int kBins = 120;
    ItemBench bench({.describe = [](DeviceDescription& description) {
        description.features.bins.clear();
        for (int i = 0; i < kBins; ++i) {
            description.features.bins.push_back({.name = L"Deck " + std::to_wstring(i), .id = BinId::Cassette1});
        }
    }});
    const auto& table = bench.Add(CmSvMulti_PaperSourceTable2);
    const auto& source = bench.Add(CmSvCB_OtherPage);
    EXPECT_EQ(table.Choices().size(), 100u);
    EXPECT_EQ(table.Choices().back().text, L"Deck 99");
    EXPECT_GE(source.Choices().size(), size_t{kBins});
    EXPECT_TRUE(source.FindChoice([](const CmSvChoice& choice) { return choice.text == L"Deck 119"; }));
}

}  // namespace
}  // namespace vms::test
