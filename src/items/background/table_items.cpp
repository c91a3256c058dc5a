#include "items/background/table_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "core/keywords/keyword_table.h"
#include "items/page_setup/paper_size_items.h"
#include "items/paper_source/source_items.h"

namespace vms {
namespace {

template <PaperRowFlag Flag>
constexpr CmSvSecondKey PaperKey(std::string_view name) {
    return {name, CmSvValueType::OnOff, [](const CmSv& item, const CmSvChoice& choice) {
                const PaperListRow* paper =
                    FindPaper(item.Context().Core().GetPaperList(), static_cast<PaperId>(choice.value));
                return paper ? std::optional(CmSvTypedValue::OnOff(paper->flags.Has(Flag))) : std::nullopt;
            }};
}

// The rules name the two fold flags the other way round. A description sets both or neither.
constexpr CmSvSecondKey kPaperKeys[] = {
    PaperKey<PaperRowFlag::PageSizeOnly>("Assumed"), PaperKey<PaperRowFlag::Pairable>("NoPairingOutputPage"),
    PaperKey<PaperRowFlag::Duplex>("Duplex"),        PaperKey<PaperRowFlag::Staple>("Staple"),
    PaperKey<PaperRowFlag::SaddleFold>("ZFold"),     PaperKey<PaperRowFlag::ZFold>("Saddle"),
    PaperKey<PaperRowFlag::Punch>("HolePunch"),
};

bool IsUserPaper(CmSvMulti&, ActionCall& call) {
    return (call.Is("CHECK_OUTPUTPAPER_SIZE", 2) || call.Is("CHECK_PAGE_SIZE", 2)) && IsUserPaperKeyword(call.Word(1));
}

constexpr KeywordRow<std::int16_t> kFeedDirections[] = {{"LANDSCAPE", 3}, {"PORTRAIT", 4}};

// Fewer than MediaKeywordTable has, and with another word for the first.
constexpr KeywordRow<MediaType> kLoadedMedia[] = {
    {"PANEL", MediaType::PrinterDefault},
    {"PREPRINTED", MediaType::Preprinted},
    {"PLANE", MediaType::Plain},
    {"THICKNESS", MediaType::Thick},
    {"TRANSPARENCY", MediaType::Transparency},
    {"COATED", MediaType::Coated},
    {"PLANEL", MediaType::PlainLight},
    {"THICKNESSH", MediaType::ThickHeavy},
    {"FLIMSY", MediaType::Thin},
    {"RECYCLED", MediaType::Recycled},
    {"LETTERHEAD", MediaType::Letterhead},
    {"ROUGH", MediaType::Rough},
    {"LABELS", MediaType::Labels},
    {"CARDSTOCK", MediaType::CardStock},
    {"TRACING", MediaType::Tracing},
    {"ENVELOPE", MediaType::Envelope},
    {"POSTCARD", MediaType::Postcard},
    {"COLOR", MediaType::Color},
    {"GLOSSYPAPER", MediaType::GlossyPaper},
    {"GLOSSYFILM", MediaType::GlossyFilm},
    {"JAPANESEPAPER", MediaType::JapanesePaper},
};

template <typename Code>
std::optional<CmSvTypedValue> KeywordValue(KeywordTable<Code> table, Code code) {
    const auto keyword = FindKeyword(table, code);
    return keyword ? std::optional(CmSvTypedValue::Text(std::string(*keyword))) : std::nullopt;
}

constexpr CmSvSecondKey kBinKeys[] = {
    CmSv2ndKey_PaperSourceTable_PaperOrient, CmSv2ndKey_PaperSourceTable_MediaType,
    CmSv2ndKey_PaperSourceTable_TrayName,    CmSv2ndKey_PaperSourceTable_PaperRemain,
    CmSv2ndKey_PaperSourceTable_Ftadel,
};

void ListBins(CmSvMulti& item, const FullDevmode&) {
    constexpr size_t kMaxBins = 100;
    std::vector<CmSvChoice> bins = BuildBinChoices(item);
    bins.resize(std::min(bins.size(), kMaxBins));
    item.SetChoices(std::move(bins));
}

}  // namespace

const BinListRow* FindBinOfChoice(const CmSv& item, const CmSvChoice& choice) {
    const std::span<const BinListRow> bins = item.Context().Core().GetBinList();
    const auto found = std::ranges::find(bins, static_cast<BinId>(choice.value), &BinListRow::binId);
    return found == bins.end() ? nullptr : &*found;
}

std::optional<CmSvTypedValue> GetBinOrientation(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    return bin ? KeywordValue<std::int16_t>(kFeedDirections, bin->feedDirection) : std::nullopt;
}

std::optional<CmSvTypedValue> GetBinMediaType(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    return bin ? KeywordValue<MediaType>(kLoadedMedia, bin->mediaType) : std::nullopt;
}

std::optional<CmSvTypedValue> GetBinPaperName(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    return bin ? std::optional(CmSvTypedValue::Text(std::string(FieldText(bin->paperName)))) : std::nullopt;
}

std::optional<CmSvTypedValue> GetBinPaperLevel(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    return bin ? std::optional(CmSvTypedValue::Number(static_cast<std::int16_t>(bin->paperLevel))) : std::nullopt;
}

std::optional<CmSvTypedValue> GetBinIsAutomatic(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    return bin ? std::optional(CmSvTypedValue::OnOff(bin->automatic == 1)) : std::nullopt;
}

constexpr ChoiceItem CmSvMulti_FormTable2{
    .key = "Core$FormTable",
    .id = ItemId::FormTable,
    .secondKeys = kPaperKeys,
    .action = IsUserPaper,
    .sdk = {.ids = {SdkIdOf(ItemId::FormTable)}, .size = 2},
};

constexpr ChoiceItem CmSvMulti_PaperSourceTable2{
    .key = "Core$PaperSourceTable",
    .id = ItemId::PaperSourceTable,
    .secondKeys = kBinKeys,
    .init = ListBins,
    .sdk = {.ids = {SdkIdOf(ItemId::PaperSourceTable)}, .size = 2},
};

}  // namespace vms
