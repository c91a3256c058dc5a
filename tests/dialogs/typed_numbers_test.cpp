#include "context/printer_traits.h"
#include "dialogs/finishing/mixed_paper_texts.h"
#include "dialogs/finishing/typed_lengths.h"
#include "dialogs/item_sheet.h"
#include "resources/finishing/ids.h"
#include "resources/job_output/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/quality/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "support/room_below.h"

namespace vms::test {
namespace {

using namespace desktop;

/// Past the edit's length limit, and whether or not the rules have enabled it.
void Enter(const Window& dialog, int editId, const wchar_t* text) {
    Perform([&] {
        SetDlgItemTextW(dialog.Handle(), editId, text);
        ShowDlgItem(dialog.Handle(), editId, true);
    });
}

TEST(TypedNumbers, ABadOneKeepsTheDialogOpenOnItsEdit) {
    using enum DialogKind;
    const struct {
        DialogKind kind;
        bool inches;
        int edit;
        const wchar_t* bad;
        const wchar_t* good;
        MessageId message;
    } cases[] = {
        {Gutter, false, IDC_GUTTER_MARGIN, L"65541", L"5", MessageId::GutterOutOfRange},
        {Gutter, true, IDC_GUTTER_MARGIN, L"9.0", L"2.09", MessageId::GutterOutOfRange},
        {MixPaperSetting, false, IDC_MIXED_PAPER_MARGIN, L"x", L"5", MessageId::GutterOutOfRange},
        {BookletOptions, false, IDC_CREEP_WIDTH, L"10.01", L"10", MessageId::BookletValueOutOfRange},
        {BookletOptions, true, IDC_CREEP_WIDTH, L"0.401", L"0.4", MessageId::BookletValueOutOfRange},
        {BookletOptions, true, IDC_BOOKLET_MARGIN, L"2.0", L"1.99", MessageId::BookletValueOutOfRange},
        {FinishingNumbering, false, IDC_DOCUMENT_NUMBER, L"4294967297", L"9999", MessageId::DocumentNumberOutOfRange},
        {FinishingDrawingShift, false, IDC_BACK_SIDE_TOP, L"-51", L"-50", MessageId::DrawingShiftOutOfRange},
        {FinishingDrawingShift, true, IDC_BACK_SIDE_TOP, L"2.1", L"-2.05", MessageId::DrawingShiftOutOfRange},
        {FinishingDetails, false, IDC_FRONT_SIDE_RIGHT, L"50.0", L"-50", MessageId::ShiftOutOfRange},
        {FinishingBinding, false, IDC_BIND_TRIMMER_SIZE, L"0.1", L"20.0", MessageId::TrimWidthOutOfRange},
        {TabPosition, false, IDC_TAB_CREATE_SHIFT_WIDTH, L"25.5", L"25.4", MessageId::TabShiftOutOfRange},
        // In the unit of the tab's own setting, whatever the other lengths are shown in.
        {TabPosition, true, IDC_TAB_CREATE_SHIFT_WIDTH, L"25.5", L"25.4", MessageId::TabShiftOutOfRange},
        {HalftoneCustom, false, IDC_HALFTONE_FREQ, L"150.1", L"150.0", MessageId::HalftoneFrequencyOutOfRange},
        {HalftoneCustom, false, IDC_HALFTONE_ANGLE, L"90.5", L"90", MessageId::HalftoneAngleOutOfRange},
        {GrayscaleSettings, false, IDC_GRAY_BRIGHTNESS, L"-51", L"+30", MessageId::GrayBrightnessOutOfRange},
        {TrueTypeSettings, false, IDC_THRESHOLD, L"3001", L"3000", MessageId::ThresholdOutOfRange},
        {TrueTypeSettings, false, IDC_THRESHOLD, L"-1", L"0", MessageId::ThresholdOutOfRange},
    };
    ItemSheet sheet(SamplePrinter::Production);
    sheet.Options().functions.Set(DeviceFunction::FrontBackImageShift);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        sheet.User().SetShowsInches(c.inches);
        sheet.Settings().model.output.flags.Set(
            {OutputFlag::ShiftOrigin, OutputFlag::CustomCoverPaper, OutputFlag::TrimInMillimetres});
        sheet.Settings().model.source.createdTabShiftUnit = ShiftUnit::Millimetres;
        sheet.Settings().layout.bookletFlags.Set(BookletFlag::UseMargin);
        sheet.Work(c.kind, [&](const Window& dialog) {
            Enter(dialog, c.edit, c.bad);
            sheet.ExpectRefusal(dialog, c.message, c.edit);
            Enter(dialog, c.edit, c.good);
            dialog.Control(IDOK).Click();
            EXPECT_FALSE(dialog.Exists());
        });
    }
    EXPECT_EQ(sheet.Settings().model.ps.greyAdjustment, 30);
}

TEST(TypedNumbers, TrimWidthsAreCutToTheirStepAndRoundedToMillimetres) {
    const TrimRanges ranges{{65, 495}, {26, 195}};
    EXPECT_EQ(TrimWidthOf(260, false, ranges), 66);
    EXPECT_EQ(TrimWidthOf(255, false, ranges), std::nullopt);
    EXPECT_EQ(TrimWidthOf(49'509, true, ranges), 495);
    EXPECT_EQ(TrimWidthOf(49'510, true, ranges), std::nullopt);
}

TEST(DrawingShift, WithoutSeparateSidesOneShiftServesAllPages) {
    ItemSheet sheet;
    sheet.Options().functions.Clear(DeviceFunction::FrontBackImageShift);
    sheet.Settings().model.output.flags.Set(OutputFlag::ShiftOrigin);
    sheet.Work(DialogKind::FinishingDrawingShift, [&](const Window& dialog) {
        ExpectSoundLayout(dialog);
        dialog.Control(IDC_SHIFT_TOP).Type(L"31");
        sheet.ExpectRefusal(dialog, MessageId::ShiftOutOfRange, IDC_SHIFT_TOP);
        dialog.Control(IDC_SHIFT_TOP).Type(L"-12");
        dialog.Control(IDC_SHIFT_RIGHT).Type(L"7");
        dialog.Control(IDOK).Click();
    });
    sheet.Work(DialogKind::FinishingDrawingShift, [&](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_SHIFT_TOP).Text().starts_with(L"-12"));
        EXPECT_TRUE(dialog.Control(IDC_SHIFT_RIGHT).Text().starts_with(L"7"));
    });
}

// A width that the user cannot change does not keep the dialog open, nor is its text taken.
TEST(BindingTrim, ADisabledEditIsLeftAlone) {
    ItemSheet sheet(SamplePrinter::Production);
    sheet.Settings().model.output.flags.Set(OutputFlag::TrimInMillimetres);
    const int stored = sheet.Settings().model.output.topBottomTrim;
    sheet.Work(DialogKind::FinishingBinding, [&](const Window& dialog) {
        Perform([&] {
            SetDlgItemTextW(dialog.Handle(), IDC_BIND_TOP_BOTTOM_SIZE, L"9999");
            EnableWindow(dialog.Control(IDC_BIND_TOP_BOTTOM_SIZE).Handle(), FALSE);
        });
        dialog.Control(IDOK).Click();
        EXPECT_FALSE(dialog.Exists());
    });
    EXPECT_EQ(sheet.Settings().model.output.topBottomTrim, stored);
}

TEST(JobNote, AnUnterminatedTitleIsCutAndStillLockedForAStoredJob) {
    ItemSheet sheet(SamplePrinter::Production);
    JobOptionPart& note = sheet.Settings().model.jobOptions;
    note.flags.Set(JobOptionFlag::JobNote);
    sheet.Work(DialogKind::FinishingJobNote, [&](const Window& dialog) {
        dialog.Control(IDC_NOTE_TEXT).Type(L"Rush");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(note.noteText), L"Rush");

    std::ranges::fill(note.noteTitle, L't');
    sheet.Settings().job.operation = JobOperation::Store;
    WorkDialog(sheet.sheet, DialogKind::FinishingJobNote, [&](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_NOTE_TITLE).Text().size(), 32U);
        EXPECT_FALSE(dialog.Control(IDC_NOTE_TITLE).IsEnabled());
    });
}

TEST(MixedPaper, TheLinesNameTheOutputPaperAndItsEdge) {
    ItemSheet sheet;
    FullDevmode& settings = sheet.Settings();
    settings.job.outputSize.code = PaperId::A3;
    settings.model.output.mixedPaperSize = MixedPaperSize::A3A4;
    settings.model.output.mixedPaperPattern = 3;
    MixedPaperLines lines = DescribeMixedPaper(sheet.sheet.Context(), settings);
    EXPECT_EQ(lines.document, L"This document (A3, portrait) is bound along the short edge at the top.");
    EXPECT_EQ(lines.smallPortrait, L"A4/portrait: long edge on the right");

    settings.model.output.mixedPaperSize = MixedPaperSize::LetterLegal;
    lines = DescribeMixedPaper(sheet.sheet.Context(), settings);
    EXPECT_EQ(lines.smallLandscape, L"Letter/landscape: short edge on the right");
}

TEST(MixedPaper, APatternThatIsNotOfferedShowsNoPicture) {
    ItemSheet sheet;
    sheet.Work(DialogKind::MixPaperSetting, [](const Window& dialog) {
        for (int pattern = 0; pattern < 4; ++pattern) {
            SCOPED_TRACE(pattern);
            EXPECT_EQ(dialog.Control(IDC_MIXED_PATTERN_1_PICTURE + pattern).IsVisible(),
                      dialog.Control(IDC_MIXED_PATTERN_1 + pattern).IsVisible());
        }
        EXPECT_TRUE(dialog.Control(IDC_MIXED_PATTERN_1_PICTURE).IsVisible());
        EXPECT_FALSE(dialog.Control(IDC_MIXED_PATTERN_4_PICTURE).IsVisible());
    });
}

// In the international variant the buttons picture an output paper of neither pair as Letter in every pattern,
// though the finishing page does so only in the patterns whose words that variant shows.
TEST(MixedPaper, ThePatternButtonsPictureAnUnpairedPaperAsLetter) {
    static constexpr int kLatePictures[] = {IDC_MIXED_PATTERN_3_PICTURE, IDC_MIXED_PATTERN_4_PICTURE};
    const auto picturesFor = [](PaperId paper) {
        ItemSheet sheet;
        FullDevmode& settings = sheet.Settings();
        settings.job.outputSize.code = paper;
        settings.model.output.mixedPaperSize = MixedPaperSize::LetterLegal;
        settings.model.output.mixedPaperPattern = 3;
        settings.pub.dmOrientation = DMORIENT_PORTRAIT;
        std::vector<std::vector<COLORREF>> pictures;
        sheet.Work(DialogKind::MixPaperSetting, [&](const Window& dialog) {
            EXPECT_TRUE(MatchesVariantString(sheet.sheet.Context(), Variant::International));
            for (const int picture : kLatePictures) pictures.push_back(PixelsOf(dialog.Control(picture)));
        });
        return pictures;
    };
    const auto letter = picturesFor(PaperId::Letter);
    EXPECT_EQ(picturesFor(PaperId::Executive), letter);
    // A4 is taken for the smaller paper of this pair, as the page takes the unpaired paper in these patterns.
    const auto a4 = picturesFor(PaperId::A4);
    ASSERT_EQ(a4.size(), letter.size());
    for (size_t button = 0; button < std::size(kLatePictures); ++button)
        EXPECT_NE(a4[button], letter[button]) << button;
}

TEST(PsOptions, DefaultsKeepsTheBitsThatTheDialogDoesNotShow) {
    ItemSheet sheet;
    sheet.Options().psOptions = Flags<PsOutputOption>::FromRaw(0x13);
    sheet.Work(DialogKind::PsOptions, [](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_PS_ASCII).IsChecked());
        dialog.Control(IDC_DEFAULTS).Click();
        dialog.Control(IDC_PS_NO_SCALING).Click();
        dialog.Control(IDC_PS_ERROR_PRINTING).Select(2);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(sheet.Options().psOptions.Raw(), 0x14U);
    EXPECT_EQ(sheet.Options().psErrorPrinting, PsErrorPrinting::Off);
}

/// Opens each of these dialogs that the printer has, and cancels it.
void ExpectSoundDialogsThatCancelCleanly(ItemSheet& sheet) {
    using enum DialogKind;
    CreateItemManager(sheet.User());
    for (const DialogKind kind : {MailBoxSettings,
                                  SecuredPrint,
                                  AccountManagement,
                                  JobOwnerName,
                                  UserDefinedPaper,
                                  BookletOptions,
                                  Gutter,
                                  Staple,
                                  MixPaperSetting,
                                  FinishingBinding,
                                  FinishingBanner,
                                  FinishingNumbering,
                                  FinishingDrawingShift,
                                  FinishingAdvanced,
                                  InsertingSheet,
                                  TabPaperDetails,
                                  TabPosition,
                                  FrontAndBackCover,
                                  PaperSourceSettings,
                                  ColorDetails,
                                  ColorDetailsVelutone,
                                  ColorDetailsAdjustment,
                                  GrayscaleSettings,
                                  HalftoneCustom,
                                  HoldQueue,
                                  FinishingJobNote,
                                  FinishingDetails,
                                  FinishingDetailsSet,
                                  QualityDetails,
                                  QualityDetailsSet,
                                  TrappingSet,
                                  TrueTypeSettings,
                                  TonerDensityCmyk,
                                  PsOptions,
                                  FormatSettings}) {
        if (!BuildDialogDescriptor(sheet.sheet.Context(), kind)) continue;
        SCOPED_TRACE(testing::Message() << "kind " << ToRaw(kind));
        const auto before = std::make_unique<FullDevmode>(sheet.Settings());
        const auto optionsBefore = std::make_unique<PsOptionBlock>(sheet.Options());
        WorkDialog(sheet.sheet, kind, [&](const Window& dialog) {
            ExpectSoundLayout(dialog);
            dialog.Control(IDCANCEL).Click();
        });
        EXPECT_TRUE(HaveSameBytes(*before, sheet.Settings()));
        EXPECT_EQ(std::memcmp(optionsBefore.get(), &sheet.Options(), sizeof(PsOptionBlock)), 0);
    }
}

// Also those that only open with other settings than a printer starts with.
TEST(Layout, EveryDialogIsSoundOnEverySamplePrinterAndCancelChangesNothing) {
    for (const SamplePrinter sample : kSamplePrinters) {
        SCOPED_TRACE(testing::Message() << "printer " << ToRaw(sample));
        ItemSheet sheet(sample);
        ExpectSoundDialogsThatCancelCleanly(sheet);
    }
}

// A row that the printer lacks leaves no gap: the colour printer folds every booklet in one set of sheets, and the
// production printer has no fine adjustment of the toner densities.
TEST(Layout, DialogsCloseUpOverTheRowsThatThePrinterLacks) {
    const struct {
        SamplePrinter sample;
        DialogKind kind;
        int missing;
        int lastRow;
        int below;
        int margin;  // dialog units, as the template leaves between the two
    } cases[] = {
        {SamplePrinter::Colour, DialogKind::BookletOptions, IDC_BOOKLET_SADDLE_SHEETS, IDC_BOOKLET_SHEETS_PER_SET,
         IDC_BOOKLET_METHOD_GROUP, 8},
        {SamplePrinter::Production, DialogKind::TonerDensityCmyk, IDC_FINE_ADJUST, IDC_DENSITY_BLACK_SLIDER, IDOK, 10},
        {SamplePrinter::Colour, DialogKind::SecuredPrintConfirm, IDC_SECURED_NOTE, IDC_SECURED_USER_NAME,
         IDC_SECURED_PIN, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToRaw(c.kind));
        ItemSheet sheet(c.sample);
        sheet.Work(c.kind, [&](const Window& dialog) {
            EXPECT_FALSE(dialog.Control(c.missing).IsVisible());
            EXPECT_NEAR(RoomBelow(dialog, c.lastRow, c.below), UnitsDown(dialog, c.margin), 1);
            dialog.Control(IDCANCEL).Click();
        });
    }
}

// The models whose templates of these dialogs no sample printer has.
TEST(Layout, TheDialogsOfOtherModelsAreSoundToo) {
    for (const ModelNumber model : {1011, 1016, 1032, 1039, 1061}) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        ItemSheet sheet(model);
        ExpectSoundDialogsThatCancelCleanly(sheet);
    }
}

}  // namespace
}  // namespace vms::test
