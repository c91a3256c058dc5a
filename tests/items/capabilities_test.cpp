#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "items/capabilities/capability_items.h"
#include "items/page_setup/page_setup_items.h"
#include "items/rule_texts/initial_facts.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Scalars differ from their neighbours, so that a question that reads the wrong field fails.
void DescribeDevice(DeviceDescription& description) {
    constexpr DeviceFlag kYes = DeviceFlag::True;
    description.identity.language = Language::Catalan;
    description.identity.pageLanguage.number = 3;
    DeviceFeatures& device = description.features;
    device.engineType = EngineType::Laser;
    device.pagesPerMinute = 30;
    device.memorySupported = kYes;
    device.memory = {.size = 70000, .workSize = 512, .slotCount = 2};
    device.romSupported = DeviceFlag::False;
    device.faxes = {};
    device.formState = FeatureSwitch::On;
    device.pdlFormSupported = kYes;
    device.copyFormSupported = DeviceFlag::False;
    device.defaultFace = OutputFace::FaceDown;
    device.fixingModeSupported = kYes;
    device.paperNamesSupported = DeviceFlag::False;
    device.jobManagementState = FeatureSwitch::On;
    device.jobModes = {.promote = FeatureSwitch::Off, .secure = FeatureSwitch::On};
    device.finishingState = FeatureSwitch::On;
    device.finishing.offset = FeatureSwitch::Off;
    device.finishing.staple = FeatureSwitch::On;
    device.finishing.stapleLocations = {{L"1", StapleLocation::Single}, {L"2", StapleLocation::TopLeft}};
    device.finishing.fold = FeatureSwitch::On;
    device.finishing.folds = {{FoldKind::Saddle, 15}, {FoldKind::CFold, 3}};
    device.ditherSmoothingSupported = kYes;
    device.ditherSmoothingChoices = {{L"1", DeviceChoice::PrinterDefault}};
    device.defaultBin = BinId::Cassette1;
    device.bins = {{L"1", BinId::Cassette1, {PaperId::A4}},
                   {L"2", BinId::Manual, {PaperId::Custom}},
                   {L"3", BinId::Cassette1, {PaperId::A3}}};
    device.defaultDestination = static_cast<DestinationId>(BinId::Manual);
    device.destinations = {{L"1", device.defaultDestination, {{.id = PaperId::A4}}}};
    for (PaperEntry& paper : device.papers) {
        if (paper.id != PaperId::A4) continue;
        paper.layout = {.twoUp = kYes};
        paper.finishing.staple = FeatureSwitch::On;
        paper.finishing.punch = FeatureSwitch::Off;
        paper.mediaSupported = kYes;
        paper.mediaTypes = {{L"1", MediaType::Plain}};
    }
}

TEST(InitialFacts, NameTheValuesAndLeaveOutWhatTheDeviceLacks) {
    DeviceDescription description = SampleDescription(SamplePrinter::Colour);
    DescribeDevice(description);
    description.features.color = FeatureSwitch{7};
    description.features.maxCopies = 0xFFFFFFFF;
    description.features.papers.clear();
    const std::string facts = BuildInitialFacts(description);

    EXPECT_TRUE(facts.starts_with("# Initial Rule >\n$EngineType(TQX) :- true.\n$EngineSpeedPPM(30) :- true.\n"));
    EXPECT_TRUE(facts.ends_with("$Locale(CATALAN) :- true.\n# > Initial Rule\n"));
    for (const char* fact :
         {"$Color(UNDEFINED7)", "$MaxCopies(-1)", "$RamSlotNum(2)", "$StapleLocation(1) :- true.\n$StapleLocation(TL)",
          "$DefaultPaperSource(CASSETTE1) :- true.\n$NumPaperSource(3)", "$PaperDestination(MANUAL)",
          "$DitherSmoothingMode(DISABLE)", "$FN_FoldsID(CFOLD)", "$FN_JobOffSet(OFF)"}) {
        EXPECT_THAT(facts, HasSubstr(fact));
    }
    for (const char* fact : {"$FN_Zfold", "$DefaultPaper(", "$NumPaper(", "$Paper(", "$FaxState", "ONLYONE"}) {
        EXPECT_THAT(facts, Not(HasSubstr(fact)));
    }
}

TEST(InitialFacts, GrowWithTheLists) {
    DeviceDescription description;
    description.features.papers.assign(20000, {.id = PaperId::A4});
    const std::string facts = BuildInitialFacts(description);
    EXPECT_GT(facts.size(), 20000 * std::string_view("$Paper(A4) :- true.").size());
    EXPECT_TRUE(facts.ends_with("# > Initial Rule\n"));
}

TEST(Capabilities, ReachOldRulesAsFactsAndAllRulesAsPredicates) {
    const std::pair<const char*, bool> conditions[] = {
        {"$EngineType(TQX), $DefaultPaperSource(CASSETTE1), $RamSlotNum(2)", true},
        {"$EngineType(WK)", false},
        {"action(Cap$Engine, [SPEED, 30]), action(Cap$PaperSource, [GET_DEFAULT], CASSETTE1)", true},
        {"action(Cap$Engine, [SPEED, 31])", false},
    };
    for (const auto& [condition, holds] : conditions) {
        ItemBench bench({.describe = [text = std::string(condition)](DeviceDescription& description) {
            DescribeDevice(description);
            description.ruleData.ruleText = "CommonRuleVersion(100) :- true.\nLayout$Scaling(ON) :- " + text + ".\n";
        }});
        bench.Add(CmSvCap_Engine);
        bench.Add(CmSvCap_Paperource);
        const auto& scaling = bench.Add(CmSvCK_Scaling);
        bench.Start();
        EXPECT_EQ(scaling.IsOn(), holds) << condition;
    }
}

class CapabilityQuestions : public testing::Test {
protected:
    std::optional<CmSvTypedValue> Ask(const PredicateItem& row, const std::string& question) {
        std::istringstream stream(question);
        const std::vector<std::string> texts{std::istream_iterator<std::string>(stream), {}};
        const std::vector<std::string_view> words(texts.begin(), texts.end());
        ActionCall call{words};
        return row.Create(bench_.Manager())->DoAction(call) ? std::optional(call.result) : std::nullopt;
    }

    ItemBench bench_{{.describe = DescribeDevice}};
};

TEST_F(CapabilityQuestions, HoldOnlyWhenWellFormedAndTrue) {
    const struct {
        const PredicateItem& predicate;
        std::vector<std::string> hold;
        std::vector<std::string> fail;
    } cases[] = {
        {CmSvCap_Header,
         {"LOCALE CATALAN", "LOCALE ANDORRA", "PDL MAJOR 8192", "PDL MINOR 3"},
         {"LOCALE FRENCH", "PDL 3", "JCL MAJOR 8192"}},
        {CmSvCap_Engine,
         {"TYPE TQX", "SPEED 030"},
         {"", "TYPE WK", "type TQX", "TYPE", "TYPE TQX TQX", "SPEED 3O", "SPEED +30", "SPEED 65566",
          "SPEED 4294967326"}},
        {CmSvCap_RAM, {"SUPPORT", "MEMSIZE 70000", "WORKSIZE 512", "SLOTNUM 2"}, {"SUPPORT ON", "MEMSIZE 512"}},
        {CmSvCap_ROM, {}, {"SUPPORT"}},
        {CmSvCap_Fax, {"NUM 0"}, {"NUM 65536"}},
        {CmSvCap_ColorSpace, {"EXIST CMYK", "STATE ON"}, {"EXIST CMY", "CMPID BASE", "CMPID SWITCH NOTHING"}},
        {CmSvCap_Staple, {"EXIST 1", "EXIST TL", "NUM 2"}, {"EXIST 2", "EXIST NOWHERE"}},
        {CmSvCap_Fold, {"EXIST CFOLD", "CMPID SADDLE", "MAXNUM 15"}, {"EXIST ZFOLD", "CMPID CFOLD"}},
        {CmSvCap_Form, {"SUPPORT PDL", "STATE ON"}, {"SUPPORT COPY", "SUPPORT"}},
        {CmSvCap_DitherSmoothing, {"SUPPORT", "EXIST PRINTERDEFAULT", "NUM 1"}, {"EXIST DISABLE"}},
        {CmSvCap_Paper,
         {"EXIST A4", "EXIST USER301", "CHK 2UP A4", "CHK_PAPERTYPE A4 PLANE", "STATE STAPLE A4 ON",
          "STATE PUNCH A4 OFF"},
         {"EXIST QUARTO", "CHK 4UP A4", "CHK 2UP QUARTO", "CHK_PAPERTYPE A4 COATED", "CHK_PAPERTYPE QUARTO PLANE",
          "STATE PUNCH A4 ON", "STATE GLUE A4 ON"}},
        {CmSvCap_Paperource,
         {"EXIST CASSETTE1", "EXIST ONLYONE", "CHK_PAPERSIZE CASSETTE1 A4", "CHK_PAPERSIZE CASSETTE1 A3",
          "CHK_PAPERSIZE MANUAL USER5"},
         {"EXIST CASSETTE2", "CHK_PAPERSIZE MANUAL A4", "CHK_PAPERSIZE NOWHERE A4"}},
        {CmSvCap_PaperDestination,
         {"EXIST MANUAL", "CHK_PAPERSIZE MANUAL A4"},
         {"GET_DEFAULT", "CHK_PAPERSIZE MANUAL A3"}},
        {CmSvCap_VarFuncFlg,
         {"SUPPORT FIX", "DEFAULT_FACE CMPID FACEDOWN", "STATE PROMOTE OFF", "STATE SECURE ON", "STATE FSH ON",
          "STATE FSH OFFSET OFF", "RESOL DPI 600", "MEMMAN_ID 0"},
         {"SUPPORT NAME", "SUPPORT 0", "STATE STORE ON", "STATE FSH OFFSET ON", "STATE FSH OFFSET", "RESOL DPI 300"}},
    };
    for (const auto& [predicate, hold, fail] : cases) {
        for (const std::string& question : hold)
            EXPECT_TRUE(Ask(predicate, question)) << predicate.key << " " << question;
        for (const std::string& question : fail)
            EXPECT_FALSE(Ask(predicate, question)) << predicate.key << " " << question;
    }
}

TEST_F(CapabilityQuestions, FetchValues) {
    EXPECT_THAT(Ask(CmSvCap_Paper, "GET_DEFAULT"), HasText("A4"));
    EXPECT_THAT(Ask(CmSvCap_Fold, "GET_ID"), HasText("SADDLE"));
    EXPECT_THAT(Ask(CmSvCap_VarFuncFlg, "DEFAULT_FACE GET_ID"), HasText("FACEDOWN"));
    EXPECT_THAT(Ask(CmSvCap_Font, "GET_DEFAULT"),
                testing::Optional(testing::Field(&CmSvTypedValue::kind, CmSvValueType::Number)));
}

}  // namespace
}  // namespace vms::test
