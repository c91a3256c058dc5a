/*
 * Drives the paper size, scaling ratio and stamp items and checks what they store, list and show.
 * Most tests build an ItemBench, add the items under test, change them by keyword, SDK request,
 * rule verb or dialog, and read the result from the bench's settings. Items on one bench share
 * those settings and the bench's paper list, so a test that alters the list must do it before the
 * step that depends on it. ComputeFitRatio is also called directly, with settings and a
 * description filled in by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/page_setup/paper_size_items.h"
#include "pcitems/page_setup/paper_size_lists.h"
#include "pcitems/page_setup/scaling_ratio_item.h"
#include "pcitems/page_setup/stamp_list.h"
#include "resources/page_setup/ids.h"
#include "support/items/item_dialog.h"
#include "support/items/stamp_store.h"

namespace vms::test {
namespace {

using enum SdkResult;
using testing::Contains;
using testing::Not;

// The search result is dereferenced unchecked, so the id must be in the list. The reference points
// into the bench's own list, so writing through it changes what the items find there.
PaperListRow& ListedPaper(ItemBench& bench, PaperId id) {
    return *std::ranges::find(bench.Context().Core().GetPaperList(), id, &PaperListRow::paperId);
}

/// Gives the row of a standard paper another id.
void Relist(ItemBench& bench, PaperId from, PaperId to) {
    // The row has to be fetched by its old id; after the next step that id no longer finds it.
    PaperListRow& paper = ListedPaper(bench, from);
    paper.paperId = to;
    // The kind follows the new id: a form's id gets the kind Custom, while another id is its own
    // kind. The display name is left alone, so a relisted paper keeps its old name.
    paper.kind = IsFormPaper(to) ? PaperId::Custom : to;
}

TEST(PageSize, CarriesTheOutputSizeAndThePublicFields) {
    ItemBench bench;
    const FullDevmode& settings = bench.Settings();
    auto& page = bench.Add(PCSvCB_PageSize);
    bench.Add(PCSvCB_OutPutSize);

    // USER comes first because it sets the width bit; only then does the check after A3 show that
    // a standard paper clears it.
    bench.Change(page, "USER");
    EXPECT_TRUE(settings.pub.dmFields & DM_PAPERWIDTH);
    bench.Change(page, "A3");
    EXPECT_FALSE(settings.pub.dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH));
    EXPECT_EQ(settings.pub.dmPaperSize, DMPAPER_A3);
    // The public length is in tenths of a millimetre, so A3's 420 mm is stored as 4200.
    EXPECT_EQ(settings.pub.dmPaperLength, 4200);
    EXPECT_STREQ(settings.pub.dmFormName, L"A3");
    // With no output size chosen, the output follows the page size, and other programs read this
    // state as 0.
    EXPECT_EQ(settings.job.outputSize.area, settings.job.pageSize.area);
    EXPECT_EQ(bench.Get(SdkId::OutputSize), 0u);

    // Once Letter is chosen for the output, a new page size no longer carries it along: the page
    // becomes A5 and the output stays Letter.
    EXPECT_EQ(bench.Set(SdkId::OutputSize, DMPAPER_LETTER), Done);
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::PageSize), DMPAPER_A5), Done);
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::PageSize), DMPAPER_QUARTO), NotSupported);
    EXPECT_EQ(settings.job.pageSize.id, PaperId::A5);
    EXPECT_EQ(settings.job.outputSize.id, PaperId::Letter);

    // A reset ties the output to the page again, so it takes A5 and the flag for differing sizes
    // goes out.
    EXPECT_EQ(bench.Reset(SdkId::OutputSize), Done);
    EXPECT_EQ(settings.job.outputSize.id, PaperId::A5);
    EXPECT_FALSE(settings.job.printFlags.Has(PrintFlag::OutputSizeDiffers));
}

TEST(OutputSize, FallsBackToTheDefaultPaperOrChangesNothing) {
    ItemBench bench;
    auto& output = bench.Add(PCSvCB_OutPutSize);
    // The item was added while A3 was still listed. Its A3 choice now has no row behind it, so the
    // default paper A4 is stored instead.
    Relist(bench, PaperId::A3, PaperId::Quarto);
    bench.Change(output, "A3");
    EXPECT_EQ(bench.Settings().job.outputSize.id, PaperId::A4);

    bench.Change(output, "DRAFT");
    // This takes the fallback away as well. The copy is made after the move to DRAFT, so the
    // comparison covers the last change alone, which has neither A3 nor A4 to store.
    Relist(bench, PaperId::A4, PaperId::Note);
    const FullDevmode before = bench.Settings();
    bench.Change(output, "A3");
    EXPECT_TRUE(SameBytes(bench.Settings(), before));
}

TEST(OutputSize, IsAPaperThatTheDeviceCanPrintOn) {
    // Each pair is a page paper that may not be an output paper, and the output expected in its
    // place.
    const std::pair<PaperId, PaperId> replacements[] = {
        {PaperId::A2, PaperId::A3}, {PaperId::JisB3, PaperId::JisB4}, {PaperId::Legal, PaperId::A4}};
    for (const auto& [page, output] : replacements) {
        ItemBench bench;
        // A paper that the bench does not list borrows the row of A5, so that ListedPaper finds a
        // row for each case.
        if (!FindPaper(bench.Context().Core().GetPaperList(), page)) Relist(bench, PaperId::A5, page);
        ListedPaper(bench, page).flags.Set(PaperRowFlag::PageSizeOnly);
        bench.Add(PCSvCB_PageSize);
        EXPECT_EQ(bench.Set(SdkIdOf(ItemId::PageSize), page), Done);
        EXPECT_EQ(bench.Settings().job.pageSize.id, page);
        EXPECT_EQ(bench.Settings().job.outputSize.id, output);
        // The extent has to come from the replacement's row; the new id with the page's old width
        // would describe no real sheet.
        EXPECT_EQ(bench.Settings().job.outputSize.extent.width, ListedPaper(bench, output).width);
    }
}

TEST(PaperSizeLists, NameAndFilterThePapers) {
    // The flag is written for each paper, so Legal is the one paper limited to page sizes,
    // whatever the description held before.
    ItemBench bench({.describe = [](DeviceDescription& description) {
        for (PaperEntry& paper : description.features.papers)
            paper.layout.pageSizeOnly = DeviceFlag{paper.id == PaperId::Legal};
    }});
    Relist(bench, PaperId::A5, PaperId{301});
    Relist(bench, PaperId::Letter, PaperId::Quarto);
    // A paper with an empty display name is left out of the list.
    ListedPaper(bench, PaperId::JisB4).displayName[0] = L'\0';
    const auto& page = bench.Add(PCSvCB_PageSize);
    const auto& output = bench.Add(PCSvCB_OutPutSize);

    EXPECT_THAT(Keywords(page), testing::IsSupersetOf({"LEGAL", "QUARTO", "A3"}));
    EXPECT_THAT(Keywords(page), Not(Contains("B4")));
    EXPECT_EQ(Keywords(output).front(), "DRAFT");
    EXPECT_THAT(Keywords(output), Not(Contains("LEGAL")));
    // The same row is QUARTO in the page list but goes by its number, 15, in the output list.
    EXPECT_THAT(Keywords(output), Contains("UNDEFINED15"));
    // Relist changed only the ids, so the form with id 301 still shows the name A5, marked as
    // custom.
    EXPECT_EQ(output.FindKeyword("USER301")->text, L"A5 (Custom)");
}

TEST(PaperSizeLists, OfASmallUniversalDeviceLackTheLargePapers) {
    ItemBench bench({.model = 5001});
    auto& page = bench.Add(PCSvCB_PageSize);
    // Without this feature the loop below would prove nothing, so the test stops here.
    ASSERT_TRUE(page.Has(Feature::UniversalDriver));
    for (const UniversalDevice device : {UniversalDevice::SmallColor, UniversalDevice::LargeColor}) {
        bench.Options().universalDevice = device;
        // Init makes the list again from the changed options, which lets one item serve both
        // devices.
        page.Init(bench.Settings());
        EXPECT_EQ(page.FindKeyword("A3") != nullptr, device == UniversalDevice::LargeColor);
    }
}

TEST(PaperSizeTooltip, GivesTheSizeInBothUnits) {
    ItemBench bench;
    bench.Add(PCSvCB_PageSize);
    bench.Add(PCSvCB_OutPutSize);
    ItemDialog dialog(bench);
    // Row 0 matches the page size, so the text gives the size of the page's paper: 210.0 mm / 25.4
    // is 8.27 in., and 297.0 mm / 25.4 is 11.69 in.
    EXPECT_EQ(PaperSizeTooltipText(bench.Manager(), dialog.Handle(), IDC_OUTPUT_SIZE, 0),
              L"Match Page Size (width × height)\n210.0 × 297.0 mm\n8.27 × 11.69 in.");
    EXPECT_EQ(PaperSizeTooltipText(bench.Manager(), dialog.Handle(), IDC_PAGE_SIZE, 500), L"");
}

TEST(PaperVerbs, AskAboutTheOutputPaper) {
    // The extents lie close to each limit, in tenths of a millimetre. For POSTER_CHECK one side of
    // 3568 is enough while two of 3567 are not; for DONTSETSIZE_1200dpi a width of 3001 passes and
    // 3000 fails, even on a longer sheet.
    const struct {
        ModelNumber model;
        const char* verb;
        PaperExtent holds, fails;
    } cases[] = {
        {1017, "POSTER_CHECK", {2100, 3568}, {3567, 3567}},
        {1033, "OFICIO_CHECK", {3405, 2160}, {2100, 2970}},
        {1058, "DONTSETSIZE_1200dpi", {3001, 2970}, {3000, 4200}},
    };
    for (const auto& [model, verb, holds, fails] : cases) {
        ItemBench bench({.model = model});
        auto& page = bench.Add(PCSvCB_PageSize);
        // The page size item answers the verb, yet the extent that counts is the output's, written
        // straight into the settings.
        bench.Settings().job.outputSize.extent = holds;
        EXPECT_TRUE(bench.Act(page, {verb})) << verb;
        bench.Settings().job.outputSize.extent = fails;
        EXPECT_FALSE(bench.Act(page, {verb})) << verb;
        // The argument is compared with regard to case.
        EXPECT_TRUE(bench.Act(page, {"CHECKUSERPAPER", "USERDEF"}));
        EXPECT_FALSE(bench.Act(page, {"CHECKUSERPAPER", "userdef"}));
    }
}

// Makes a record whose printable area lies 50 inside each edge, so 2100 × 2970 prints from 50, 50
// to 2050, 2920. A side of 100 leaves no printable width at all.
constexpr PaperRecord Paper(int id, int width, int length) {
    const auto paper = static_cast<PaperId>(id);
    return {paper, paper, {width, length}, {50, 50, width - 50, length - 50}};
}

TEST(FitRatio, FollowsThePapersAndTheLayout) {
    using enum PageLayout;
    constexpr PaperRecord kA4 = Paper(1, 2100, 2970), kA3 = Paper(2, 2970, 4200), kStrip = Paper(3, 900, 2800),
                          kHuge = Paper(4, 15000, 15000);
    // Rows are filled by position and leave off trailing members that keep their defaults, so a
    // new member belongs at the end. From A4 to A3 the printable areas give 2870 / 2000 = 1.435
    // and 4100 / 2870 = 1.428; the smaller is cut to 142. Whole sheets give 4200 / 2970, cut to
    // 141. In the last row a printable side of 1 grows to 656, which is 65600 percent and more
    // than 16 bits hold.
    const struct {
        const char* name;
        PaperRecord page, output;
        PageLayout layout;
        int percent;
        bool possible = true;
        NupPages pages = NupPages::Two;
        bool wholeSheet = false, insideMargins = false;
        SpoolMode spooling = SpoolMode::Auto;
        PdlFamily language = PdlFamily::TorvLx;
    } cases[] = {
        {"same paper", kA4, kA4, Scaling, 100},
        {"printable areas", kA4, kA3, Scaling, 142},
        {"whole sheets", kA4, kA3, Scaling, 141, true, NupPages::Two, true},
        {"too small", kHuge, kA4, Normal, 13, false},
        {"as a poster", kHuge, kA4, Poster, 13},
        {"as the host's poster", kHuge, kA4, Poster, 13, false, NupPages::Two, false, false, SpoolMode::Host},
        {"two pages", kA4, kA4, Nup, 69},
        {"two pages in margins", kA4, kA4, Nup, 66, true, NupPages::Two, false, true},
        {"two strips", kStrip, kA4, Nup, 106, true, NupPages::Two, true},
        {"four pages", kA4, kA4, Nup, 50, true, NupPages::Four},
        {"four pages in margins", kA4, kA4, Nup, 47, true, NupPages::Four, false, true},
        {"pages that PostScript places", kA4, kA4, Nup, 100, true, NupPages::Two, false, false, SpoolMode::Auto,
         PdlFamily::PostScript3},
        {"beyond 16 bits", Paper(5, 101, 101), Paper(6, 756, 756), Normal, 65600, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DeviceDescription description;
        description.identity.pageLanguage.family = row.language;
        FullDevmode settings{};
        settings.job.pageSize = row.page;
        settings.job.outputSize = row.output;
        settings.job.pageLayout = row.layout;
        settings.layout.nupPages = row.pages;
        settings.job.printFlags.Set(PrintFlag::NupPattern1, row.insideMargins);
        settings.model.output.flags.Set(OutputFlag::StartingPoint, row.wholeSheet);
        // The limits 25 and 200 decide whether the ratio is possible but do not cut the number: 13
        // and 65600 come back as they are.
        EXPECT_THAT(ComputeFitRatio(settings, description, row.spooling, {25, 200}),
                    testing::Optional(testing::AllOf(testing::Field(&FitRatio::percent, row.percent),
                                                     testing::Field(&FitRatio::possible, row.possible))));
    }
}

TEST(ScalingRatio, TakesAnyTypedNumberButFitsOnlyWithinItsLimits) {
    ItemBench bench;
    JobBlock& job = bench.Settings().job;
    auto& ratio = bench.Add(PCSvDGT_ScalingRatio);
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 201), NotSupported);
    ItemDialog dialog(bench);
    dialog.Control(IDC_SCALING_RATIO).Type(L"450");
    EXPECT_EQ(bench.Settings().layout.scalePercent, 450);
    // The low word holds the upper limit and the high word the lower one, so the arrows keep to 25
    // to 200 even after 450 was typed.
    EXPECT_EQ(SendDlgItemMessageW(dialog.Handle(), IDC_SCALING_RATIO_SPIN, UDM_GETRANGE, 0, 0), MAKELONG(200, 25));
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 450), NotSupported) << "other programs keep to the limits";
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 200), Done);

    // The printable side is 1000, and the output's narrower one is 2000, so the fit is exactly the
    // upper limit and still allowed.
    job.pageSize = Paper(1, 1100, 1100);
    job.outputSize = Paper(2, 2100, 2970);
    EXPECT_THAT(bench.Act(ratio, {"FIT"}), HasNumber(200));
    // Now 2000 / 900 gives 222 percent, which is over the limit, so the verb fails instead of
    // stopping at 200.
    job.pageSize = Paper(1, 1000, 1000);
    EXPECT_FALSE(bench.Act(ratio, {"FIT"}));
    job.pageSize = Paper(1, 100, 100);
    EXPECT_FALSE(bench.Act(ratio, {"FIT"})) << "nothing of the page is printable";
    EXPECT_THAT(bench.Act(ratio, {"A4", "A3", "GETRATIO"}), HasNumber(100));
}

TEST(StampKeywords, FollowThePrintersLanguage) {
    for (const Language language : {Language::EnglishUs, Language::Japanese}) {
        const bool japanese = language == Language::Japanese;
        // The store is declared before the bench, which holds a pointer to it, so it is destroyed
        // after the bench.
        StampStore store;
        store.stamps = {{.number = 1, .name = L"One"}, {.number = 8, .name = L"Eight"}};
        ItemBench bench(
            {.describe = [=](DeviceDescription& description) { description.identity.language = language; }});
        bench.User().Members().stamps = &store;
        // The stamp's number and the printer's language choose the keyword, not its name: number 8
        // is TOPSECRET in English but has only a numbered keyword in Japanese.
        EXPECT_THAT(Keywords(bench.Add(PCSvCB_StampSelect)),
                    testing::ElementsAre(japanese ? "SECRET" : "CONFIDENTIAL", japanese ? "USERDEF8" : "TOPSECRET"));
    }
}

// A store may hold more stamps, and longer names, than the list was once made for.
TEST(StampList, HoldsEveryStampAndCutsLongNames) {
    StampStore store;
    for (std::uint16_t number = 1; number <= 80; ++number)
        store.stamps.push_back({.number = number, .name = std::wstring(40, L'a' + number % 26)});
    ItemBench bench;
    bench.User().Members().stamps = &store;
    const auto& stamps = bench.Add(PCSvCB_StampSelect);
    EXPECT_EQ(Keywords(stamps).size(), 80U);
    // Stamp 80 is named with the letter at 80 % 26 = 2 past 'a', which is 'c', and 32 of its 40
    // characters are kept.
    EXPECT_EQ(stamps.FindKeyword("USERDEF80")->text, std::wstring(32, L'c'));
}

}  // namespace
}  // namespace vms::test
