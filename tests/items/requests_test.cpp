/*
 * Tests SDK requests from the call on the bench down to the items that carry the requested id and
 * the settings they store into. A request may touch several items, and conflict rules may then
 * change or disable others, so the tests compare the result code, the items and the settings
 * bytes. Benches with rules are started after their items are added and before the first request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sample_items.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using enum SdkResult;
using testing::ElementsAre;
using testing::Optional;

constexpr auto kApi = CmSvConflict::Mode::Api;

TEST(Requests, SetAValueAndReadBackWhatTheRulesMadeOfIt) {
    // Turning the switch on brings the ratio to 50 and disables it with reason 7. The second rule
    // leaves the frame itself usable and disables only its DASH choice, with reason 8.
    ItemBench bench({.rules = "Test$Ratio(50) :- SDK, Test$Switch(ON), {disable, sreason(7)}.\n"
                              "Test$Frame(_) :- Test$Switch(ON), {disable_element(Test$Frame, [DASH]),"
                              " sreason_element(Test$Frame, DASH, 8)}.\n",
                     .mode = kApi});
    bench.Add(kSwitch);
    bench.Add(kRatio);
    bench.Add(kFrame);
    bench.Start();
    CmSvConflict& manager = bench.Manager();

    EXPECT_EQ(bench.Set(SdkId::Scaling, 1), Done);
    EXPECT_EQ(bench.Get(SdkId::ScalingRatio), 50u);
    EXPECT_EQ(bench.Settings().layout.scalePercent, 50);
    EXPECT_FALSE(manager.IsSdkItemEnabled(SdkId::ScalingRatio));
    EXPECT_FALSE(manager.GetSdkControlEnabled(SdkId::ScalingRatio));
    EXPECT_TRUE(manager.IsSdkItemVisible(SdkId::ScalingRatio));
    EXPECT_EQ(manager.QueryKeyState(SdkId::ScalingRatio), 7);
    // Value 12 is DASH: it drops out of the list and is refused when set, yet it still counts as
    // visible.
    EXPECT_THAT(bench.List(SdkId::Edging), Optional(ElementsAre(10, 11, 13)));
    EXPECT_FALSE(manager.IsSdkChoiceSelectable(SdkId::Edging, 12));
    EXPECT_TRUE(manager.IsSdkChoiceVisible(SdkId::Edging, 12));
    EXPECT_EQ(manager.QueryChoiceState(SdkId::Edging, 12), 8);
    EXPECT_EQ(bench.Set(SdkId::Edging, 12), Refused);

    // The switch goes first: while it is on, the rule keeps the ratio disabled, and a disabled
    // item refuses a reset. With the switch off, DASH can be set again too.
    EXPECT_EQ(bench.Reset(SdkId::Scaling), Done);
    EXPECT_EQ(bench.Reset(SdkId::ScalingRatio), Done);
    EXPECT_EQ(bench.Settings().layout.scalePercent, 100);
    EXPECT_EQ(bench.Set(SdkId::Edging, 12), Done);
    EXPECT_EQ(bench.Settings().layout.edging, Edging::DashLine);
    EXPECT_EQ(manager.FindControlItem(ItemBench::kGroup, kSwitchBox), nullptr);
}

TEST(Requests, ThatAreRefusedChangeNothing) {
    ItemBench bench({.mode = kApi});
    bench.Add(kSwitch);
    bench.Add(kRatio);
    bench.Add(kFrame);
    auto& name = bench.Add(kName);
    // A disabled item answers Refused to Set and Reset, while the unavailable one added next
    // answers NotSupported, even to Get and Size.
    bench.Add(With(kSwitch, [](CheckItem& row) { row.id = ItemId::Copies, row.sdk.ids = {SdkId::Punch}; })).enabled =
        false;
    bench.Add(With(kSwitch, [](CheckItem& row) { row.id = ItemId::PureBlack, row.sdk.ids = {SdkId::Rotate}; }))
        .available = false;
    // This item is enabled itself but depends on Copies, which was disabled above, so setting it
    // is refused as well.
    bench.Add(With(kSwitch, [](CheckItem& row) {
        row.id = ItemId::Orientation;
        row.sdk = {.ids = {SdkId::ZFold}, .enabledWith = ItemId::Copies};
    }));
    const FullDevmode before = bench.Settings();

    int one = 1, two = 2, large = 201;
    // Six characters with no terminator: one more than the name can take.
    wchar_t tooLong[] = {'s', 'i', 'x', 'o', 'f', 'u'};
    using enum SdkOpCode;
    // The non-null buffers hold values outside what the item accepts, or valid ones sent to an
    // item or operation that cannot take them. A null buffer gives Failed, even for PageLayout,
    // which no item here carries.
    const struct {
        SdkOpCode operation;
        SdkId id;
        void* buffer;
        SdkResult result;
    } cases[] = {
        {Set, SdkId::Scaling, &two, NotSupported},   {Set, SdkId::ScalingRatio, &large, NotSupported},
        {Set, SdkId::Edging, &one, NotSupported},    {Set, kNameRequest, tooLong, NotSupported},
        {Set, SdkId::Punch, &one, Refused},          {Reset, SdkId::Punch, &one, Refused},
        {Set, SdkId::ZFold, &one, Refused},          {Set, SdkId::Rotate, &one, NotSupported},
        {Get, SdkId::Rotate, &one, NotSupported},    {Size, SdkId::Rotate, &one, NotSupported},
        {Get, SdkId::Version, &one, NotSupported},   {Reset, kNameRequest, &one, NotSupported},
        {Count, SdkId::Scaling, &one, NotSupported}, {Execute, SdkId::Scaling, &one, NotSupported},
        {Size, SdkId::Scaling, nullptr, Failed},     {Get, SdkId::Edging, nullptr, Failed},
        {Set, SdkId::Scaling, nullptr, Failed},      {Set, SdkId::PageLayout, nullptr, Failed},
    };
    for (const auto& request : cases) {
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(bench.Request(request.operation, request.id, request.buffer), request.result) << &request - cases;
    }
    EXPECT_TRUE(SameBytes(bench.Settings(), before));
    EXPECT_TRUE(name.MatchesSource(CmSvSource::Settings));
}

TEST(Requests, CarryBitsAndTexts) {
    ItemBench bench;
    auto& item = bench.Add(With(kSwitch, [](CheckItem& row) { row.sdk.mask = 0x4000; }));
    bench.Add(kName);

    // The item is off, so Get clears just its own bit and keeps the caller's others: 0xFFFF
    // without 0x4000 is 0xBFFF.
    std::uint32_t word = 0xFFFF;
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkId::Scaling, &word), Done);
    EXPECT_EQ(word, 0xBFFFu);
    EXPECT_EQ(bench.Set(SdkId::Scaling, 0x4001), Done);
    EXPECT_TRUE(item.IsOn());

    wchar_t text[6] = L"fifth";
    EXPECT_EQ(bench.Request(SdkOpCode::Set, kNameRequest, text), Done);
    // Overwriting the terminator as well shows that Get writes it back along with the five
    // letters.
    std::ranges::fill(text, L'x');
    EXPECT_EQ(bench.Request(SdkOpCode::Get, kNameRequest, text), Done);
    EXPECT_STREQ(text, L"fifth");
}

TEST(Requests, ReachEveryItemOfTheirId) {
    ItemBench bench;
    auto& first = bench.Add(kSwitch);
    auto& last = bench.Add(With(kRatio, [](DigitItem& row) { row.sdk.ids = {SdkId::Scaling}; }));
    last.enabled = false;
    last.readOnly = true;

    // The disabled last item makes the result Refused, but the first has already taken the value
    // and keeps it.
    EXPECT_EQ(bench.Set(SdkId::Scaling, 1), Refused);
    EXPECT_TRUE(first.IsOn());
    // The queries combine the two items differently: one enabled item is enough to report enabled,
    // and one read-only item is enough to report read-only.
    EXPECT_TRUE(bench.Manager().IsSdkItemEnabled(SdkId::Scaling));
    EXPECT_TRUE(bench.Manager().IsSdkItemReadOnly(SdkId::Scaling));
    EXPECT_FALSE(bench.Manager().GetSdkControlEnabled(SdkId::Scaling));
}

TEST(Requests, ForAPosterNeedOneSideAndOneSource) {
    ItemBench bench;
    bench.Add(With(kRatio, [](DigitItem& row) { row.sdk.ids = {SdkId::PageLayout}; }));
    // The flag is written straight into the settings, and no item for it exists here, so the
    // poster check must read the settings themselves. It stops 20 but lets 19 through.
    bench.Settings().job.printFlags.Set(PrintFlag::TwoSided);
    EXPECT_EQ(bench.Set(SdkId::PageLayout, 20), Refused);
    EXPECT_EQ(bench.Set(SdkId::PageLayout, 19), Done);

    bench.Settings().job.printFlags.Clear(PrintFlag::TwoSided);
    EXPECT_EQ(bench.Set(SdkId::PageLayout, 22), Done);
    bench.Settings().paperSource.selection = PaperSelection::AddCover;
    EXPECT_EQ(bench.Set(SdkId::PageLayout, 22), Refused);
}

/// As the real finishing method, it looks only at the low half of the request.
class Method : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;
    // For 11 | 0x10000 the 16-bit read yields 11, so the companion bits above it never reach the
    // choice lookup. A number without a choice, such as 99, ends as NotSupported.
    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        return SelectForRequest(FindSdkValue(buffer.Read<std::uint16_t>()));
    }
};

// A finishing method whose request also carries companion bits for rotate and punch. The bench
// must stay the first member, because the references below it are initialized from it in
// declaration order.
class FinishingRequest : public testing::Test {
protected:
    // Bits above the low 16, free to be combined with a method number. The fixture adds no item
    // for kFold.
    static constexpr int kRotate = 0x10000, kPunch = 0x20000, kFold = 0x40000;

    ItemBench bench{{.rules = "Test$Punch(OFF) :- Test$Frame(DOT), {disable}.\n"
                              "Test$Ratio(50) :- Test$Frame(DOT), {disable}.\n",
                     .mode = kApi}};
    CmSvComboBox& method = bench.Add(With(kFrame, [](ComboItem& row) {
        row.sdk.ids = {SdkId::FinishMethod};
        row.make = Make<Method>;
    }));
    CmSvCheckBox& rotate = bench.Add(With(kSwitch, [](CheckItem& row) { row.sdk.ids = {SdkId::Rotate}; }));
    CmSvCheckBox& punch = bench.Add(CheckItem{.key = "Test$Punch",
                                              .id = ItemId::PureBlack,
                                              .storage = IN_DEVMODE(job.printFlags).Bits(PrintFlag::PcBind),
                                              .sdk = {.ids = {SdkId::Punch}, .reset = ResetTo(false)}});
    CmSvDigit& ratio = bench.Add(kRatio);

    void SetUp() override {
        bench.Start();
        // Every test starts from SOLID with rotate on, so a lost or leftover companion shows up.
        ASSERT_EQ(bench.Set(SdkId::FinishMethod, 11 | kRotate), Done);
    }
};

TEST_F(FinishingRequest, SetsAndResetsTheCompanionsWithTheMethod) {
    EXPECT_TRUE(rotate.IsOn());
    // The request leaves out kRotate, and a companion whose bit is missing is switched off.
    EXPECT_EQ(bench.Set(SdkId::FinishMethod, 12 | kPunch), Done);
    EXPECT_EQ(CurrentKeyword(method), "DASH");
    EXPECT_FALSE(rotate.IsOn());
    EXPECT_TRUE(punch.IsOn());

    EXPECT_EQ(bench.Reset(SdkId::FinishMethod), Done);
    EXPECT_EQ(CurrentKeyword(method), "NONE");
    EXPECT_FALSE(punch.IsOn());
}

TEST_F(FinishingRequest, ThatFailsAtAnyStepIsTakenBackWhole) {
    const FullDevmode before = bench.Settings();
    // 99 matches no choice. 13 selects DOT, whose rule disables punch, so kPunch is refused after
    // the method has already changed. Adding kFold, which has no item, turns the answer into
    // NotSupported.
    const std::pair<int, SdkResult> cases[] = {
        {99, NotSupported}, {13 | kPunch, Refused}, {13 | kPunch | kFold, NotSupported}};
    for (const auto& [value, result] : cases) {
        EXPECT_EQ(bench.Set(SdkId::FinishMethod, value), result) << value;
        EXPECT_TRUE(SameBytes(bench.Settings(), before)) << value;
        EXPECT_EQ(CurrentKeyword(method), "SOLID");
        // DOT would also have set the ratio to 50 and disabled it, so effects of the rules must be
        // undone along with the requested values.
        EXPECT_EQ(ratio.Number(), 100);
        EXPECT_TRUE(rotate.IsOn() && punch.enabled && ratio.enabled) << value;
    }
}

TEST(Checkpoint, TakesBackAnItemThatWasOnlyReloaded) {
    ItemBench bench({.mode = kApi});
    auto& ratio = bench.Add(kRatio);
    // Must be taken before the settings are edited, since Restore returns to the state at this
    // point. The edit bypasses the item, which learns of 50 only through the reload, yet both must
    // go back to 100.
    CmSvConflict::Checkpoint before(bench.Manager());
    bench.Settings().layout.scalePercent = 50;
    bench.Manager().ReloadItems(bench.Settings(), {ratio.Id()});
    ASSERT_EQ(ratio.Number(), 50);

    before.Restore();
    EXPECT_EQ(bench.Settings().layout.scalePercent, 100);
    EXPECT_EQ(ratio.Number(), 100);
}

}  // namespace
}  // namespace vms::test
