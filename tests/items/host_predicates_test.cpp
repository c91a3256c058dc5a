/*
 * Exercises the calls by which the rule host reads and changes items. An element is named by id
 * and key, by key alone, or, for a single choice, by a number from 0x10000 upwards. Values set
 * through the host are held by the items at first and reach the settings when the manager next
 * propagates a change, which the fixture's Finish brings about. The tests also cover refusals that
 * must leave no trace, and choice numbers that must survive a rebuilt list.
 */
#include "items/manager/host_predicates.h"

#include <gtest/gtest.h>

#include "base/registry.h"
#include "sample_items.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using rules::Element;
using rules::TypedValue;

// A computed property of a choice, twice its value: DOT has the value 4 and answers 8. It has no
// way to be set, so writing it fails.
constexpr CmSvSecondKey kKeys[] = {
    {"Twice", CmSvValueType::Number,
     [](const CmSv&, const CmSvChoice& choice) { return std::optional(TypedValue::Number(choice.value * 2)); }},
};

// Drops the first two choices, NONE and SOLID, so that DASH moves to the front and becomes the
// answer. A call with further words is not accepted.
bool Shorten(CmSvMulti& item, ActionCall& call) {
    if (!call.Is("SHORTEN", 1)) return false;
    item.SetChoices(std::span(kFrames).subspan(2));
    return item.AnswerWithCurrent(call);
}

class Predicates : public testing::Test {
protected:
    static Element ById(const CmSv& item) { return {ToRaw(item.Id()), item.Key()}; }
    /// The frame's choices are the first elements registered.
    static Element FrameChoice(unsigned index) { return {0x10000 + index, ""}; }
    /// Lets the manager take up what the predicates recorded.
    void Finish() { bench.Manager().PropagateChange(button); }

    // The order of these members matters. The bench must exist before its items, frame must be
    // added first to get the choice numbers 0 to 3, and host comes last, when the items are in
    // place.
    ItemBench bench;
    CmSvComboBox& frame = bench.Add(With(kFrame, [](ComboItem& row) { row.secondKeys = kKeys, row.action = Shorten; }));
    CmSvCheckBox& onOff = bench.Add(kSwitch);
    CmSvDigit& ratio = bench.Add(kRatio);
    CmSvText& name = bench.Add(kName);
    CmSvPushButton& button = bench.Add(kButton);
    HostPredicates host{bench.Manager()};
};

TEST_F(Predicates, SetValuesThatTheManagerThenStores) {
    EXPECT_TRUE(host.SetValueAtom(ById(onOff), "ON"));
    // The name holds five characters, so the text is cut to "too l" rather than refused.
    EXPECT_TRUE(host.SetValueAtom({0, "Test$Name"}, "too long"));
    EXPECT_TRUE(host.SetValueInteger(ById(ratio), 1));
    EXPECT_TRUE(host.SetValueInteger(ById(frame), ToRaw(Edging::DashLine)));
    EXPECT_TRUE(host.IsValueForced(ById(frame)));
    // Until Finish the new edging lives in the item alone and counts as forced.
    EXPECT_EQ(bench.Settings().layout.edging, Edging::None);

    Finish();
    EXPECT_FALSE(host.IsValueForced(ById(frame)));
    EXPECT_EQ(bench.Settings().layout.edging, Edging::DashLine);
    EXPECT_STREQ(bench.Settings().profile.name, L"too l");
    EXPECT_TRUE(onOff.needsRefresh);
    EXPECT_EQ(host.GetValueAtom(ById(onOff)), "ON");
    EXPECT_EQ(host.GetValueAtom(ById(frame)), "DASH");
    // Initial and previous values both remain those from before the change, while the current one
    // has moved on.
    EXPECT_EQ(host.GetPreviousValueAtom(ById(frame)), "NONE");
    EXPECT_EQ(host.GetInitialValueAtom(ById(name)), host.GetPreviousValueAtom(ById(name)));
    EXPECT_EQ(host.GetInitialValueAtom(ById(frame)), "NONE");
    EXPECT_EQ(host.GetValueAtom(ById(name)), "too l");
    EXPECT_EQ(host.GetInitialValueInteger(ById(ratio)), 100);
    EXPECT_EQ(host.GetPreviousValueInteger(ById(ratio)), 100);
    EXPECT_EQ(host.GetValueInteger(ById(ratio)), 1);
}

TEST_F(Predicates, RefuseWhatDoesNotFitAndRecordNoChange) {
    // Keywords must match in case, and a number item takes no keyword, not even one made of
    // digits.
    EXPECT_FALSE(host.SetValueAtom(ById(onOff), "on"));
    EXPECT_FALSE(host.SetValueAtom(ById(frame), "Dash"));
    EXPECT_FALSE(host.SetValueAtom(ById(ratio), "5"));
    EXPECT_FALSE(host.SetValueAtom({0, "Test$Nothing"}, "ON"));
    EXPECT_FALSE(host.SetValueInteger(ById(ratio), 0));
    EXPECT_FALSE(host.SetValueInteger(ById(frame), 99));
    EXPECT_FALSE(host.GetValueAtom(ById(ratio)));
    EXPECT_FALSE(host.GetValueAtom(FrameChoice(0)));
    // The frame's four choices are numbers 0 to 3. The other items here add no choices, so 4 names
    // nothing.
    EXPECT_FALSE(host.GetValueType(FrameChoice(4)));
    EXPECT_FALSE(host.GetListCount(ById(frame)));
    // OFF is what the switch holds already. The call succeeds, but must not mark the item for a
    // refresh.
    EXPECT_TRUE(host.SetValueAtom(ById(onOff), "OFF"));
    host.EnableControl(ById(ratio));
    host.SetUnsupported(ById(ratio), false);

    Finish();
    EXPECT_FALSE(onOff.needsRefresh || frame.needsRefresh || ratio.needsRefresh);
    EXPECT_TRUE(ratio.available);
}

TEST_F(Predicates, TakeANumberForAKeywordOfDigits) {
    // 600 is no value of the frame, so the match can come only from the keyword's text.
    frame.Choices()[2].keyword = "600";
    EXPECT_TRUE(host.SetValueInteger(ById(frame), 600));
    EXPECT_TRUE(frame.Is(Edging::DashLine));
}

TEST_F(Predicates, ShowingDoesNotEnableAndUnsupportedIsForGood) {
    // The flags are passed by reference, so every check sees the state after the latest call.
    const auto check = [&](Element element, const bool& visible, const bool& enabled) {
        host.HideControl(element);
        host.EnableControl(element);
        // Enabling something hidden has no effect, and showing it afterwards leaves it greyed
        // until it is enabled again.
        EXPECT_FALSE(visible || enabled);
        host.ShowControl(element);
        EXPECT_TRUE(visible && !enabled);
        host.EnableControl(element);
        EXPECT_TRUE(enabled);
        host.SetUnsupported(element, true);
        host.ShowControl(element);
        EXPECT_FALSE(visible || enabled);
    };
    check(ById(ratio), ratio.visible, ratio.enabled);
    check(FrameChoice(1), frame.Choices()[1].visible, frame.Choices()[1].selectable);
    host.SetControlReadOnly(ById(name));

    // Changes of visibility and state must mark the controls for a refresh without altering a
    // single byte of the settings.
    const FullDevmode before = bench.Settings();
    Finish();
    EXPECT_TRUE(ratio.needsRefresh && frame.needsRefresh && name.needsRefresh && name.readOnly);
    EXPECT_FALSE(ratio.available);
    EXPECT_TRUE(SameBytes(bench.Settings(), before));
}

TEST_F(Predicates, AnswerQuestionsAboutChoices) {
    const Element byName{0, "Test$Frame"};
    EXPECT_TRUE(host.HideChoice(byName, "NONE"));
    EXPECT_TRUE(host.DisableChoice(byName, "SOLID"));
    EXPECT_FALSE(host.DisableChoice(byName, std::nullopt));

    // The first filter asks for selectable, the second for visible; an empty one accepts both.
    // Hiding NONE also greyed it, so two choices stay selectable and SOLID is the one that is
    // visible yet greyed.
    EXPECT_EQ(host.CountChoices(byName, {}, {}), 4);
    EXPECT_EQ(host.CountChoices(byName, true, {}), 2);
    EXPECT_EQ(host.CountChoices(byName, false, true), 1);
    EXPECT_EQ(host.IsChoiceVisible(byName, "SOLID"), true);
    EXPECT_EQ(host.IsChoiceSelectable(byName, "SOLID"), false);
    EXPECT_EQ(host.GetFirstEnabledChoice(byName), "DASH");
    EXPECT_EQ(host.GetPropertyType(byName, "", "Twice"), CmSvValueType::Number);
    EXPECT_EQ(host.GetPropertyValue(byName, "DOT", "Twice"), TypedValue::Number(8));
    EXPECT_FALSE(host.GetPropertyValue(byName, "DOT", "twice"));
    EXPECT_FALSE(host.SetPropertyValue(byName, "DOT", "Twice", TypedValue::Number(1)));
}

TEST_F(Predicates, FindAChoiceAfterAnActionRebuiltTheList) {
    const std::string_view verb[] = {"SHORTEN"}, unknown[] = {"SHORTEN", "MORE"};
    EXPECT_FALSE(host.DoAction(ById(frame), unknown));
    EXPECT_FALSE(host.DoAction(ById(ratio), verb));
    EXPECT_EQ(host.DoActionOut(ById(frame), verb), TypedValue::Text("DASH"));

    // Number 0 still stands for NONE, which the action removed. It must not hit DASH, now first in
    // the list, while number 3 still finds DOT.
    host.DisableControl(FrameChoice(0));
    host.DisableControl(FrameChoice(3));
    EXPECT_TRUE(frame.FindKeyword("DASH")->selectable);
    EXPECT_FALSE(frame.FindKeyword("DOT")->selectable);
    Finish();
    EXPECT_EQ(bench.Settings().layout.edging, Edging::DashLine);
}

TEST(ChoiceElements, NameEachKeywordOnceAndKeepTheirIdsWhenTheListGrows) {
    // NONE occurs twice with different values, but gets one number, because choices are told apart
    // by keyword.
    static constexpr Choice kNoneTwice[] = {
        {"NONE", Edging::None}, {"SOLID", Edging::SolidLine}, {"NONE", Edging::DottedLine}};
    ItemBench bench;
    bench.Settings().pub.dmCopies = 1;
    auto& frame = bench.Add(With(kFrame, [](ComboItem& row) {
        row.init = [](CmSvMulti& item, const FullDevmode& devmode) {
            item.SetChoices(devmode.pub.dmCopies == 1 ? std::span<const Choice>(kNoneTwice) : kFrames);
        };
    }));
    bench.Add(kSide);
    HostPredicates host{bench.Manager()};
    const auto element = [](std::uint32_t offset) { return Element{0x10000 + offset, ""}; };
    // Counts upwards to the first number that is no choice, which relies on the numbers having no
    // gaps.
    const auto elements = [&] {
        std::uint32_t count = 0;
        while (host.GetValueType(element(count)) == rules::ValueType::ChoiceElement) ++count;
        return count;
    };
    // NONE and SOLID, then the side's LEFT and RIGHT.
    EXPECT_EQ(elements(), 4u);

    bench.Settings().pub.dmCopies = 2;
    // The longer list brings DASH and DOT, which get 4 and 5 after the side's 2 and 3. Renumbering
    // the frame's choices in one run would make 2 mean DASH.
    bench.Manager().ReinitializeAll();
    EXPECT_EQ(elements(), 6u);
    host.DisableControl(element(0));
    host.DisableControl(element(5));
    // This is the side's LEFT, so it must not show up among the frame's greyed choices.
    host.DisableControl(element(2));
    std::vector<std::string> greyed;
    for (const CmSvChoice& choice : frame.Choices()) {
        if (!choice.selectable) greyed.push_back(choice.keyword);
    }
    EXPECT_EQ(greyed, (std::vector<std::string>{"NONE", "DOT"}));
}

TEST_F(Predicates, CheckTheRegistryUnderTwoRoots) {
    // The key is created for the current user alone, so the same path under the machine root must
    // not be found. The root's name has to match in case.
    ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, L"Software\\Present", L"Value", 1));
    EXPECT_TRUE(host.CheckRegistry("HKEY_CURRENT_USER", "Software\\Present"));
    EXPECT_TRUE(host.CheckRegistry("HKEY_LOCAL_MACHINE", "Software"));
    EXPECT_FALSE(host.CheckRegistry("HKEY_LOCAL_MACHINE", "Software\\Present"));
    EXPECT_FALSE(host.CheckRegistry("hkey_current_user", "Software\\Present"));
}

}  // namespace
}  // namespace vms::test
