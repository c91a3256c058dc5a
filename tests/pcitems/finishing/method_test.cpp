/*
 * Drives the finishing items through the ways a setting can change: an SDK request, a choice in
 * the dialog, an action string and a click in the preview. The outcome is then read from the
 * devmode, from the items' selections and from the SDK getters, since one request may touch
 * several of these. The tests built on the shared fixtures run as sequences in which later steps
 * start from the state that earlier ones left. Results are told apart throughout: NotSupported for
 * a value or item that does not exist here, Refused for one that exists but cannot be used now.
 */
#include "finishing_bench.h"
#include "items/finishing/finishing_items.h"
#include "pcitems/finishing/binding_edge_item.h"
#include "pcitems/finishing/booklet_option_items.h"
#include "pcitems/finishing/finish_method_item.h"
#include "pcitems/finishing/fold_items.h"
#include "pcitems/finishing/mixed_paper_items.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/finishing/punch_items.h"
#include "pcitems/finishing/shift_items.h"
#include "pcitems/finishing/staple_position_item.h"
#include "pcitems/page_setup/paper_size_lists.h"
#include "support/core/japanese_variant.h"

namespace vms::test {
namespace {

// Bits above the method number in a FinishMethod request. The number sits in the low bits and the
// companions are or-ed in, so method 3 with punch and fold is 0x60003.
constexpr int kWithRotate = 0x10000;
constexpr int kWithPunch = 0x20000;
constexpr int kWithFold = 0x40000;

// The bench has to stay the first member: the references below are initialised from it in
// declaration order. The order of the Add calls is also the order in which the items join the
// bench. Rotate and offset are switched on in the device description for all tests that use this
// fixture.
struct Finishing : testing::Test {
    ItemBench bench{{.sample = SamplePrinter::Production, .describe = [](DeviceDescription& description) {
                         description.features.finishing.rotate = description.features.finishing.offset =
                             FeatureSwitch::On;
                     }}};
    // A reference to the bench's live devmode, not a copy. Tests write through it to prepare a
    // state and read through it to see what a request stored.
    FullDevmode& settings = bench.Settings();
    CmSvComboBox& method = bench.Add(PCSvCB_FinishMethod);
    CmSvComboBox& side = bench.Add(PCSvCB_Printing);
    CmSvComboBox& edge = bench.Add(PCSvCB_BindDirect);
    CmSvComboBox& punch = bench.Add(PCSvCB_Punch);
    CmSvComboBox& fold = bench.Add(PCSvCB_Fold);
    CmSvCheckBox& rotate = bench.Add(PCSvCK_Rotate);
    CmSvCheckBox& shift = bench.Add(PCSvCK_Offset);
};

// Stapling sets the public collation, and turning on StapleGroup takes it away again. The combined
// state then reads as method 6, while the plain Staple getter answers 0, so the two staple forms
// exclude each other.
TEST_F(Finishing, MethodKeepsThePublicCollationInStep) {
    bench.Change(method, "STAPLE");
    EXPECT_EQ(settings.pub.dmCollate, DMCOLLATE_TRUE);
    EXPECT_EQ(bench.Set(SdkId::StapleGroup, 1), Done);
    EXPECT_EQ(settings.pub.dmCollate, DMCOLLATE_FALSE);
    EXPECT_EQ(bench.Get(SdkId::FinishMethod), 6u);
    EXPECT_EQ(bench.Get(SdkId::Staple), 0u);

    // Leaving StapleGroup cannot land on SORT once that choice is not selectable. The method goes
    // to OFF, and DM_COLLATE leaves dmFields, so the public part makes no statement on collation
    // at all.
    ChoiceOf(method, "SORT").selectable = false;
    EXPECT_EQ(bench.Set(SdkId::StapleGroup, 0), Done);
    EXPECT_EQ(CurrentKeyword(method), "OFF");
    EXPECT_FALSE(settings.pub.dmFields & DM_COLLATE);
}

TEST(JobSpooling, KeepsThePublicCollationInStep) {
    ItemBench bench{{.sample = SamplePrinter::Production}};
    bench.Add(CmSvCK_JobSpooling);
    // Collation must be on at the start, or the check after the request would pass without the
    // request having done anything.
    ASSERT_EQ(bench.Settings().pub.dmCollate, DMCOLLATE_TRUE);
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::JobSpooling), 0), Done);
    EXPECT_EQ(bench.Settings().pub.dmCollate, DMCOLLATE_FALSE);
}

TEST_F(Finishing, MethodRequestCarriesItsCompanions) {
    // The request is 0x60003. It sets three finisher flags at once, and the getter puts the same
    // number together again from them.
    EXPECT_EQ(bench.Set(SdkId::FinishMethod, 3 | kWithPunch | kWithFold), Done);
    EXPECT_TRUE(settings.finisher.flags.Has({FinisherFlag::Staple, FinisherFlag::Punch, FinisherFlag::ZFold}));
    EXPECT_THAT(GetAll(bench, SdkId::FinishMethod), ElementsAre(3 | kWithPunch | kWithFold));
    ExpectRefusal(bench, NotSupported, SdkId::FinishMethod, 4);
    ExpectRefusal(bench, NotSupported, SdkId::Staple, 2);

    EXPECT_EQ(bench.Reset(SdkId::FinishMethod), Done);
    EXPECT_EQ(bench.Get(SdkId::FinishMethod), 1u);
    // The companions decide the outcome of the whole request: with punch disabled it is refused,
    // and with punch hidden it is not supported, although method 3 itself has not changed.
    punch.enabled = false;
    ExpectRefusal(bench, Refused, SdkId::FinishMethod, 3 | kWithPunch);
    punch.visible = false;
    ExpectRefusal(bench, NotSupported, SdkId::FinishMethod, 3 | kWithPunch);

    // A booklet rules out a choice of method, so even value 0 is refused and the list request
    // gives no list, not an empty one.
    bench.Change(side, "BOOKLET");
    ExpectRefusal(bench, Refused, SdkId::FinishMethod, 0);
    EXPECT_EQ(bench.List(SdkId::FinishMethod), std::nullopt);
}

// The list holds method numbers followed by the companion bits that may be added. Number 2 is
// missing because GROUP is not selectable, and 0x10000 because rotate is disabled. Punch and fold
// are offered although both already have a choice, so working out the list must not disturb those
// choices.
TEST_F(Finishing, ListingTheMethodsChangesNothing) {
    bench.Change(fold, "ACCORDION");
    bench.Change(punch, "HOLEM");
    settings.model.output.foldPattern = 1;
    ChoiceOf(method, "GROUP").selectable = false;
    rotate.enabled = false;
    // The copy is taken after the preparations and before the list request. Comparing bytes covers
    // the devmode, but not what the items themselves have selected, which is why the fold and
    // punch keywords are checked as well.
    const auto before = std::make_unique<FullDevmode>(settings);

    EXPECT_THAT(bench.List(SdkId::FinishMethod), Optional(ElementsAre(0, 1, 3, 6, kWithPunch, kWithFold)));
    EXPECT_TRUE(SameBytes(*before, settings));
    EXPECT_EQ(CurrentKeyword(fold), "ACCORDION");
    EXPECT_EQ(CurrentKeyword(punch), "HOLEM");
}

// The three group commands run in sequence, so each has to undo what the one before it set.
// RotateGroup reads as 0x10002, ShiftGroup then drops the rotation, and Group drops the shift and
// leaves the ResetShift mark in its place.
TEST_F(Finishing, PreviewCommandSetsMethodRotationAndShiftTogether) {
    const auto& flags = settings.model.output.flags;
    EXPECT_TRUE(Click(bench, PreviewTarget::FinishingMethod, PreviewCommand::RotateGroup));
    EXPECT_EQ(bench.Get(SdkId::FinishMethod), 2u | kWithRotate);
    EXPECT_TRUE(Click(bench, PreviewTarget::FinishingMethod, PreviewCommand::ShiftGroup));
    EXPECT_FALSE(settings.finisher.flags.Has(FinisherFlag::Rotate));
    EXPECT_TRUE(flags.Has(OutputFlag::Shift));
    EXPECT_TRUE(Click(bench, PreviewTarget::FinishingMethod, PreviewCommand::Group));
    EXPECT_FALSE(flags.Has(OutputFlag::Shift));
    EXPECT_TRUE(flags.Has(OutputFlag::ResetShift));

    EXPECT_TRUE(Click(bench, PreviewTarget::PrintSide, PreviewCommand::Booklet));
    EXPECT_EQ(settings.job.pageLayout, PageLayout::Booklet);
}

// TwoSided, PerfectBinding and Booklet are separate requests, but they all move the selection of
// the one print side list.
TEST_F(Finishing, PrintSideRequestsAreSwitchesOfOneList) {
    auto& booklet = bench.Add(PCSvCB_BookletBindingLocationDT);
    EXPECT_EQ(bench.Set(SdkId::TwoSided, 0), Done);
    EXPECT_EQ(bench.Set(SdkId::BindingLocation, 2), Done);
    EXPECT_EQ(settings.finisher.foldLocation, BindingLocation::ShortTopRight);
    // Set to a value other than 0 so that the check after the steps shows that a change of print
    // side cleared it.
    settings.model.application.imposition = 2;
    // The rows depend on their order, as each starts from the style the last one left.
    // PerfectBinding 2 on a one-sided job gives BINDINGONE, TwoSided 1 turns that into BINDING,
    // and PerfectBinding 0 then leaves TWOSIDED. TwoSided 0 during BOOKLET is accepted and reads
    // back as 0, yet the style and the horizontal duplex stay.
    const struct {
        SdkId id;
        int value;
        const char* style;
        int duplex;
    } steps[] = {
        {SdkId::PerfectBinding, 2, "BINDINGONE", DMDUP_SIMPLEX},  {SdkId::TwoSided, 1, "BINDING", DMDUP_HORIZONTAL},
        {SdkId::PerfectBinding, 0, "TWOSIDED", DMDUP_HORIZONTAL}, {SdkId::Booklet, 1, "BOOKLET", DMDUP_HORIZONTAL},
        {SdkId::TwoSided, 0, "BOOKLET", DMDUP_HORIZONTAL},        {SdkId::Booklet, 0, "ONESIDED", DMDUP_SIMPLEX},
    };
    for (const auto& [id, value, style, duplex] : steps) {
        EXPECT_EQ(bench.Set(id, value), Done) << style;
        EXPECT_EQ(bench.Get(id), value) << style;
        EXPECT_EQ(CurrentKeyword(side), style);
        EXPECT_EQ(settings.pub.dmDuplex, duplex) << style;
    }
    EXPECT_EQ(CurrentKeyword(booklet), "RB");
    EXPECT_EQ(settings.model.application.imposition, 0);

    // Numbers outside the known ones are not supported. PerfectBinding 1 is a known number, so
    // once BINDINGONE cannot be selected the answer is Refused instead.
    ExpectRefusal(bench, NotSupported, SdkId::PerfectBinding, 3);
    ExpectRefusal(bench, NotSupported, SdkId::BindingLocation, 4);
    ChoiceOf(side, "BINDINGONE").selectable = false;
    ExpectRefusal(bench, Refused, SdkId::PerfectBinding, 1);
}

// The model lacks group stapling and the perfect binder, while the settings ask for both. The
// fields are filled in before the items are added, so the first selection already has to cope with
// them: Staple with Group shows as STAPLE, and the two-sided perfect binding as TWOSIDED.
TEST(FinishingLists, SettingsOfARicherModelShowAsTheNearestChoice) {
    ItemBench bench({.model = ModelWith({}, {Feature::StapleGroup, Feature::PerfectBinder})});
    FullDevmode& settings = bench.Settings();
    settings.finisher.flags = {FinisherFlag::Staple, FinisherFlag::Group};
    settings.model.output.flags.Set(OutputFlag::PerfectBinding);
    settings.job.printFlags.Set(PrintFlag::TwoSided);
    settings.pub.dmDuplex = DMDUP_VERTICAL;
    EXPECT_EQ(CurrentKeyword(bench.Add(PCSvCB_FinishMethod)), "STAPLE");
    auto& side = bench.Add(PCSvCB_Printing);
    EXPECT_EQ(CurrentKeyword(side), "TWOSIDED");

    // Simplex now contradicts the TwoSided print flag. No choice matches that mixture, and
    // LoadValue reports it by returning false.
    settings.pub.dmDuplex = DMDUP_SIMPLEX;
    EXPECT_FALSE(side.LoadValue(settings));
}

TEST(FinishingLists, AnotherRegionHasFewerEdgesAndPunchesButMorePatterns) {
    // Declared before the bench, so the variant is in force while the items build their lists and
    // until the bench is gone.
    const JapaneseVariant variant;
    ItemBench bench({.sample = SamplePrinter::Production});
    auto& edge = bench.Add(PCSvCB_BindDirect);
    EXPECT_THAT(Keywords(edge), ElementsAre("LONGLT", "SHORTTR"));
    // LANDSCAPE exchanges the short edge on offer, SHORTTR for SHORTBL, and leaves the number of
    // edges at two.
    EXPECT_TRUE(bench.Act(edge, {"LANDSCAPE"}));
    EXPECT_THAT(Keywords(edge), ElementsAre("LONGLT", "SHORTBL"));
    EXPECT_THAT(Keywords(bench.Add(PCSvCB_Punch)), ElementsAre("NONE", "ON"));
    bench.Add(PCSvRB_MixedPaperPattern);
    EXPECT_THAT(bench.List(SdkId::MixedPaperPattern), Optional(ElementsAre(0, 2, 3, 4)));
}

// Adds the staple position to the finishing items. The base fixture is complete by then, so the
// position joins a bench that already has a method and a binding edge.
struct Stapling : Finishing {
    CmSvRadioButton& position = bench.Add(PCSvRB_Position);

    std::vector<int> Allowed() {
        std::vector<int> points;
        for (const CmSvChoice& choice : position.Choices()) {
            if (choice.selectable) points.push_back(choice.value);
        }
        // Sorting makes the result independent of the order of the buttons, and lets a caller take
        // front and back as the smallest and largest point.
        std::ranges::sort(points);
        return points;
    }
};

// A position can be requested only while the method staples. The request names a corner as the
// user sees it, and the stored corner depends on how the sheet lies: number 3 is stored as
// TopRight at first, and as TopLeft once the table is set for landscape.
TEST_F(Stapling, AButtonStoresTheCornerOfTheSheetAsItLies) {
    ExpectRefusal(bench, Refused, SdkId::StaplePosition, 3);
    bench.Change(method, "STAPLE");
    EXPECT_EQ(bench.Set(SdkId::StaplePosition, 3), Done);
    EXPECT_EQ(settings.finisher.staplePosition, StapleLocation::TopRight);

    EXPECT_FALSE(bench.Act(position, {"SET_TABLE", "PORTRAIT"}));
    EXPECT_THAT(bench.Act(position, {"SET_TABLE", "LANDSCAPE"}), HasText("LOWER_RIGHT_S"));
    EXPECT_EQ(bench.Set(SdkId::StaplePosition, 3), Done);
    EXPECT_EQ(settings.finisher.staplePosition, StapleLocation::TopLeft);

    // Bound at a short edge, the sheet comes out turned by half.
    settings.layout.bindingLocation = BindingLocation::ShortBottomLeft;
    EXPECT_THAT(bench.Act(position, {"SET_TABLE", "PORTRAIT"}), HasText("LOWER_RIGHT_S"));
}

// With the fixed position, landscape answers UPPER_LEFT_S, where the movable stapler above answers
// LOWER_RIGHT_S.
TEST(FixedStapler, StaysAtTheUpperLeftOfThePage) {
    ItemBench bench({.model = ModelWith({Feature::FixedStaplePosition})});
    EXPECT_THAT(bench.Act(bench.Add(PCSvRB_Position), {"SET_TABLE", "LANDSCAPE"}), HasText("UPPER_LEFT_S"));
}

TEST_F(Stapling, ClickingAStapleTurnsStaplingOnAndOff) {
    // The same action is sent both times, so whether it turns stapling on or off depends on the
    // current method alone.
    const auto click = [&] {
        return bench.Manager().HandlePreviewAction(PreviewTarget::StaplePosition, {.action = 2});
    };
    EXPECT_TRUE(click());
    EXPECT_TRUE(settings.finisher.flags.Has(FinisherFlag::Staple));
    EXPECT_EQ(settings.finisher.staplePosition, StapleLocation::TopRight);
    EXPECT_TRUE(click());
    // The mask leaves out finisher flags that are not methods. Turning the staple off goes back to
    // Sort, not to no method.
    EXPECT_EQ(settings.finisher.flags & kOutputMethodFlags, Flags(FinisherFlag::Sort));
}

TEST_F(Stapling, MixedPaperRulesOutCorners) {
    auto& page = bench.Add(PCSvCB_PageSize);
    bench.Add(PCSvCB_OutPutSize);
    auto& pair = bench.Add(PCSvCB_MixedPaperSize);
    auto& pattern = bench.Add(PCSvRB_MixedPaperPattern);
    // The paper, the pattern number and the positions that remain selectable, in ascending order
    // as Allowed returns them.
    const struct {
        const char* paper;
        int pattern;
        std::vector<int> points;
    } cases[] = {
        {"A4", 1, {9, 12, 15}},
        {"B5", 3, {9, 11, 12, 14, 15, 17}},
        {"A3", 1, {9, 10, 11, 15, 16, 17}},
        {"A3", 2, {9, 15}},
        {"LETTER", 2, {11, 15}},
        {"LEGAL", 2, {9}},
        {"A5", 2, {9, 10, 11, 12, 14, 15, 16, 17}},
        {"A4", 4, {9}},
    };
    // The page, the pair and the pattern must be in place before MIX_POINT, which works out the
    // positions from them. The position is put at BottomRight each time, so that the previous row
    // does not decide the result.
    for (const auto& [paper, number, points] : cases) {
        bench.Change(page, paper);
        bench.Act(pair, {paper});
        pattern.SelectValue(number);
        position.SelectValue(StapleLocation::BottomRight);
        EXPECT_TRUE(bench.Act(position, {"MIX_POINT"}));
        EXPECT_EQ(Allowed(), points) << paper << number;
        // A selection that is still possible is kept, otherwise the smallest allowed one is taken.
        // For B5 with pattern 3 the result is 17; for A4 with pattern 1 the points are 9, 12 and
        // 15, so it is 9. Looking at the last point is enough because 17 is the largest in the
        // table.
        EXPECT_EQ(position.CurrentValue(), points.back() == 17 ? 17 : points.front());
    }
    // With the extra argument no position remains selectable, yet the item keeps a valid
    // selection, TopLeft.
    bench.Act(position, {"MIX_POINT", "1"});
    EXPECT_TRUE(Allowed().empty());
    EXPECT_TRUE(position.Is(StapleLocation::TopLeft));
}

TEST(MixedPaper, PairsFollowTheOutputSize) {
    ItemBench bench({.model = ModelWith({Feature::MixedA4A5})});
    FullDevmode& settings = bench.Settings();
    const OutputPart& output = settings.model.output;
    settings.job.outputSize.id = PaperId::A4;
    // Pattern 0 is put in on purpose: adding the items has to replace it by 1, which is checked
    // before any request is made.
    settings.model.output.mixedPaperPattern = 0;
    auto& mixing = bench.Add(PCSvCK_MixedPaperPrint);
    auto& pair = bench.Add(PCSvCB_MixedPaperSize);
    bench.Add(PCSvRB_MixedPaperPattern);
    EXPECT_EQ(output.mixedPaperPattern, 1);
    ExpectRefusal(bench, Refused, SdkId::MixedPaperSize, 1);

    // A pair is refused until mixing is on. The list then has two entries, although the item holds
    // five choices, because the A4 output size limits what may be picked.
    EXPECT_EQ(bench.Set(SdkId::MixedPaperPrint, 1), Done);
    EXPECT_THAT(bench.List(SdkId::MixedPaperSize), Optional(ElementsAre(0, 1)));
    EXPECT_EQ(bench.Set(SdkId::MixedPaperSize, 1), Done);
    EXPECT_EQ(output.flags & kMixedSideFlags, Flags(OutputFlag::MixedLongEdgeOutput));
    ExpectRefusal(bench, Refused, SdkId::MixedPaperSize, 2);
    EXPECT_THAT(bench.List(SdkId::MixedPaperPattern), Optional(ElementsAre(0, 2)));
    ExpectRefusal(bench, NotSupported, SdkId::MixedPaperPattern, 3);

    EXPECT_THAT(bench.Act(pair, {"A4"}), HasText("MIXEDPAPER_A4A5"));
    EXPECT_THAT(bench.Act(pair, {"P11X17"}), HasText("MIXEDPAPER_LTR11X17"));
    EXPECT_FALSE(bench.Act(pair, {"EXECUTIVE"}));
    EXPECT_EQ(pair.Choices().size(), 5u);

    mixing.enabled = false;
    // The count starts at 9 to prove that it is written. A disabled mixing item makes the count 0
    // with the result Done, not a refusal.
    std::uint32_t count = 9;
    EXPECT_EQ(bench.Request(SdkOpCode::Count, SdkId::MixedPaperSize, &count), Done);
    EXPECT_EQ(count, 0u);
    // Turning mixing off clears its side flags and also brings the binding back from the short
    // edge to LongLeftTop.
    settings.layout.bindingLocation = BindingLocation::ShortTopRight;
    bench.Change(mixing, false);
    EXPECT_FALSE(output.flags.HasAny(kMixedSideFlags));
    EXPECT_EQ(settings.layout.bindingLocation, BindingLocation::LongLeftTop);
}

TEST_F(Finishing, PunchFollowsThePuncher) {
    bench.Options().punchers = Puncher::TwoAndThreeHoles;
    // The items take up the changed options here; the text of the ON choice comes from the puncher
    // that is fitted.
    bench.Manager().ReinitializeAll();
    EXPECT_EQ(punch.TextOf(ChoiceOf(punch, "ON")), L"2 or 3 Holes");

    bench.Options().punchers = Puncher::FourHolesFrance;
    bench.Change(edge, "SHORTTR");
    // Value 1 asks for punching without naming the holes. It takes four holes while HOLE4 is
    // selectable and falls back to two when it is not. The punch location follows the binding edge
    // chosen just before.
    EXPECT_EQ(bench.Set(SdkId::Punch, 1), Done);
    EXPECT_EQ(settings.model.output.punch, PunchKind::FourHoles);
    EXPECT_EQ(settings.finisher.punchLocation, BindingLocation::ShortTopRight);
    ChoiceOf(punch, "HOLE4").selectable = false;
    EXPECT_EQ(bench.Set(SdkId::Punch, 1), Done);
    EXPECT_EQ(settings.model.output.punch, PunchKind::TwoHoles);
    ExpectRefusal(bench, Refused, SdkId::Punch, 3);
    ExpectRefusal(bench, NotSupported, SdkId::Punch, 4);

    punch.enabled = false;
    // A refused list request must leave the caller's buffer alone, so the marker -1 has to
    // survive.
    int untouched = -1;
    EXPECT_EQ(bench.Request(SdkOpCode::List, SdkId::Punch, &untouched), Refused);
    EXPECT_EQ(untouched, -1);
}

TEST_F(Finishing, FoldPatternsDependOnTheFold) {
    auto& pattern = bench.Add(PCSvRB_FoldDetailsPattern);
    bench.Options().functions.Set(DeviceFunction::FoldPatterns);
    bench.Options().foldUnit = {FoldUnit::ZFold, FoldUnit::CFold};
    // The device has the function and the fold units, but without a chosen fold there is no
    // pattern to set.
    ExpectRefusal(bench, NotSupported, SdkId::FoldDetailsPattern, 1);

    bench.Change(fold, "CFOLD");
    // Request number and stored pattern differ: 4 is stored as 3.
    EXPECT_EQ(bench.Set(SdkId::FoldDetailsPattern, 4), Done);
    EXPECT_EQ(settings.model.output.foldPattern, 3);
    ExpectRefusal(bench, NotSupported, SdkId::FoldDetailsPattern, 7);

    // ACCORDION has two patterns, so the stored 3 no longer fits and the selection returns to the
    // first one.
    bench.Change(fold, "ACCORDION");
    EXPECT_EQ(pattern.CurrentIndex(), 0u);
    EXPECT_THAT(bench.List(SdkId::FoldDetailsPattern), Optional(ElementsAre(1, 2)));
    ExpectRefusal(bench, NotSupported, SdkId::FoldDetailsPattern, 3);
}

// The reset mark means that the shift was turned off, so a shift turned on never carries it, as validation would
// drop the shift again; with a stacker the stacker's mark follows the shift.
TEST_F(Finishing, ShiftRequestSetsItsMarkers) {
    using enum OutputFlag;
    bench.Add(OutputSwitch("Finishing$ResetShift", ItemId::ResetShift, ResetShift));
    bench.Add(OutputSwitch("Finishing$StackerShift", ItemId::StackerShift, StackerShift));
    // Reads the live flags on each call and keeps the three that matter here, so other output
    // flags cannot upset the comparisons.
    const auto bits = [&] { return settings.model.output.flags & Flags{Shift, ResetShift, StackerShift}; };
    bench.Options().finishers = Finisher::Stacker;
    EXPECT_EQ(bench.Set(SdkId::Shift, 1), Done);
    EXPECT_EQ(bits(), (Flags{Shift, StackerShift}));
    EXPECT_EQ(bench.Set(SdkId::Shift, 0), Done);
    EXPECT_EQ(bits(), Flags(ResetShift));
    // The default is a shift that is on, so a reset must remove the ResetShift mark and bring back
    // the stacker's mark as well.
    EXPECT_EQ(bench.Reset(SdkId::Shift), Done);
    EXPECT_EQ(bits(), (Flags{Shift, StackerShift}));

    bench.Options().finishers = Finisher::Staple;
    settings.model.output.flags.Clear(StackerShift);
    EXPECT_EQ(bench.Set(SdkId::Shift, 0), Done);
    EXPECT_EQ(bits(), Flags(ResetShift));
    EXPECT_EQ(bench.Reset(SdkId::Shift), Done);
    EXPECT_EQ(bits(), Flags(Shift));
    // Stapling in the centre fold blocks requests for the shift, even one that would turn it off.
    settings.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple);
    ExpectRefusal(bench, Refused, SdkId::Shift, 0);

    // A shift that the rules turn over is stored with its mark, so validation keeps it as they left it.
    for (const bool on : {false, true}) {
        shift.SetOn(on);
        // StoreValue is called directly, without a request, so the booklet flag set above does not
        // stop it.
        ASSERT_TRUE(shift.StoreValue(settings));
        EXPECT_EQ(bits(), on ? Flags(Shift) : Flags(ResetShift));
    }
}

}  // namespace
}  // namespace vms::test
