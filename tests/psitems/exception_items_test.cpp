/*
 * Checks the items that edit an exception record instead of the job. The editor holds two records:
 * the pages write to current, while the detail dialogs work on subDialog, which OK copies over and
 * Cancel restores. Most tests change whole groups at once and compare records byte by byte, so an
 * unexpected write shows up as an offset. The rest cover how stored positions, bits and levels are
 * turned into choices and texts, and how the items and the summary follow the job.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "context/exception_texts.h"
#include "psitems/build_groups.h"
#include "psitems/exceptions/exception_page_items.h"
#include "psmodel/exceptions/exception_editor.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "support/items/item_dialog.h"
#include "support/psitems/downloaded_profiles.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

constexpr GroupId kPages[] = {GroupId::ExceptionPage, GroupId::ExceptionQuality, GroupId::ExceptionColor};
constexpr GroupId kDetails[] = {GroupId::ExceptionFinishingAdvanced, GroupId::ExceptionColorDetails,
                                GroupId::ExceptionHalftoneCustom};

/// The offsets of the bytes that differ.
std::set<size_t> Differences(const ExceptionRecord& a, const ExceptionRecord& b) {
    std::set<size_t> offsets;
    // Works on raw bytes, so a field wider than one byte can add several offsets, or fewer than
    // its size when some of its bytes agree.
    for (size_t i = 0; i < sizeof a; ++i) {
        if (BytesOf(a)[i] != BytesOf(b)[i]) offsets.insert(i);
    }
    return offsets;
}

class ExceptionItems : public testing::Test {
protected:
    ExceptionItems() {
        const DownloadedProfileRecord profiles[] = {
            {"Camera", ProfileClass::Source, ProfileColorSpace::Rgb},
            {"Press", ProfileClass::Source, ProfileColorSpace::Cmyk},
            {"Daylight", ProfileClass::Illuminant, ProfileColorSpace::Rgb},
            {"Booth", ProfileClass::Illuminant, ProfileColorSpace::Cmyk},
        };
        // The profiles and the editor are put in place before CreateItemManager builds the items.
        // The downloaded names can then appear in the lists, and Editor(), which does not test for
        // null, has an object to return.
        DownloadProfiles(bench_.User(), ProfileValue(profiles));
        bench_.User().Members().exception = std::make_unique<S3Exception>();
        CreateItemManager(bench_.User());
    }

    S3Exception& Editor() { return *bench_.User().GetException(); }
    // The result of Find is dereferenced unchecked, so the id must belong to a list that the
    // manager holds.
    CmSvMulti& List(ItemId id) { return *bench_.Manager().Find<CmSvMulti>(id); }

    /// Gives every list of the group its last choice and every number its maximum.
    void ChangeEverything(GroupId group) {
        for (const auto& [id, item] : bench_.Manager().FindGroup(group)->Items()) {
            if (auto* digit = dynamic_cast<CmSvDigit*>(item)) bench_.Change(*digit, digit->range.maximum);
            auto* list = dynamic_cast<CmSvMulti*>(item);
            if (!list) continue;
            // The first choice stands for the job's own value. Taking the last one therefore moves
            // the list away from it, provided that there is more than one choice.
            EXPECT_EQ(list->Choices().front().keyword, "SAMEJOB") << list->Key();
            list->Select(&list->Choices().back());
            bench_.Manager().ApplyChange(*list);
            EXPECT_TRUE(list->MatchesSource(CmSvSource::Settings)) << list->Key();
        }
    }

    ItemBench bench_{{.sample = SamplePrinter::ColourProduction}};
};

TEST_F(ExceptionItems, ChangeTheirRecordAndNoSettingOfTheJob) {
    const FullDevmode before = bench_.Settings();
    for (const GroupId page : kPages) ChangeEverything(page);
    // These offsets must have changed; others may have as well, since the matcher asks for a
    // superset.
    EXPECT_THAT(Differences(Editor().current, kDefaultExceptionRecord),
                testing::IsSupersetOf({10, 14, 18, 28, 29, 30, 32, 35, 36, 37, 38, 40, 58, 59, 60, 62}));
    // 0x22 has one bit set in each half of the byte. The lower one, 0x02, is what the RGB switch
    // stores for OFF, its last choice.
    EXPECT_EQ(Editor().current.pureBlack, 0x22);
    // The pages must not touch the record that belongs to the detail dialogs.
    EXPECT_THAT(Differences(Editor().subDialog, kDefaultExceptionRecord), ElementsAre());
    EXPECT_TRUE(SameBytes(bench_.Settings(), before));
}

TEST_F(ExceptionItems, OfADetailDialogAreKeptByOkAndDroppedByCancel) {
    for (const GroupId details : kDetails) {
        SCOPED_TRACE(ToRaw(details));
        ItemDialog dialog(bench_, details);
        // Taken anew for each dialog, because the OK of the previous round has already changed the
        // current record.
        const ExceptionRecord before = Editor().current;
        ChangeEverything(details);
        dialog.Control(IDCANCEL).Click();
        EXPECT_THAT(Differences(Editor().current, before), ElementsAre());
        EXPECT_THAT(Differences(Editor().subDialog, before), ElementsAre());

        // Cancel has undone the first round of changes, so they are made once more for OK. Current
        // must then differ from the snapshot and equal the dialog's record.
        ChangeEverything(details);
        dialog.Control(IDOK).Click();
        EXPECT_THAT(Differences(Editor().current, before), testing::Not(ElementsAre()));
        EXPECT_THAT(Differences(Editor().current, Editor().subDialog), ElementsAre());
    }
    const ExceptionRecord& record = Editor().current;
    // The same treatment of all numbers ends in opposite signs: 50 in the top shifts and -50 in
    // the right ones.
    EXPECT_THAT((std::array{record.shiftFrontTop, record.shiftFrontRight, record.shiftBackTop, record.shiftBackRight}),
                ElementsAre(50, -50, 50, -50));
}

TEST_F(ExceptionItems, DefaultsLeaveSomeFields) {
    // The details are changed and confirmed first, so the record also holds their values when the
    // defaults of the pages are pressed.
    ChangeEverything(GroupId::ExceptionColorDetails);
    ItemDialog(bench_, GroupId::ExceptionColorDetails).Control(IDOK).Click();
    for (const GroupId page : kPages) {
        ChangeEverything(page);
        ItemDialog(bench_, page).Control(IDC_DEFAULTS).Click();
    }
    // Selection and source, the level of fine density, the kinds of matching and their profiles.
    EXPECT_THAT(Differences(Editor().current, kDefaultExceptionRecord),
                testing::IsSubsetOf({10, 12, 13, 48, 58, 59, 60, 62}));
    EXPECT_EQ(Editor().current.selectBy, ExceptionSelectBy::PaperType);
    EXPECT_EQ(CurrentKeyword(List(ItemId::ExceptionUseGrayscaleProfile)), "SAMEJOB");
}

TEST_F(ExceptionItems, StoreProfilesByThePositionThatTheRendererResolves) {
    ChangeEverything(GroupId::ExceptionColor);
    ExceptionRecord& record = Editor().current;
    // Looks a name up by list and position, without asking the items. A list that counted its
    // entries differently from this lookup would give another name.
    const auto name = [&](ProfileList list, int position) {
        return GetColorProfileName(bench_.Context().GetModelNumber(), bench_.Printer().Handle(), list, position);
    };
    EXPECT_EQ(name(ProfileList::RgbSource, record.sourceProfile), L"Camera");
    EXPECT_EQ(name(ProfileList::Simulation, record.simulationProfile), L"Press");
    EXPECT_EQ(name(ProfileList::RgbIlluminant, record.rgbInputProfile), L"Daylight");
    EXPECT_EQ(name(ProfileList::CmykIlluminant, record.cmykInputProfile), L"Booth");

    // No profile is expected at position 77, so after the reload the list falls back to the job's
    // value instead of keeping its old choice.
    record.sourceProfile = 77;
    bench_.Manager().ReloadChangedItems();
    EXPECT_EQ(CurrentKeyword(List(ItemId::ExceptionSourceProfile)), "SAMEJOB");
}

TEST_F(ExceptionItems, ReadTheFirstOfSeveralSwitchBitsAndKeepTheOtherBits) {
    CmSvMulti& rgb = List(ItemId::ExceptionRgbPureBlackProcess);
    // 0xA6 has both 0x04 and 0x02 set, and the item reads ON. Choosing OFF clears 0x04 and keeps
    // 0x02, which gives 0xA2; the upper half stays 0xA throughout.
    Editor().current.pureBlack = 0xA6;
    EXPECT_TRUE(rgb.LoadValue(bench_.Settings()));
    EXPECT_EQ(CurrentKeyword(rgb), "ON");
    bench_.Change(rgb, "OFF");
    EXPECT_EQ(Editor().current.pureBlack, 0xA2);
    // 0x10 has neither of the two switch bits, so there is nothing for this item to load.
    Editor().current.pureBlack = 0x10;
    EXPECT_FALSE(rgb.LoadValue(bench_.Settings()));
}

TEST_F(ExceptionItems, ShowASlidersLevelAroundZero) {
    bench_.Manager().FindItemById(ItemId::ExceptionSharpnessSlider)->Control()->enabled = true;
    ItemDialog dialog(bench_, GroupId::ExceptionQuality);
    EXPECT_EQ(dialog.Control(IDC_EX_SHARPNESS_VALUE).Text(), L"0");
    dialog.Control(IDC_EX_SHARPNESS_SLIDER).Slide(1);
    EXPECT_EQ(Editor().current.sharpnessLevel, 1);
    // The record keeps position 1 as it is, while the text shows a number three lower.
    EXPECT_EQ(dialog.Control(IDC_EX_SHARPNESS_VALUE).Text(), L"-2");
}

TEST_F(ExceptionItems, FollowTheJob) {
    FullDevmode& job = bench_.Settings();
    job.pub.dmDefaultSource = ToRaw(BinId::Cassette1);
    job.model.source.flags.Clear(SourceFlag::SelectByType);
    job.job.colourMode = ColourMode::Auto;
    CmSvMulti& sides = List(ItemId::ExceptionPrinting);
    for (const bool twoSided : {true, false}) {
        job.pub.dmDuplex = twoSided ? DMDUP_VERTICAL : DMDUP_SIMPLEX;
        // The DEVMODE field and the driver's flag both describe the sides, so they are set
        // together to agree.
        job.job.printFlags.Set(PrintFlag::TwoSided, twoSided);
        // Init runs again after the job has changed, so that the first choice takes over the
        // picture of the job's current setting.
        sides.Init(job);
        const CmSvChoice& same = *sides.FindKeyword(twoSided ? "TWOSIDED" : "ONESIDED");
        EXPECT_EQ(sides.Choices().front().images, same.images);
        const std::wstring source = List(ItemId::ExceptionPaperSource).FindValue(BinId::Cassette1)->text;
        // The summary lists source, paper, sides and colour in this order, joined by a comma and a
        // space.
        EXPECT_EQ(BuildJobSummary(bench_.Context(), job), source + L", A4, " + sides.TextOf(same) + L", Color");
    }
    EXPECT_FALSE(List(ItemId::ExceptionPaperSource).FindValue(BinId::ByMediaType));
    // A part without a text keeps its separator, so each part stays in its place.
    const std::wstring source = List(ItemId::ExceptionPaperSource).FindValue(BinId::Cassette1)->text;
    job.job.colourMode = ColourMode::Colour;
    // The loop ended with dmDuplex at simplex, so this flag now contradicts it and the sides get
    // no text. The paper id and the colour mode give none either, which leaves the source followed
    // by three separators.
    job.job.printFlags.Set(PrintFlag::TwoSided);
    job.job.outputSize.id = PaperId{0x7FFF};
    EXPECT_EQ(BuildJobSummary(bench_.Context(), job), source + L", , , ");

    auto& any = *bench_.Manager().Find<CmSvOnOff>(ItemId::ExceptionSetting);
    EXPECT_FALSE(any.IsOn());
    // A first page other than 0 in the first exception is enough to switch the item on once it has
    // been reloaded.
    job.model.exceptions[0].firstPage = 1;
    bench_.Manager().ReloadChangedItems();
    EXPECT_TRUE(any.IsOn());
    // Defaults load from the driver's DEVMODE, while the job still holds its pages.
    any.LoadValue(bench_.Manager().DriverDefaults());
    EXPECT_TRUE(any.IsOn());
}

TEST(ExceptionSources, ListEveryBinAndMediumAndNameTheDecksShortly) {
    // Being constexpr, the count can be read inside the lambda below without a capture.
    constexpr int kDecks = 120;
    ItemBench bench({.describe = [](DeviceDescription& description) {
        // A printer of one medium still offers it.
        description.features.mediaTypes = {{L"Recycled", MediaType::Recycled}};
        // The short name depends on the bin's id, not on its text: Drawer 6 (Paper Deck) becomes
        // Paper Deck for Cassette6 but stays whole for Cassette1. The bin without a name is left
        // out.
        description.features.bins = {{.name = L"Drawer 5 (Paper Deck)", .id = BinId::Cassette5},
                                     {.name = L"Drawer 6 (Paper Deck)", .id = BinId::Cassette6},
                                     {.name = L"Drawer 6 (Paper Deck)", .id = BinId::Cassette1},
                                     {.name = L"", .id = BinId::Cassette3}};
        for (int i = 0; i < kDecks; ++i) {
            // All 120 decks share one id, and each must still get an entry of its own.
            description.features.bins.push_back({.name = L"Deck " + std::to_wstring(i), .id = BinId::Cassette2});
        }
    }});
    std::vector<std::wstring> texts;
    for (const CmSvChoice& bin : bench.Add(S3SvCB_ExPaperSource, GroupId::ExceptionPage).Choices()) {
        texts.push_back(bin.text);
    }
    // One leading choice, three named drawers and 120 decks make 124 entries.
    ASSERT_EQ(texts.size(), size_t{1 + 3 + kDecks});
    EXPECT_THAT(std::span(texts).subspan(1, 3), ElementsAre(L"Paper Deck", L"Paper Deck", L"Drawer 6 (Paper Deck)"));
    EXPECT_EQ(texts.back(), L"Deck 119");

    std::vector<std::string> media;
    for (const CmSvChoice& medium : bench.Add(S3SvCB_ExPaperType, GroupId::ExceptionPage).Choices()) {
        media.push_back(medium.keyword);
    }
    EXPECT_THAT(media, ElementsAre("SAMEJOB", "RECYCLED"));
}

}  // namespace
}  // namespace vms::test
