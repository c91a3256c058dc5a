#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "items/rule_texts/rule_manager.h"
#include "sample_items.h"
#include "support/core/config_image.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

const std::string kRules = "CommonRuleVersion(120) :- true.\nTest$Ratio(50) :- Test$Switch(ON).\n";
const std::string kTagged = "<size>1</size><rule>" + kRules + "</rule>";

BenchOptions FromFile(RuleSource source, const Bytes& content, const std::string& folder = "") {
    const std::wstring name = UniqueName(L"RULES") + L".CFG";
    return {.describe =
                [=](DeviceDescription& description) {
                    description.ruleData = {.source = source, .configData = folder + WideToAnsiACP(name)};
                },
            .prepare =
                [=](TestPrinter& printer, UserData&) {
                    if (!content.empty()) printer.AddDriverFile(name, content);
                }};
}

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Whether the rule ran. The items work either way.
bool RuleRuns(const BenchOptions& options) {
    ItemBench bench(options);
    auto& onOff = bench.Add(kSwitch);
    bench.Add(kRatio);
    bench.Start();
    bench.Change(onOff, true);
    EXPECT_TRUE(bench.Settings().job.printFlags.Has(PrintFlag::PosterReverse));
    return bench.Settings().layout.scalePercent == 50;
}

TEST(RuleSources, AllGiveTheSameRules) {
    EXPECT_TRUE(RuleRuns({.rules = kRules}));
    EXPECT_TRUE(RuleRuns(FromFile(RuleSource::File, BytesOf(kTagged))));
    EXPECT_TRUE(RuleRuns(FromFile(RuleSource::PackedFile, BytesOf("<?xml?>" + kTagged))));
    EXPECT_TRUE(
        RuleRuns(FromFile(RuleSource::RecordFile, ConfigImage().Text(ConfigRecordId::RuleText, kRules).Build())));
}

TEST(RuleSources, ThatAreMissingOrDamagedLeaveTheItemsWorking) {
    EXPECT_FALSE(RuleRuns({.rules = "Test$Ratio(50 :- :- ."}));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::File, {})));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::File, BytesOf(kTagged + "< "))));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::File, BytesOf(kTagged), "..\\3\\")));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::File, {}, std::string(300, 'r'))));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::PackedFile, BytesOf(kTagged))));
    EXPECT_FALSE(RuleRuns(FromFile(RuleSource::RecordFile, BytesOf(kTagged))));
}

TEST(RuleSources, RecordsKeepTheirLengthAndBringTheirOwnVersions) {
    const std::string image(
        "\x7F"
        "ELF\0\1",
        6);
    ItemBench bench(FromFile(RuleSource::RecordFile, ConfigImage()
                                                         .Block(ConfigRecordId::RuleText, BytesOf(kRules))
                                                         .Block(ConfigRecordId::PreferredRuleText, BytesOf(image))
                                                         .Number(ConfigRecordId::CommonRuleVersion, 109)
                                                         .Block(ConfigRecordId::PdlRuleVersion, BytesOf("not 4 bytes"))
                                                         .Build()));
    CmSvCnfRuleMng rules(bench.Context());
    rules.BuildSupplementaryRules();
    EXPECT_EQ(rules.GetMainRules(), image);
    EXPECT_EQ(rules.GetCommonRuleVersion(), 109u);
    EXPECT_EQ(rules.GetPdlRuleVersion(), kUnversionedRules);
    EXPECT_THAT(std::string(rules.GetInitialRules()), StartsWith("# Initial Rule >"));
}

TEST(CompatibleRules, ExistOnlyForAnUnsupportedKeyAndHideItsItem) {
    ItemBench bench;
    CmSvCnfRuleMng rules(bench.Context());
    rules.BuildSupplementaryRules();
    EXPECT_EQ(rules.GetCompatibleRules(), "");
    EXPECT_EQ(rules.GetInitialRules(), "");
    CmSvCnfRuleMng declaring(bench.Context());
    declaring.AddUnsupportedKey("Chapter$IndexPaperType");
    declaring.BuildSupplementaryRules();
    const std::string compatible(declaring.GetCompatibleRules());
    EXPECT_THAT(compatible, StartsWith("#> Compatible Rule\nChapter$IndexPaperType(_) :- { unsupported }.\n"
                                       "$bFoliamixerON(ON) :- (win9X | win2k), "));
    EXPECT_THAT(compatible, EndsWith("DocProp$SettingForApps(KWIP).\n#< Compatible Rule\n"));

    auto& frame = bench.Add(kFrame);
    bench.Manager().AddUnsupportedItem(frame);
    bench.Start();
    EXPECT_FALSE(frame.available || frame.visible);
}

TEST(Constants, OfEveryKindAreFactsToTheRules) {
    ItemBench bench({.rules = "Test$Ratio(50) :- Test$Frame(DASH), Test$Name(anna), Test$Switch(OFF).\n"});
    bench.Settings().layout.edging = Edging::DashLine;
    CopyText(bench.Settings().profile.name, L"anna");
    auto& frame = bench.Add(With(kFrame, [](ComboItem& row) { row.constant = true; }));
    auto& name = bench.Add(With(kName, [](TextItem& row) { row.constant = true; }));
    auto& onOff = bench.Add(With(kSwitch, [](CheckItem& row) { row.constant = true; }));
    auto& ratio = bench.Add(kRatio);
    frame.SelectValue(Edging::None), name.SetText(L"bob"), onOff.SetOn(true);
    bench.Start();
    EXPECT_EQ(ratio.Number(), 50);
}

}  // namespace
}  // namespace vms::test
