// What a user sees the sample printers' rules do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "entry/rules/rule_sheet.h"

namespace vms::test {
namespace {

using enum SamplePrinter;

/// Steps with `;` between them. "Key=VALUE" chooses; "Key VALUE greyed" and "Key@CHOICE free" say what must be seen.
struct Scenario {
    // Also serves as the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    SamplePrinter printer;
    // Neighbouring literals join into one text. A literal that ends in the middle of a step must
    // therefore keep its space: "Finishing$Method SORT " and "hidden;" make one step.
    const char* steps;
};

// The steps of a row build on one another, so their order is part of the test. In the first row
// BOOKLET turns Layout$Scaling from ON to "OFF greyed". NUP_2PAGES then puts Layout$Printing back
// to TWOSIDED and greys BOOKLET, and NUP_1PAGES frees BOOKLET again. A value that a rule has reset
// is not expected to come back: scaling ends as a plain OFF.
constexpr Scenario kScenarios[] = {
    {"BookletAgainstLayout", Colour,
     "Layout$Scaling=ON; Layout$Printing=BOOKLET; Layout$Scaling OFF greyed; Fini$Margin OFF greyed;"
     "Fini$BookletOptions OFF; Booklet$SheetPerSets 15 greyed; Booklet$PrintingMethod=DEVIDEINTOSETS;"
     "Booklet$SheetPerSets 15; Layout$PageLayout=NUP_2PAGES; Layout$Printing TWOSIDED; Layout$Printing@BOOKLET greyed;"
     "Fini$BookletOptions OFF hidden; Layout$PageLayout=NUP_1PAGES; Layout$Printing@BOOKLET free; Layout$Scaling OFF"},
    {"BookletAgainstFinishing", Production,
     "Finishing$Method=STAPLE; Adva$PunchCB=ON; Layout$MarginSet=10; Layout$Printing=BOOKLET; Finishing$Method SORT "
     "hidden;"
     "Adva$PunchCB NONE hidden; Layout$MarginSet 0 greyed; Finishing$TrimmerSelect MANUAL greyed; Adva$CenterFold=TRM;"
     "Finishing$TrimmerSize=50; Finishing$TrimmerSizeTopBtm=60; Finishing$TrimmerSelect=FOREONLY;"
     "Finishing$TrimmerSizeTopBtm 60 greyed; Layout$PageSize=EXECUTIVE; Adva$CenterFold OFF greyed"},
    {"PerfectBinding", Production,
     "Layout$Printing=BINDING; Fini$FinishingBinding OFF; Finishing$BindFrontCover NONE greyed;"
     "Finishing$BindingPrint=COVERPAGE; Finishing$BindFrontCover=FRONT; Adva$SelectFini=TRM; Adva$BindTrimmerSize=100;"
     "Adva$SelectPaper=TYPE; Adva$SelectTypePB OFF; Device$BinderQ7=OFF; Layout$Printing TWOSIDED;"
     "Layout$Printing@BINDING greyed"},
    {"TheColourPressBindsToItsOwnWidths", ColourProduction,
     "Layout$Printing=BINDING; Adva$SelectFini=TRM; Adva$BindTrimmerSize 0 greyed; Adva$BindTopbtmSize 0 greyed"},
    {"BookletsFoldedByHand", ColourProduction,
     "Booklet$SheetPerSets 25 greyed; Device$FinisherName=NONE; Device$StackerName=NONE; Device$InsertionName=NONE;"
     "Booklet$SheetPerSets 25 greyed; Device$BinderQ7=OFF; Booklet$SheetPerSets 15 greyed"},
    {"StapledBookletsFoldedByHand", Production,
     "Layout$Printing=BOOKLET; Booklet$PrintingMethod=DEVIDEINTOSETS; Booklet$SheetPerSets=25;"
     "Device$FinisherName=FIN_NOR_01; Booklet$SheetPerSets 15"},
    {"TheDeviceTrimsWithoutTheSecondTrimmer", ColourProduction,
     "Finishing$TrimmerSelect@DEVICE greyed; Device$TopBottomTrimmer=OFF; Layout$Printing=BOOKLET; Adva$CenterFold=TRM;"
     "Finishing$TrimmerSelect DEVICE; Finishing$TrimmerSelect@MANUAL greyed; Finishing$TrimmerSize 20 greyed"},
    {"PosterIsOneSided", Colour,
     "Stamp$Stamp=ON; Layout$PageLayout=POSTER_2X2; Layout$Printing ONESIDED; Layout$Printing@TWOSIDED greyed;"
     "Stamp$Stamp OFF greyed; Layout$PageLayout=NUP_1PAGES; Layout$Printing=TWOSIDED"},
    {"StapleAgainstShiftAndTray", Colour,
     "Fini$StaplePosition OFF greyed; Finishing$Method=STAPLE; Fini$StaplePosition OFF; Finishing$Shift OFF greyed;"
     "Finishing$Method=SORT; Finishing$Shift ON; Finishing$Shift=OFF; Finishing$Method=STAPLE; Finishing$Method=SORT;"
     "Finishing$Shift OFF; Finishing$Method=STAPLE; Finishing$PaperOutput=PAPEROUTPUT_TRAY_C_RIGHT;"
     "Finishing$Method SORT; Finishing$Method@STAPLE greyed"},
    {"TurningThePage", Colour,
     "Layout$PageLayout=NUP_2PAGES; Layout$PageOrder DIRECTION_LR; Devmode$Orientation=LANDSCAPE;"
     "Layout$PageOrder DIRECTION_UD; Layout$PageLayout=NUP_4PAGES; Layout$PageOrder DIRECTION_LUR;"
     "Finishing$Method=STAPLE; Finishing$Position@TOP_W free; Finishing$Position@LEFT_W greyed;"
     "Devmode$Orientation=PORTRAIT; Finishing$Position@TOP_W greyed; Finishing$Position@LEFT_W free;"
     "Layout$BindingLocation=LONGRB; Finishing$Position UPPER_RIGHT_S"},
    {"ScalingFollowsTheSizes", Mono,
     "Layout$ScalingRatio 100 greyed; Layout$PageSize=A3; Layout$OutPutSize A4; Layout$OutPutSize@DRAFT greyed;"
     "Layout$ScalingRatio 69 greyed; Layout$Scaling=ON; Layout$ScalingRatio=50"},
    {"HolesAndFoldsAgainstSize", Production,
     "Adva$PunchCB=ON; Finishing$Fold@CFOLD greyed; Layout$PageSize=A3; Adva$PunchCB NONE greyed;"
     "Layout$BindingLocation=SHORTTR; Adva$PunchCB=ON; Finishing$Fold=ZFOLD; Layout$PageSize=A5; Finishing$Fold OFF "
     "greyed;"
     "Layout$PageSize=A4; Finishing$Fold=CFOLD; Misc$FoldDetails OFF; Detl$RotatePrint180CB OFF greyed"},
    {"MixedSizes", Production,
     "Layout$PageSize=B4; Finishing$MixedPaperPrint=ON; Finishing$MixedPaperSize MIXEDPAPER_B4B5; Fini$Margin OFF "
     "hidden;"
     "Layout$PageSize=A5; Finishing$MixedPaperPrint OFF greyed; Fini$Margin OFF"},
    {"Envelopes", Mono,
     "Layout$PageSize=ENV_DL; PaperSource$PaperType ENVELOPE greyed; Devmode$PaperSelection MANUAL;"
     "Layout$Printing ONESIDED; Layout$PageSize=A4; PaperSource$PaperType PLANE; Devmode$PaperSelection@AUTO free"},
    {"TransparenciesAgainstCovers", Colour,
     "PaperSource$FrontSource CASSETTE1 greyed; PaperSource$CoverSettings=FRONT; PaperSource$FrontPrintSide=FRONT;"
     "Layout$PageSize=SRA3; PaperSource$FrontSource MANUAL; PaperSource$Selection@TRANSPARENCY greyed; "
     "Layout$PageSize=A4;"
     "PaperSource$Selection=TRANSPARENCY; PaperSource$CoverSettings NONE greyed; Layout$Printing ONESIDED"},
    {"TabSheets", Production,
     "PaperSource$Selection=INSERTSHEET; Chapter$TabPaperDetails OFF greyed; Chapter$InsertSheet=INDEXPAPER;"
     "Chapter$TabPaperDetails OFF; Index$TabInsertShift=SHIFT_OFF; Index$TabInsertPaper=LETTER; Layout$PageSize=A3;"
     "Chapter$InsertSheet INSERTIONPAPER"},
    {"Banner", Colour, "Detl$Banner=AUTO; Detl$BannerSelectBy=PAPER_TYPE; Detl$BannerSelectPaper AUTO greyed"},
    {"OneGutterInTwoDialogs", Production,
     "Layout$MarginSet=12; Layout$MixedPaperMarginSettings 12; Layout$MixedPaperMarginSettings=7; Layout$MarginSet 7"},
    {"InserterFeedingGoesWithTheInserter", Production,
     "DeviceFunction$Insertion ON; Device$InsertionName=NONE; DeviceFunction$Insertion OFF greyed"},
    {"TransparenciesByHand", Mono,
     "PaperSource$Selection=TRANSPARENCY; PaperSource$Transparency MANUAL greyed; PaperSource$Transparency@CASSETTE1 "
     "hidden"},
    {"Colour", Colour,
     "Quality$VeluTone=ON; ColorVelutone$Setting OFF; Quality$Color=MONO; Quality$VeluTone OFF greyed;"
     "ColorVelutone$Setting OFF greyed; Quality$Resolution=SUPERFINE; Layout$PageSize=A0; Quality$Resolution FINE"},
    {"FineGrainLeavesTheDepthToThePrinter", Colour,
     "Quality$ColorDepth=HQ2; Devmode$ColorHalfToningObj=FINEGRAIN; Quality$ColorDepth PANEL greyed"},
    {"ExceptionPages", ColourProduction,
     "Exception$SharpnessSlider 0 greyed; Exception$Sharpness=ON; Exception$SharpnessSlider=2;"
     "Exception$PaperSource SAMEJOB greyed; Exception$SelectBy=PAPERSELECTION; Exception$PaperSource=CASSETTE1"},
    {"Equipment", Colour,
     "Finishing$Punch OFF hidden; Finishing$Rotate OFF greyed; Bs$JobOperation=STORE; Finishing$Method=STAPLE;"
     "Device$FinisherName=NONE; Finishing$Method SORT; Finishing$Rotate=ON; Device$OptionTray OFF greyed;"
     "Finishing$PaperOutput@PAPEROUTPUT_TRAY_B_UPPER hidden; Device$HardDisk=OFF; Bs$JobOperation PRINT;"
     "Bs$JobOperation@SECURED greyed; Stamp$Stamp=ON; Device$SpoolSetting=DISABLE; Stamp$Stamp OFF greyed"},
};

// Holds no state of its own: each scenario builds its sheet in the test body, so nothing carries
// over from one row to the next.
class Rules : public testing::TestWithParam<Scenario> {};

// Runs the steps from left to right on a single sheet. A check that fails lets the later steps run
// on, while a choice that is not offered throws out of Choose and ends the scenario.
TEST_P(Rules, GreyResetAndFree) {
    RuleSheet sheet(GetParam().printer);
    std::istringstream steps(GetParam().steps);
    // Skipping white space first lets a row write its steps with or without a space after the
    // semicolon. Without it the key would begin with a blank and no item would be found.
    for (std::string step; std::getline(steps >> std::ws, step, ';');) {
        if (step.find('=') != std::string::npos) {
            sheet.Choose(step);
        } else {
            // The name ends at the first space. "Layout$Scaling OFF greyed" gives
            // "Layout$Scaling", StateOf adds "OFF greyed", and the joined text must equal the
            // whole step. In "Layout$Printing@BOOKLET greyed" the choice stays part of the name,
            // so StateOf answers for the choice and not for the list.
            const std::string name = step.substr(0, step.find(' '));
            EXPECT_EQ(name + ' ' + sheet.StateOf(name), step);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, Rules, testing::ValuesIn(kScenarios),
                         [](const auto& test) { return test.param.name; });

// A request that comes from a program must be turned down as a whole; it may not clear the
// settings that stand in its way.
TEST(RulesForPrograms, RefuseAGreyedChoiceAndLoseNothing) {
    RuleSheet sheet(Colour);
    sheet.Choose("Layout$PageLayout=NUP_4PAGES");
    sheet.Choose("Finishing$Method=STAPLE");
    // Taken after both choices, so that it includes the layout and the stapling that the refusal
    // has to keep.
    const std::vector<std::string> before = sheet.Describe();

    EXPECT_EQ(sheet.Manager().SetSdkNumber(SdkId::Booklet, 1), SdkResult::Refused);
    EXPECT_EQ(sheet.Describe(), before);
    // Names the value outright, because two equal descriptions would also result if the stapling
    // had been lost before the first of them was made.
    EXPECT_EQ(sheet.StateOf("Finishing$Method"), "STAPLE");
}

TEST(PresetButtons, FollowThePermissionToEditProfiles) {
    RuleSheet sheet(Colour);
    // Each permission is written first and then read back through a newly opened sheet. The three
    // states are joined into one text, so a single comparison shows them all when it fails.
    const auto grantAndShow = [&](Permission permission) {
        // SelectOnly and Neither expect the same text below, so a write that failed between them
        // would show nowhere but here.
        EXPECT_TRUE(sheet.User().WritePermission(permission));
        sheet.Reopen();
        return sheet.StateOf("User$PermitEdit") + ", " + sheet.StateOf("Bs$AddPreset") + ", " +
               sheet.StateOf("Bs$EditPreset");
    };
    EXPECT_EQ(grantAndShow(Permission::SelectOnly), "OFF, OFF greyed, OFF greyed");
    EXPECT_EQ(grantAndShow(Permission::Neither), "OFF, OFF greyed, OFF greyed");
    // Comes last, so it also shows that buttons greyed under the earlier permissions are free
    // again on a new sheet.
    EXPECT_EQ(grantAndShow(Permission::SelectAndEdit), "ON, OFF, OFF");
}

// The brightness slider beside it draws from the DEVMODE itself.
TEST(OneSettingInTwoDialogs, ShowsWhatEitherStored) {
    // Two items carry the same key here, and a lookup by key returns a single item. The test
    // therefore gathers both from the full list of settings.
    RuleSheet sheet(ColourProduction);
    std::vector<CmSvOnOff*> views;
    for (const RuleSheet::Setting& setting : sheet.Settings()) {
        if (setting.item->Key() == "PSColor$Brightness") views.push_back(dynamic_cast<CmSvOnOff*>(setting.item));
    }
    // With fewer than two views the loop below would compare an item with nothing but itself and
    // pass without proving anything.
    ASSERT_EQ(views.size(), 2u);
    // Each view takes its turn as the one that is changed, so the value has to travel both ways.
    // If both start OFF, the first turn leaves both ON and the second leaves both OFF again.
    for (CmSvOnOff* changed : views) {
        changed->SetOn(!changed->IsOn());
        sheet.Manager().ApplyChange(*changed);
        for (const CmSvOnOff* view : views) EXPECT_EQ(view->IsOn(), changed->IsOn());
    }
}

TEST(TakingADrawerAway, LeavesTheTransparenciesASourceThatIsListed) {
    RuleSheet sheet(Production);
    // With the pedestal unit at NONE, the single optional cassette is what the test adds and later
    // takes away.
    sheet.Choose("Device$Pedistalunit=NONE");
    sheet.Choose("Device$OptOneCassette=ON");
    // Brings the lists in line with the new equipment before CASSETTE2 is chosen; Choose throws
    // for a choice that its list does not have.
    sheet.Manager().ReinitializeAll();
    sheet.Choose("PaperSource$Selection=TRANSPARENCY");
    sheet.Choose("PaperSource$Transparency=CASSETTE2");

    sheet.Choose("Device$OptOneCassette=OFF");
    sheet.Manager().ReinitializeAll();  // as the paper source page does when it is shown again
    // The choice must be gone from the list and not merely greyed, which is why the item needs
    // another value.
    EXPECT_EQ(sheet.StateOf("PaperSource$Transparency@CASSETTE2"), "unlisted");
    EXPECT_EQ(sheet.StateOf("PaperSource$Transparency"), "MANUAL");
    // The item, the job and the validated job are checked one by one, since a page could show
    // MANUAL while the DEVMODE still held the drawer that is gone.
    EXPECT_EQ(sheet.Job().paperSource.transparencyBin, BinId::Manual);
    EXPECT_EQ(sheet.Validated().paperSource.transparencyBin, BinId::Manual);
}

// Validation takes the first cassette where the source of the cover is gone.
TEST(TakingADrawerAway, LeavesTheBindingCoverTheFirstCassette) {
    // The counterpart of the test above, with another fallback: the cover goes to CASSETTE1 where
    // the transparencies go to MANUAL.
    RuleSheet sheet(ColourProduction);
    sheet.Choose("Layout$Printing=BINDING");
    sheet.Choose("Device$Pedistalunit=BULKDECK");
    // CASSETTE4 has to be listed before it can be chosen, so the lists are built again as soon as
    // the deck is there.
    sheet.Manager().ReinitializeAll();
    sheet.Choose("Finishing$FeedBindingPaper=CASSETTE4");

    sheet.Choose("Device$Pedistalunit=NONE");
    sheet.Manager().ReinitializeAll();
    EXPECT_EQ(sheet.StateOf("Finishing$FeedBindingPaper@CASSETTE4"), "unlisted");
    EXPECT_EQ(sheet.StateOf("Finishing$FeedBindingPaper"), "CASSETTE1");
    EXPECT_EQ(sheet.Job().model.output.coverSource, BinId::Cassette1);
    // Validation has to arrive at the same cassette as the page, or the job would print from a
    // source that the user did not see.
    EXPECT_EQ(sheet.Validated().model.output.coverSource, BinId::Cassette1);
}

// A one-sided job with a gutter prints only the fronts of its covers, until the user chooses other sides.
TEST(CoverSides, GoToTheFrontsWhenTheLayoutChangesOnly) {
    RuleSheet sheet(Colour);
    // The gutter comes last because it is the change that resets the sides. They are set to BOTH
    // and BACK before it, so a FRONT afterwards can only come from the reset.
    for (const char* step :
         {"Layout$Printing=ONESIDED", "PaperSource$CoverSettings=BOTH", "PaperSource$FrontPrintSide=BOTH",
          "PaperSource$BackPrintSide=BACK", "Layout$MarginSet=10"}) {
        sheet.Choose(step);
    }
    EXPECT_EQ(sheet.StateOf("PaperSource$FrontPrintSide") + ", " + sheet.StateOf("PaperSource$BackPrintSide"),
              "FRONT, FRONT");
    // The fields of the job must follow the items, so they are read directly as well.
    EXPECT_EQ(sheet.Job().model.source.frontCoverSides, PrintedSides::Front);
    EXPECT_EQ(sheet.Job().model.source.backCoverSides, PrintedSides::Front);

    // The gutter is still 10 here, so these sides are chosen within a job that already prints
    // fronts, and they have to stay.
    sheet.Choose("PaperSource$FrontPrintSide=NONE");
    sheet.Choose("PaperSource$BackPrintSide=BOTH");
    // Runs the rules without any change of the layout. A rule that looked only at the present
    // layout, and not at the change into it, would put FRONT back here.
    sheet.Manager().EvaluateAll();
    EXPECT_EQ(sheet.StateOf("PaperSource$FrontPrintSide") + ", " + sheet.StateOf("PaperSource$BackPrintSide"),
              "NONE, BOTH");

    // In a two-sided job a gutter that goes from 10 to 5 must leave the sides alone.
    sheet.Choose("Layout$Printing=TWOSIDED");
    sheet.Choose("PaperSource$FrontPrintSide=BOTH");
    sheet.Choose("Layout$MarginSet=5");
    EXPECT_EQ(sheet.StateOf("PaperSource$FrontPrintSide"), "BOTH");

    // A short-edge binding does the same without a gutter.
    for (const char* step : {"Layout$MarginSet=0", "Layout$Printing=ONESIDED", "PaperSource$FrontPrintSide=BOTH",
                             "PaperSource$BackPrintSide=BACK", "Layout$BindingLocation=SHORTTR"}) {
        // The gutter goes to 0 before the sides are chosen, which leaves the short edge, set last,
        // as the sole cause of the reset.
        sheet.Choose(step);
    }
    EXPECT_EQ(sheet.StateOf("PaperSource$FrontPrintSide") + ", " + sheet.StateOf("PaperSource$BackPrintSide"),
              "FRONT, FRONT");
    sheet.Choose("PaperSource$BackPrintSide=BOTH");
    sheet.Manager().EvaluateAll();
    EXPECT_EQ(sheet.StateOf("PaperSource$BackPrintSide"), "BOTH");
}

// Sides chosen by hand stay while the layout changes within such a job; only a change into one resets them.
TEST(CoverSides, AreResetOnlyWhenTheLayoutBecomesOneThatPrintsFronts) {
    // The steps in layout run before the front side is set to BOTH, and change runs after it. The
    // last field is the side expected then: BOTH if the choice was kept, FRONT if it was reset.
    struct Case {
        const char* layout;
        const char* change;
        const char* front;
    };
    // What counts is whether the job printed fronts before the change. A gutter from 5 to 10 stays
    // within such a job, so BOTH is kept. Under SHORTTR a gutter from 10 to 0 does too, as the
    // short edge is enough by itself. TWOSIDED with a gutter of 5 is not such a job, so the change
    // to ONESIDED enters one and gives FRONT.
    constexpr Case kCases[] = {
        {"Layout$MarginSet=5", "Layout$MarginSet=10", "BOTH"},
        {"Layout$MarginSet=5", "Layout$BindingLocation=SHORTTR", "BOTH"},
        {"Layout$BindingLocation=SHORTTR; Layout$MarginSet=10", "Layout$MarginSet=0", "BOTH"},
        {"Layout$BindingLocation=SHORTTR", "Layout$BindingLocation=SHORTBL", "BOTH"},
        {"Layout$BindingLocation=SHORTTR", "Devmode$Orientation=LANDSCAPE", "BOTH"},
        {"Layout$Printing=TWOSIDED; Layout$MarginSet=5", "Layout$Printing=ONESIDED", "FRONT"},
        {"Layout$MarginSet=0", "Layout$BindingLocation=SHORTBL", "FRONT"},
        {"Layout$BindingLocation=LONGRB", "Layout$MarginSet=5", "FRONT"},
        {"Layout$BindingLocation=SHORTTR; Layout$MarginSet=5", "Layout$BindingLocation=LONGLT", "BOTH"},
        // While spooling is off the item leaves the sides alone, so they are reset when it comes back on.
        {"Layout$MarginSet=5; Device$SpoolSetting=DISABLE", "Device$SpoolSetting=AUTO", "FRONT"},
        {"Layout$BindingLocation=SHORTTR; Device$SpoolSetting=DISABLE", "Device$SpoolSetting=HOST", "FRONT"},
        {"Layout$MarginSet=5", "Device$SpoolSetting=HOST", "BOTH"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.layout) + " then " + c.change);
        // A new sheet for each case, as what is tested depends on the layout that came before.
        RuleSheet sheet(Colour);
        // The common starting point; a case may override it, as the one that begins with TWOSIDED
        // does.
        sheet.Choose("Layout$Printing=ONESIDED");
        sheet.Choose("PaperSource$CoverSettings=BOTH");
        std::istringstream steps(c.layout);
        for (std::string step; std::getline(steps >> std::ws, step, ';');) sheet.Choose(step);
        // Must follow the layout steps, because those may reset the sides themselves.
        sheet.Choose("PaperSource$FrontPrintSide=BOTH");
        // Makes sure that BOTH was in place before the change, so that the result can be put down
        // to the change alone.
        ASSERT_EQ(sheet.StateOf("PaperSource$FrontPrintSide"), "BOTH");
        sheet.Choose(c.change);
        EXPECT_EQ(sheet.StateOf("PaperSource$FrontPrintSide"), c.front);
    }
}

TEST(StoredConflicts, OpenAsAConsistentSetThatThenStays) {
    RuleSheet sheet(Production);
    sheet.Choose("Finishing$Method=STAPLE");
    sheet.Choose("Adva$PunchCB=ON");
    // Written straight into the job, past the items, so no rule runs and the stapling and punching
    // stay beside a paper that conflicts with them.
    sheet.Job().paperSource.selection = PaperSelection::Transparency;

    // The conflict is saved with the job, and the new sheet has to settle it while it opens.
    sheet.Reopen();
    EXPECT_EQ(sheet.StateOf("Layout$Printing"), "ONESIDED");
    // The paper is kept and the finishing gives way: STAPLE becomes SORT, and the punching is both
    // reset and greyed.
    EXPECT_EQ(sheet.StateOf("Finishing$Method"), "SORT");
    EXPECT_EQ(sheet.StateOf("Adva$PunchCB"), "NONE greyed");

    const std::vector<std::string> first = sheet.Describe();
    // The settled job goes through the same way once more. Opening it again must change nothing,
    // or the settings would drift each time.
    sheet.Reopen();
    // ContainerEq names the lines that differ, which a plain comparison of two long lists would
    // leave to the reader.
    EXPECT_THAT(sheet.Describe(), testing::ContainerEq(first));
}

}  // namespace
}  // namespace vms::test
