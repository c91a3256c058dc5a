// Compiled with Windows' 16-bit wchar_t, which the stored layout needs; so no wide strings may be used here.

#include "tools/compiler/installed_options.h"

#include <iterator>

#include "core/keywords/keyword_table.h"
#include "psmodel/media/media_table.h"
#include "psmodel/options/option_block.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr KeywordRow<Feeder> kFeeders[] = {
    {"one_cassette", Feeder::OneCassette},
    {"cassette_unit", Feeder::CassetteUnit},
    {"envelope_feeder", Feeder::EnvelopeFeeder},
    {"side_deck", Feeder::SideDeck},
    {"bulk_deck", Feeder::BulkDeck},
    {"two_bulk_decks", Feeder::TwoBulkDecks},
    {"three_bulk_decks", Feeder::ThreeBulkDecks},
};

constexpr KeywordRow<Finisher> kFinishers[] = {
    {"inner_tray", Finisher::InnerTray},
    {"inner_finisher", Finisher::InnerFinisher},
    {"staple_finisher", Finisher::Staple},
    {"saddle_finisher", Finisher::Saddle},
    {"second_staple_finisher", Finisher::StapleSecond},
    {"second_saddle_finisher", Finisher::SaddleSecond},
    {"stacker", Finisher::Stacker},
    {"two_stackers", Finisher::TwoStackers},
    {"copy_tray", Finisher::CopyTray},
    {"option_tray", Finisher::OptionTray},
    {"trimmer", Finisher::Trimmer},
    {"top_bottom_trimmer", Finisher::TopBottomTrimmer},
    {"perfect_binder", Finisher::PerfectBinder},
    {"inserter", Finisher::InsertionUnit},
    {"three_tray_inserter", Finisher::MultiInsertionUnit},
    {"folding_unit", Finisher::FoldingUnit},
};

constexpr KeywordRow<Puncher> kPunchers[] = {
    {"two_and_three_hole_puncher", Puncher::TwoAndThreeHoles},
    {"two_and_four_hole_puncher", Puncher::FourHolesFrance},
    {"professional_puncher", Puncher::Professional},
};

constexpr KeywordRow<DeviceOption> kOptions[] = {
    {"duplex_unit", DeviceOption::DuplexUnit},
    {"hard_disk", DeviceOption::HardDisk},
    {"secure_watermark", DeviceOption::SecureWatermark},
    {"black_and_white_priority", DeviceOption::BlackAndWhitePriority},
};

template <typename Bit>
bool Fit(Flags<Bit>& word, std::type_identity_t<KeywordTable<Bit>> table, std::string_view name) {
    const std::optional<Bit> bit = FindCode(table, name);
    if (bit) word.Set(*bit);
    return bit.has_value();
}

}  // namespace

Bytes CompileInstalledOptions(std::span<const SourceValue> names, PdlFamily deviceCode, PaperId loadedPaper,
                              std::span<const MediaType> media) {
    // The tag names no model, so the driver converts the record when it reads it: it lowers the function version to
    // the model's highest and derives the function flags from that.
    CoreDataRecord record{.header = {.form = CoreDataForm::Current,
                                     .deviceCode = deviceCode,
                                     .optionBlockTag = kPsOptionBlockVersion,
                                     .optionBlockOffset = offsetof(CoreDataRecord, options),
                                     .optionBlockSize = sizeof(PsOptionBlock)}};
    PsOptionBlock& block = record.options;
    block.version = FunctionVersion::V10;
    block.options = {DeviceOption::SetUserName, DeviceOption::SkipBrandMediaCheck};
    block.confirmUserInfo = 1;
    for (std::size_t i = 0; i < std::size(kDefaultSources); ++i) {
        block.sources[i] = {.bin = kDefaultSources[i], .paper = loadedPaper, .autoSelection = AutoSelection::Off};
    }
    for (const MediaType medium : media) AddMedia(block.availableMedia, medium);

    for (const SourceValue& written : names) {
        const std::string name = written.Text();
        if (!Fit(block.feeders, kFeeders, name) && !Fit(block.finishers, kFinishers, name) &&
            !Fit(block.punchers, kPunchers, name) && !Fit(block.options, kOptions, name)) {
            written.Fail("unknown option \"" + name + '"');
        }
    }
    if (block.finishers.Has(Finisher::FoldingUnit)) block.foldUnit = {FoldUnit::ZFold, FoldUnit::CFold};
    block.inserterFeeds = block.finishers.HasAny(Finisher::AnyInserter) ? 1 : 0;

    const ByteView bytes = BytesOf(record);
    return {bytes.begin(), bytes.end()};
}

}  // namespace vms
