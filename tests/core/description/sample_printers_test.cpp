/*
 * Checks that the descriptions, configuration files and rule texts of the sample printers agree
 * with each other, since tests that use them rely on their contents. The first test walks through
 * every sample. The others look at where the rules are kept, what the two production models have
 * fitted, and whether a description can be written to a file and read back.
 */
#include "support/core/sample_printers.h"

#include <gmock/gmock.h>

#include <bit>
#include <set>

#include "base/byte_reader.h"
#include "base/file.h"
#include "core/config/config_record_file.h"
#include "core/description/description_file.h"
#include "support/sandbox.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

using testing::HasSubstr;

TEST(SamplePrinters, AreWholeMachines) {
    for (const SamplePrinter printer : kSamplePrinters) {
        SCOPED_TRACE(static_cast<int>(printer));
        const DeviceDescription& description = SampleDescription(printer);
        const DeviceFeatures& features = description.features;
        // The value of the enumerator is the model number itself, so a new sample must be numbered
        // by its model.
        EXPECT_EQ(description.ModelNumber(), static_cast<int>(printer));
        EXPECT_EQ(description.identity.pageLanguage.family, PdlFamily::PostScript3);
        EXPECT_THAT(FilesOf(printer).driverName, HasSubstr(L"ZO3"));
        EXPECT_EQ(description.IsColor(),
                  printer == SamplePrinter::Colour || printer == SamplePrinter::ColourProduction);
        EXPECT_EQ(features.fonts.size(), 35U);
        EXPECT_TRUE(description.FindPaper(PaperId::Custom));

        const PaperEntry* letter = description.FindPaper(PaperId::Letter);
        ASSERT_TRUE(letter);
        // Both sizes belong to the same sheet in different units. 10200 by 13200 dots are 8.5 by
        // 11 inches at 1200 dpi. 2059 by 2694 are tenths of a millimetre: the sheet of 215.9 by
        // 279.4 mm less 10 mm in each direction.
        EXPECT_EQ(letter->sizeDots, (DeviceSize{10200, 13200}));
        EXPECT_EQ(letter->printableSize, (DeviceSize{2059, 2694}));
        EXPECT_EQ(letter->finishing.duplex, FeatureSwitch::On);

        // The bin list takes a bin from every unit that has it.
        std::set<BinId> bins;
        for (const BinEntry& bin : features.bins) bins.insert(bin.id);
        for (const SourceUnitEntry& unit : features.options.sourceUnits.units) {
            // The name of a unit is a number with exactly one bit set, such as 4 but not 6,
            // because it also serves as a mask for the fitted finishers.
            EXPECT_TRUE(std::has_single_bit(std::stoul(unit.name)));
            // The insertion reports false for an id that is already in the set, so a bin may not
            // stand in the general list and in a unit, nor in two units.
            for (const BinEntry& bin : unit.bins) EXPECT_TRUE(bins.insert(bin.id).second) << bin.name;
        }

        // Each paper is either fed by the first bin or marked as a page size only. Both at once,
        // or neither, fails the comparison.
        const std::set<PaperId> fed(features.bins.at(0).papers.begin(), features.bins.at(0).papers.end());
        for (const PaperEntry& paper : features.papers) {
            EXPECT_NE(fed.contains(paper.id), IsSet(paper.layout.pageSizeOnly)) << paper.name;
        }
    }
}

TEST(SamplePrinters, CarryTheirRulesWhereTheirDescriptionsSay) {
    const RuleData& embedded = SampleDescription(SamplePrinter::Mono).ruleData;
    EXPECT_EQ(embedded.source, RuleSource::Text);
    // The newline in front makes sure that the rule begins a line of its own.
    EXPECT_THAT(embedded.ruleText, HasSubstr("\nCommonRuleVersion(110)."));

    EXPECT_EQ(SampleDescription().ruleData.source, RuleSource::RecordFile);
    EXPECT_EQ(SampleDescription().ruleData.configData, "VM1017.CFG");
    const auto records = ConfigRecordFile::Open(FilesOf(SamplePrinter::Colour).configuration);
    ASSERT_TRUE(records);
    // The record is a run of bytes with a length, so the string is built from its two ends and not
    // from a terminator.
    const ByteView text = records->GetRecord(ConfigRecordId::PreferredRuleText);
    EXPECT_EQ(std::string(text.begin(), text.end()), SampleRules(SamplePrinter::Colour));
    EXPECT_EQ(records->ReadNumber(ConfigRecordId::CommonRuleVersion), 110U);
}

TEST(SamplePrinters, ThePressesComeWithTheirFinishingLines) {
    for (const SamplePrinter printer : {SamplePrinter::Production, SamplePrinter::ColourProduction}) {
        const auto records = ConfigRecordFile::Open(FilesOf(printer).configuration);
        ASSERT_TRUE(records);
        const auto record = ReadAt<CoreDataRecord>(records->GetRecord(ConfigRecordId::DefaultCoreData), 0);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->header.deviceCode, PdlFamily::PostScript3);

        const PsOptionBlock& fitted = record->options;
        for (const Finisher unit : {Finisher::AnyInserter, Finisher::PerfectBinder, Finisher::Trimmer,
                                    Finisher::TopBottomTrimmer, Finisher::AnyStacker}) {
            EXPECT_TRUE(fitted.finishers.HasAny(unit)) << ToRaw(unit);
        }
        EXPECT_TRUE(fitted.punchers.Has(Puncher::Professional));

        const auto& units = SampleDescription(printer).features.options.outputUnits.units;
        // A unit counts as fitted when its number shares a bit with the finishers. The search
        // stops at the first such unit, so the order of the units decides whose folds are
        // examined.
        const auto deciding = std::ranges::find_if(
            units, [&](const OutputUnitEntry& unit) { return (std::stoul(unit.name) & fitted.finishers.Raw()) != 0; });
        ASSERT_NE(deciding, units.end());
        EXPECT_TRUE(FindById(deciding->finishing.folds, FoldKind::Saddle));
    }
}

TEST(SamplePrinters, ADescriptionSurvivesBeingWrittenAgain) {
    const SamplePrinter printer = SamplePrinter::ColourProduction;
    // The comparison is byte by byte, so even a change of order or padding in the writer fails
    // here, although the file might still load.
    EXPECT_EQ(DescriptionImage(SampleDescription(printer)), ReadWholeFile(FilesOf(printer).description));

    const TempFolder folder;
    const std::wstring path = folder.Path() + L"\\other.xpd";
    WriteDescriptionFile(DescriptionForModel(5001), path);
    const auto other = LoadDeviceDescription(path);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->ModelNumber(), 5001);
    EXPECT_EQ(other->ruleData.ruleText, SampleRules(SamplePrinter::Colour));
}

}  // namespace
}  // namespace vms::test
