// What the main pages decide without a window.
#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "base/text.h"
#include "preview/finishing_icon.h"
#include "psmodel/sizes/size_ranges.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "sheets/band/apply_warnings.h"
#include "sheets/pages/binding_details.h"
#include "sheets/pages/custom_size_messages.h"
#include "sheets/pages/finishing_pictures.h"
#include "support/sheets/page_bench.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;

TEST(FinishingPictures, TheIconShowsTheFirstThingThatApplies) {
    using enum FinisherFlag;
    const struct {
        Flags<FinisherFlag> finisher;
        Flags<OutputFlag> output;
        Flags<FinishingFlag> folds;
        UINT icon;
    } cases[] = {
        {{}, {}, {}, IDI_FINISH_OFF},
        {Group, {}, {}, IDI_FINISH_OFF},
        {{Sort, Rotate, ZFold}, OutputFlag::Shift, {}, IDI_FINISH_SORT_ROTATE},
        {{Sort, Staple, Punch}, {}, {}, IDI_FINISH_SORT_PUNCH},
        {{Staple, Group, Rotate}, OutputFlag::Shift, {}, IDI_FINISH_STAPLE_GROUP},
        {{Group, ZFold, Punch}, OutputFlag::Shift, {}, IDI_FINISH_SHIFT_Z_FOLD_PUNCH},
        {{Group, Punch}, OutputFlag::CFold, {}, IDI_FINISH_GROUP_PUNCH},
        {Sort, {OutputFlag::Shift, OutputFlag::CFold}, {}, IDI_FINISH_SORT_SHIFT},
        {Group, OutputFlag::CFold, FinishingFlag::CentreFold, IDI_FINISH_GROUP_C_FOLD},
        {Sort, {}, {FinishingFlag::AccordionFold, FinishingFlag::FourPanelFold}, IDI_FINISH_SORT_ACCORDION_FOLD},
    };
    FullDevmode settings{};
    for (const auto& [finisher, output, folds, icon] : cases) {
        settings.finisher.flags = finisher;
        settings.model.output.flags = output;
        settings.model.output.finishing = folds;
        EXPECT_EQ(GetFinishingIconId(settings), icon);
    }
    settings.job.pageLayout = PageLayout::Booklet;
    settings.pub.dmOrientation = DMORIENT_LANDSCAPE;
    settings.layout.bookletBinding = BookletBinding::RightBottom;
    EXPECT_EQ(GetFinishingIconId(settings), UINT{IDI_BOOKLET_BOTTOM});
}

TEST(FinishingPictures, MixedPaperFollowsThePairAndTheOrientation) {
    using enum MixedPaperSize;
    const struct {
        ModelNumber model;
        PaperId paper;
        MixedPaperSize pair;
        std::uint8_t pattern;
        short orientation;
        UINT picture;
    } cases[] = {
        {1001, PaperId::A3, A3A4, 0, DMORIENT_PORTRAIT, IDB_MIXED_STACKED_1},
        {1001, PaperId::A4, A3A4, 2, DMORIENT_PORTRAIT, IDB_MIXED_SIDE_BY_SIDE_2},
        {1001, PaperId::A4, A4A5, 3, DMORIENT_LANDSCAPE, IDB_MIXED_SIDE_BY_SIDE_3},
        {1001, PaperId::Letter, LetterLegal, 4, DMORIENT_LANDSCAPE, IDB_MIXED_LEGAL_LANDSCAPE_4},
        {1001, PaperId::Executive, LetterLegal, 1, DMORIENT_PORTRAIT, IDB_MIXED_LEGAL_PORTRAIT_1},
        {1001, PaperId::Executive, LetterLegal, 3, DMORIENT_PORTRAIT, IDB_MIXED_SIDE_BY_SIDE_3},
        {1057, PaperId::A4, Any, 2, DMORIENT_LANDSCAPE, IDB_MIXED_FREE_LANDSCAPE_2},
    };
    FullDevmode settings{};
    for (const auto& [model, paper, pair, pattern, orientation, picture] : cases) {
        settings.job.outputSize.code = paper;
        settings.model.output.mixedPaperSize = pair;
        settings.model.output.mixedPaperPattern = pattern;
        settings.pub.dmOrientation = orientation;
        EXPECT_EQ(GetMixedPaperImages(settings, model, true, MixedPaperView::FinishingPage).picture, picture);
    }
    settings.job.pageLayout = PageLayout::Nup;
    EXPECT_EQ(GetMixedPaperImages(settings, 1057, true, MixedPaperView::FinishingPage).picture,
              UINT{IDB_MIXED_FREE_PORTRAIT_2})
        << "two pages turn the sheet";
}

// The dialog's buttons take an output paper of neither pair for Letter in every pattern of the international variant.
TEST(FinishingPictures, ThePatternButtonsTakeAnUnpairedPaperForLetter) {
    using enum MixedPaperSize;
    const struct {
        MixedPaperSize pair;
        std::uint8_t pattern;
        short orientation;
        UINT page;
        UINT buttons;
    } cases[] = {
        {LetterLegal, 1, DMORIENT_PORTRAIT, IDB_MIXED_LEGAL_PORTRAIT_1, IDB_MIXED_LEGAL_PORTRAIT_1},
        {LetterLegal, 3, DMORIENT_PORTRAIT, IDB_MIXED_SIDE_BY_SIDE_3, IDB_MIXED_LEGAL_PORTRAIT_3},
        {LetterLegal, 4, DMORIENT_LANDSCAPE, IDB_MIXED_STACKED_4, IDB_MIXED_LEGAL_LANDSCAPE_4},
        {A4A5, 3, DMORIENT_PORTRAIT, IDB_MIXED_STACKED_3, IDB_MIXED_SIDE_BY_SIDE_3},
        {A3A4, 4, DMORIENT_PORTRAIT, IDB_MIXED_SIDE_BY_SIDE_4, IDB_MIXED_SIDE_BY_SIDE_4},
    };
    FullDevmode settings{};
    settings.job.outputSize.code = PaperId::Executive;
    for (const auto& [pair, pattern, orientation, page, buttons] : cases) {
        settings.model.output.mixedPaperSize = pair;
        settings.model.output.mixedPaperPattern = pattern;
        settings.pub.dmOrientation = orientation;
        EXPECT_EQ(GetMixedPaperImages(settings, 1001, true, MixedPaperView::FinishingPage).picture, page)
            << static_cast<int>(pair) << " " << int{pattern};
        EXPECT_EQ(GetMixedPaperImages(settings, 1001, true, MixedPaperView::PatternButtons).picture, buttons)
            << static_cast<int>(pair) << " " << int{pattern};
        EXPECT_EQ(GetMixedPaperImages(settings, 1001, false, MixedPaperView::PatternButtons).picture,
                  GetMixedPaperImages(settings, 1001, false, MixedPaperView::FinishingPage).picture);
    }
}

TEST(BindingDetails, ListLengthsInTheUsersUnit) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    const auto row = [](const wchar_t* label, const wchar_t* value) { return Contains(FieldsAre(label, value)); };
    OutputPart& binding = bench.Settings().model.output;
    binding.foreEdgeTrim = 20;
    binding.trimAngleFore = -5;
    binding.finishedPaper = PaperId::A5;
    EXPECT_THAT(
        ListBindingDetails(bench.User(), bench.Settings()),
        AllOf(SizeIs(21), row(L"Finished Size", L"A5"), row(L"Trim Angle", L""), row(L"  Fore Edge", L"-0.5 mm")));

    bench.Settings().model.jobOptions.flags.Set(JobOptionFlag::FinishByTrimming);
    bench.User().SetShowsInches(true);
    EXPECT_THAT(ListBindingDetails(bench.User(), bench.Settings()),
                AllOf(SizeIs(22), row(L"Fore-Edge Trim Width", L"0.08 in."), row(L"  Fore Edge", L"-0.02 in.")));
}

TEST(CustomSizeMessages, LongPaperHasTheModelsOwnAndAStandardPaperNone) {
    const auto messages = [](ModelNumber model, PaperId id, int width, std::uint32_t length) {
        return CheckCustomPaperSize(model, {}, {.paperId = id, .width = width, .length = static_cast<int>(length)});
    };
    const std::uint32_t longPaper = GetCustomPaperLimits(1017).longPaperLength;
    EXPECT_THAT(messages(1017, kFirstFormPaper, 2100, longPaper), ElementsAre(MessageId::LongPaperModel1017));
    EXPECT_THAT(messages(1017, PaperId::A3, 2100, longPaper), IsEmpty());
    EXPECT_THAT(messages(1017, PaperId::Custom, 2100, longPaper - 1), Not(Contains(MessageId::LongPaperModel1017)));
    EXPECT_THAT(messages(1036, PaperId::Custom, 2100, 2970), IsEmpty());
    EXPECT_THAT(messages(1036, PaperId::Custom, 2000, 2500), ElementsAre(MessageId::CustomSizeCannotBeFolded));
    EXPECT_THAT(messages(1036, PaperId::Custom, 500, 500), AllOf(Contains(MessageId::CustomSizeNeedsManualFeed),
                                                                 Not(Contains(MessageId::CustomSizeCannotBeFolded))));
}

TEST(ApplyWarnings, AnOverlayFormMustBeOfTheJobsPaperAndOrientation) {
    const TempFolder folder;
    FullDevmode settings{};
    settings.overlay.mode = OverlayMode::UseForm;
    settings.pub.dmOrientation = DMORIENT_LANDSCAPE;
    const auto mismatches = [&](PaperId paper, bool landscape, std::uint16_t width = 0, size_t size = 387) {
        Bytes form(387);
        WriteAt(form, 64, paper);
        WriteAt(form, 68, landscape);
        WriteAt(form, 383, width);
        WriteAt(form, 385, std::uint16_t{3000});
        CopyText(settings.overlay.path, WideToAnsiACP(folder.Write(L"form", ByteView(form).first(size))));
        return OverlayFormMismatches(settings);
    };

    settings.job.outputSize.code = PaperId::A4;
    EXPECT_FALSE(mismatches(PaperId::A4, true));
    EXPECT_TRUE(mismatches(PaperId::A4, false));
    EXPECT_TRUE(mismatches(PaperId::A3, true));
    EXPECT_FALSE(mismatches(PaperId::A3, true, 0, 386)) << "too short to be a form";

    settings.job.outputSize = {.code = PaperId::Custom, .extent = {2000, 3000}};
    EXPECT_FALSE(mismatches(kFirstFormPaper, true, 2000));
    EXPECT_TRUE(mismatches(PaperId::Custom, true, 2001));

    std::ranges::fill(settings.overlay.path, 'x');
    EXPECT_FALSE(OverlayFormMismatches(settings));
}

}  // namespace
}  // namespace vms
