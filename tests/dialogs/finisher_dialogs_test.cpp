#include <numeric>

#include "dialogs/finishing/subset_list.h"
#include "dialogs/open_dialog.h"
#include "resources/common/ids.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/finishing/ids.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;

TEST(Subsets, PageTextsHoldDifferentPages) {
    EXPECT_THAT(ParseSubsetPages(L" 10 ,0005, 9999"), testing::Optional(ElementsAre(10, 5, 9999)));
    for (const wchar_t* text : {L"", L"0", L"5,5", L"5-7", L"5,", L",5", L"1 2", L"10000", L"4294967297"}) {
        EXPECT_FALSE(ParseSubsetPages(text)) << text;
    }
}

TEST(Subsets, StapledOnesShareAPositionAndAHundredFit) {
    using enum StapleLocation;
    SubsetList subsets;
    EXPECT_TRUE(AddSubsets(subsets, {10}, TopLeft));
    EXPECT_TRUE(AddSubsets(subsets, {5}, kSubsetNotStapled));
    EXPECT_TRUE(AddSubsets(subsets, {10}, TopRight));
    EXPECT_EQ(subsets, (SubsetList{{1, TopRight}, {5, kSubsetNotStapled}, {10, TopRight}}));

    std::vector<std::uint16_t> pages(98);
    std::iota(pages.begin(), pages.end(), 101);
    EXPECT_FALSE(AddSubsets(subsets, pages, TopRight));
    EXPECT_EQ(subsets.size(), 100U);
    EXPECT_EQ(subsets.back().firstPage, 197);
}

TEST(Subsets, SevenSettingsRuleThemOut) {
    void (*const kObstacles[])(FullDevmode&) = {
        [](FullDevmode& job) { job.finisher.flags.Set(FinisherFlag::Group); },
        [](FullDevmode& job) { job.model.output.flags.Set(OutputFlag::EmbedDocumentNumber); },
        [](FullDevmode& job) { job.model.source.sheets.Set(SheetFlag::BackCover); },
        [](FullDevmode& job) { job.paperSource.selection = PaperSelection::InsertSheet; },
        [](FullDevmode& job) { job.layout.bindingMarginMm = 1; },
        [](FullDevmode& job) { job.job.operation = JobOperation::Store; },
        [](FullDevmode& job) { job.job.operation = JobOperation::Hold; },
    };
    FullDevmode job{};
    for (const auto obstruct : kObstacles) {
        job = {};
        EXPECT_TRUE(CanAddSubsets(job, 1001, {.version = FunctionVersion::V3}));
        obstruct(job);
        EXPECT_FALSE(CanAddSubsets(job, 1001, {.version = FunctionVersion::V3}));
    }
    EXPECT_TRUE(CanAddSubsets(job, 1001, {.version = FunctionVersion::V4}));
}

TEST(SubsetDialog, KeepsSubsetsAndEndsStaplingWhenNoneIsStapled) {
    OpenPrinter open(SamplePrinter::Production);
    open.Settings().finisher.flags = {FinisherFlag::Sort, FinisherFlag::Staple};
    open.Settings().finisher.staplePosition = StapleLocation::TopLeft;
    open.Work(DialogKind::SubsetStaple, [](const Window& dialog) {
        dialog.Control(IDC_SUBSET_PAGES).Type(L"5,5");
        EXPECT_FALSE(dialog.Control(IDC_SUBSET_ADD).IsEnabled());
        dialog.Control(IDC_SUBSET_PAGES).Type(L"10, 5");
        dialog.Control(IDC_SUBSET_ADD).Click();
        dialog.Control(IDC_SUBSET_LIST).Select(1);
        dialog.Control(IDC_SUBSET_DELETE).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(ReadSubsets(open.Settings()), (SubsetList{{1, StapleLocation::TopLeft}, {10, StapleLocation::TopLeft}}));

    open.Work(DialogKind::SubsetStaple, [](const Window& dialog) {
        EXPECT_THAT(dialog.Control(IDC_SUBSET_LIST).Entries(), ElementsAre(L"1", L"10"));
        dialog.Control(IDC_STAPLE_NONE).Click();
        dialog.Control(IDC_SUBSET_DELETE_ALL).Click();
        EXPECT_FALSE(dialog.Control(IDOK).IsEnabled());
        dialog.Control(IDC_SUBSET_PAGES).Type(L"3");
        dialog.Control(IDC_SUBSET_ADD).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(open.Settings().finisher.flags, FinisherFlag::Sort);

    // Every position too, so that none can be changed.
    open.User().SetPermission(Permission::SelectOnly);
    open.Work(DialogKind::SubsetStaple, [](const Window& dialog) {
        for (const int id : {IDC_SUBSET_PAGES, IDC_STAPLE_UPPER_LEFT, IDC_STAPLE_LOWER_RIGHT, IDC_STAPLE_RIGHT,
                             IDC_STAPLE_BOTTOM, IDC_STAPLE_NONE}) {
            EXPECT_FALSE(dialog.Control(id).IsEnabled()) << id;
        }
    });
}

TEST(FinishingOptionsDialog, MarksTheShiftAsChosenAndChecksTheSetCount) {
    OpenPrinter open(SamplePrinter::Production);
    Flags<OutputFlag>& flags = open.Settings().model.output.flags;
    open.Options().finishers.Set(Finisher::Stacker);
    flags.Set(OutputFlag::Shift);
    flags.Clear({OutputFlag::StackerShift, OutputFlag::MixedShortEdgeOutput});
    open.Work(DialogKind::FinishingOptions, [&](const Window& dialog) {
        dialog.Control(IDC_SHIFT).Click();
        ASSERT_TRUE(dialog.Control(IDC_SHIFT).IsChecked());
        for (const wchar_t* refused : {L"0", L"10000", L""}) {
            Perform([&] { SetDlgItemTextW(dialog.Handle(), IDC_COPY_FOR_OFFSET, refused); });
            OpenPrinter::ExpectRefusal(dialog, IDC_COPY_FOR_OFFSET);
        }
        Perform([&] { SetDlgItemTextW(dialog.Handle(), IDC_COPY_FOR_OFFSET, L"12.7"); });
        dialog.Control(IDOK).Click();
        EXPECT_FALSE(dialog.Exists());
    });
    // The stacker's mark, and not the bit of the mixed paper sizes.
    EXPECT_TRUE(flags.Has(OutputFlag::StackerShift));
    EXPECT_FALSE(flags.Has(OutputFlag::MixedShortEdgeOutput));
}

TEST(FinishingAdjustDialog, ChecksEachFieldInTheUnitShown) {
    OpenPrinter open(SamplePrinter::Production);
    const auto check = [&](int edit, const wchar_t* refused, const wchar_t* accepted) {
        const DialogOutcome outcome = open.Work(DialogKind::FinishingAdjust, [&](const Window& dialog) {
            const auto type = [&](const wchar_t* text) {
                Perform([&] {
                    EnableWindow(dialog.Control(edit).Handle(), TRUE);
                    SetDlgItemTextW(dialog.Handle(), edit, text);
                });
            };
            dialog.Control(IDC_DEFAULTS).Click();
            type(refused);
            OpenPrinter::ExpectRefusal(dialog, edit);
            type(accepted);
            dialog.Control(IDOK).Click();
        });
        EXPECT_TRUE(outcome.confirmed) << accepted;
    };
    check(IDC_CONTENT_PAGE_VERTICAL, L"5.1", L"-5.0");
    check(IDC_TRIM_ANGLE_TOP, L"", L"10.0");
    open.User().SetShowsInches(true);
    check(IDC_TRIM_LOCATION_VERTICAL, L"0.21", L"0.2");
    check(IDC_TRIM_ANGLE_FORE, L"-0.41", L"0.4");
}

}  // namespace
}  // namespace vms::test
