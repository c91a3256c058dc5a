/*
 * Checks the output tray list, the stacker order, the named lists and the colour mode. Trays are
 * looked up by model and answered by SDK number, with hidden and disabled states changing what is
 * offered. The stacker order also needs PDL data and two stackers. The colour mode tests follow a
 * change of mode into the public ICM method and the matching records of text and images.
 */
#include "finishing_bench.h"
#include "pcitems/finishing/output_tray_item.h"
#include "pcitems/finishing/output_trays.h"
#include "pcitems/finishing/punch_items.h"
#include "pcitems/quality/color_mode_item.h"
#include "pcitems/request_answers.h"
#include "presets/purposes/objective.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/quality/setting_record.h"
#include "vocabulary/output_tray.h"

namespace vms::test {
namespace {

TEST(OutputTray, EachModelHasItsOwn) {
    // Model numbers with the size of their tray list.
    const std::pair<ModelNumber, size_t> counts[] = {{1057, 13}, {30, 7}, {1017, 9}, {1001, 14}, {1006, 5}};
    for (const auto& [model, count] : counts) EXPECT_EQ(OutputTraysOf(model).size(), count) << model;
    EXPECT_NE(OutputTraysOf(1001)[1].text, OutputTraysOf(1036)[1].text);

    // Two trays of this model share a number; the first that is shown takes it.
    ItemBench bench({.model = 1021});
    auto& tray = bench.Add(PCSvCB_PaperOutput);
    EXPECT_EQ(bench.Set(SdkId::PaperOutput, 7), Done);
    EXPECT_EQ(CurrentKeyword(tray), "PAPEROUTPUT_TRAY_A_UPPER");
    // Number 7 belongs to two trays. With the first one hidden, the same request reaches
    // UpperLeft.
    ChoiceOf(tray, "PAPEROUTPUT_TRAY_A_UPPER").visible = false;
    EXPECT_EQ(bench.Set(SdkId::PaperOutput, 7), Done);
    EXPECT_EQ(OutputTray{bench.Settings().model.output.outputTray}, OutputTray::UpperLeft);

    // A disabled item still lists the single value 1, but does not accept it in a request.
    tray.enabled = false;
    EXPECT_THAT(bench.List(SdkId::PaperOutput), Optional(ElementsAre(1)));
    ExpectRefusal(bench, Refused, SdkId::PaperOutput, 1);
}

// The conditions are met one at a time, and the result shows which one is missing: Failed without
// PDL data, Refused with one stacker, NotSupported when both places name the same stacker. A reset
// is refused until an order has been set.
TEST(OutputTray, StackerOrderNeedsTwoStackers) {
    ItemBench bench({.sample = SamplePrinter::Production});
    auto& tray = bench.Add(PCSvCB_PaperOutput);
    ExpectRefusal(bench, Failed, SdkId::PaperOutputVariant, 48, 47);
    bench.User().Members().pdlData = std::make_unique<PCPdlData>();
    bench.User().GetPdlData()->Load(tray.Model(), tray.Description(), &bench.Options(), true);
    bench.Options().finishers = Finisher::Stacker;
    ExpectRefusal(bench, Refused, SdkId::PaperOutputVariant, 48, 47);

    bench.Options().finishers = Finisher::TwoStackers;
    ExpectRefusal(bench, NotSupported, SdkId::PaperOutputVariant, 47, 47);
    EXPECT_EQ(bench.Reset(SdkId::PaperOutputVariant), Refused);
    EXPECT_EQ(SetAll(bench, SdkId::PaperOutputVariant, 48, 47), Done);
    EXPECT_THAT(GetAll(bench, SdkId::PaperOutputVariant), ElementsAre(48, 47));
    EXPECT_THAT(bench.List(SdkId::PaperOutputVariant), Optional(ElementsAre(47, 48)));
    EXPECT_EQ(bench.Reset(SdkId::PaperOutputVariant), Done);
    EXPECT_EQ(CurrentKeyword(tray), "PAPEROUTPUT_AUTOCHANGE_STACKER_A");
}

// Follows the protocol of a named list: ask for the count, then pass room for one record more.
// That last record must have an empty name, which marks the end. The names come back as number and
// text, such as "7 Tray A".
std::vector<std::wstring> NamesOf(CmSv& item, SdkId id) {
    std::uint32_t count = 0;
    EXPECT_EQ(item.GetChoiceCount(id, &count), Done);
    std::vector<SdkNamedChoice> records(count + 1);
    EXPECT_EQ(item.GetChoiceList(id, records.data()), Done);
    EXPECT_STREQ(records.back().name, L"");
    std::vector<std::wstring> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) names.push_back(std::to_wstring(records[i].sdkValue) + L" " + records[i].name);
    return names;
}

TEST(NamedLists, GiveValuesWithTextsThatFit) {
    ItemBench bench({.model = 1006});
    EXPECT_THAT(NamesOf(bench.Add(PCSvCK_Punch), SdkId::PunchList), ElementsAre(L"1 On", L"0 Off"));
    auto& tray = bench.Add(PCSvCB_PaperOutput);
    // The hidden third tray drops out of the list, and the 40 characters of the fourth are cut to
    // 31.
    tray.Choices()[2].visible = false;
    tray.Choices()[3].text = std::wstring(40, L'x');
    EXPECT_THAT(NamesOf(tray, SdkId::PaperOutputNames),
                ElementsAre(L"1 Auto", L"7 Tray A", L"9 " + std::wstring(31, L'x'), L"10 Tray D"));

    // Once disabled, the list shrinks to Auto.
    tray.enabled = false;
    bench.Options().finishers = Finisher::PerfectBinder;
    EXPECT_THAT(NamesOf(tray, SdkId::PaperOutputNames), ElementsAre(L"1 Auto"));
}

TEST(ColorMode, KeepsTheMatchingInStep) {
    ItemBench bench({.model = ModelWith({Feature::ResetMatchingWhenSpooled})});
    FullDevmode& settings = bench.Settings();
    auto& mode = bench.Add(PCSvCB_Color);
    // Starts from system matching so that the change to none is visible. Mode 1 also turns off the
    // matching of text, and mode 2 gives images the driver's matching.
    settings.pub.dmICMMethod = DMICMMETHOD_SYSTEM;
    EXPECT_EQ(bench.Set(SdkId::ColorMode, 1), Done);
    EXPECT_EQ(settings.pub.dmICMMethod, DWORD{DMICMMETHOD_NONE});
    EXPECT_EQ(settings.colour.slots[kTextSlot].icc.mode, MatchingMode::Off);
    EXPECT_EQ(bench.Set(SdkId::ColorMode, 2), Done);
    EXPECT_EQ(settings.colour.slots[kImageSlot].icc.mode, MatchingMode::Driver);

    IccRecord& image = settings.colour.slots[kImageSlot].icc;
    // Neither value may survive: the preview click has to turn the matching off and take the mono
    // intent from the record of the model and purpose.
    image.mode = MatchingMode::Profile;
    image.intent = MatchingIntent::AbsoluteColorimetric;
    EXPECT_TRUE(bench.Manager().HandlePreviewAction(PreviewTarget::ColorMode, {.action = 0}));
    EXPECT_EQ(image.mode, MatchingMode::Off);
    EXPECT_EQ(
        image.intent,
        GetModelSettingRecord(mode.Model(), settings.quality.PurposeValue(), Language::EnglishUs).imageIntent.mono);
}

TEST(ColorMode, RenewsThePurposesMatchingUnlessThatWasSetByHand) {
    ItemBench bench;
    bench.User().Members().objectives = std::make_unique<Objective>(bench.Context());
    auto& mode = bench.Add(PCSvCB_Color);
    IccRecord& text = bench.Settings().colour.slots[kTextSlot].icc;
    // Both passes seed the same intent and choose MONO. It stays when the manual flag is set and
    // is replaced when it is not, even though the second pass finds MONO already selected.
    for (const bool byHand : {true, false}) {
        text.intent = MatchingIntent::AbsoluteColorimetric;
        bench.Settings().job.renderFlags.Set(RenderFlag::ManualColour, byHand);
        bench.Change(mode, "MONO");
        EXPECT_EQ(text.intent == MatchingIntent::AbsoluteColorimetric, byHand);
    }
}

}  // namespace
}  // namespace vms::test
