#include <gtest/gtest.h>

#include "core/instance/core_instance.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_table.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/common/ids.h"
#include "support/core/sample_printers.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"

// The descriptions of the sample printers and the model tables are written apart and must agree.

namespace vms {
namespace {

class SampleCapabilities : public testing::TestWithParam<test::SamplePrinter> {
protected:
    bool Allows(MediaQuery query, MediaType media, const PsOptionBlock& options) const {
        return QueryOptionCapability(model_, query, options, *FindStandardMedia(model_, media));
    }

    const DeviceDescription& device_ = test::SampleDescription(GetParam());
    const ModelNumber model_ = device_.ModelNumber();
};

TEST_P(SampleCapabilities, EveryPaperOfASourceCanBeFed) {
    std::vector<BinEntry> bins = device_.features.bins;
    for (const SourceUnitEntry& unit : device_.features.options.sourceUnits.units) {
        bins.insert(bins.end(), unit.bins.begin(), unit.bins.end());
    }
    for (const BinEntry& bin : bins) {
        for (const PaperId paper : bin.papers) {
            EXPECT_NE(GetFeedChoice(model_, paper, bin.id), FeedChoice::None)
                << "paper " << ToRaw(paper) << " in source " << ToRaw(bin.id);
        }
    }
}

TEST_P(SampleCapabilities, PlainPaperTakesWhatEachFinisherOffers) {
    if (!TestModelFeature(model_, Feature::SelectByPaperType)) {
        EXPECT_TRUE(IsTwoSidedMedia(model_, MediaType::Plain));
        EXPECT_FALSE(IsTwoSidedMedia(model_, MediaType::Transparency));
        return;
    }
    int staplers = 0;
    for (const OutputUnitEntry& unit : device_.features.options.outputUnits.units) {
        SCOPED_TRACE(testing::Message() << "unit " << unit.name);
        const PsOptionBlock options{.finishers = Flags<Finisher>::FromRaw(ParseUnitBit(unit.name).value())};
        EXPECT_TRUE(Allows(MediaQuery::TwoSided, MediaType::Plain, options));
        EXPECT_FALSE(Allows(MediaQuery::TwoSided, MediaType::Transparency, options));

        const Flags<OutputAbility> abilities = GetOutputAbilities(device_, options).value();
        staplers += abilities.Has(OutputAbility::Staple);
        for (const auto& [ability, query] : {std::pair{OutputAbility::Staple, MediaQuery::Staple},
                                             {OutputAbility::Offset, MediaQuery::Offset},
                                             {OutputAbility::Punch, MediaQuery::Punch},
                                             {OutputAbility::SaddleFold, MediaQuery::SaddleStitch}}) {
            if (!abilities.Has(ability)) continue;
            EXPECT_TRUE(Allows(query, MediaType::Plain, options)) << ToRaw(query);
            EXPECT_FALSE(Allows(query, MediaType::Envelope, options)) << ToRaw(query);
        }
    }
    EXPECT_GT(staplers, 0);
}

INSTANTIATE_TEST_SUITE_P(Each, SampleCapabilities, testing::ValuesIn(test::kSamplePrinters));

TEST(ModelStrings, ComeFromTheLanguageDll) {
    const test::TestPrinter printer;
    const auto core = CreateCoreInstance(printer.CoreRecord(), std::make_unique<test::TestModel>());
    ASSERT_TRUE(core);
    EXPECT_TRUE(MatchesVariantStringHook(*core, Variant::International));
    EXPECT_FALSE(MatchesVariantStringHook(*core, Variant::Japan));

    EXPECT_EQ(LoadStringByNumericName(*core, std::to_wstring(IDS_OFF)), L"Off");
    EXPECT_FALSE(LoadStringByNumericName(*core, L"12a"));
    // Without a digit it names no string: the description left the name empty.
    EXPECT_FALSE(LoadStringByNumericName(*core, L""));
    EXPECT_FALSE(LoadStringByNumericName(*core, L"0000000000014057"));
}

}  // namespace
}  // namespace vms
