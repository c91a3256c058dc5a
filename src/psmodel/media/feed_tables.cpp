/*
 * Answers which way round a source of a given model can feed a given paper, from tables built at
 * compile time. A model's row names the papers it knows and the layout of its sources. The layout
 * turns the source into a kind, and the kind holds one answer for each class of paper.
 * GetFeedChoice walks these steps in that order and gives None as soon as one of them finds
 * nothing.
 */
#include "psmodel/media/feed_tables.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "psmodel/sizes/paper_classes.h"

namespace vms {
namespace {

using enum PaperId;

// The papers of each class of machine, the commonest first. A model knows the first so many.

// clang-format off
constexpr PaperId kProductionPapers[] = {
    A4, Letter, A3, Size11x17, Legal, JisB4, JisB5, A5, Statement, Executive, Sra3, ArchB, ArchBExtra, Custom, Tabloid,
    Gbt8K, Gbt16K, Ledger, JapanesePostcard, DoubleJapanesePostcardRotated, QuadrupleJapanesePostcard,
};

// The order matters, because rows of kFeedTables take the leading part of the list. First(24) ends
// with QuadrupleJapanesePostcard and so leaves out Sra3, ArchB and JapaneseEnvelopeChou3. A paper
// inserted further up would shift what each such model knows.
constexpr PaperId kOfficePapers[] = {
    A4, Letter, A3, Size11x17, Legal, JisB4, JisB5, A5, Statement, Executive, Custom, Tabloid, Gbt8K, Gbt16K,
    Envelope10, EnvelopeDl, EnvelopeC5, EnvelopeMonarch, EnvelopeB5, JapaneseEnvelopeYou4, JapaneseEnvelopeKaku2,
    JapanesePostcard, DoubleJapanesePostcardRotated, QuadrupleJapanesePostcard, Sra3, ArchB, JapaneseEnvelopeChou3,
};

// Cut in the same way: First(13) ends with EnvelopeB5, and First(21) takes the whole list
// including A6.
constexpr PaperId kDesktopPapers[] = {
    A4, Letter, Legal, JisB5, A5, Executive, Statement, Custom, Envelope10, EnvelopeDl, EnvelopeC5, EnvelopeMonarch,
    EnvelopeB5, Gbt16K, Index3x5, JapanesePostcard, DoubleJapanesePostcardRotated, QuadrupleJapanesePostcard,
    JapaneseEnvelopeYou4, JapaneseEnvelopeChou3, A6,
};
// clang-format on

/// How a kind of source feeds each class of paper.
struct SourceKind {
    FeedChoice large;     // longer than a wide paper path is wide
    FeedChoice standard;  // A4, Letter, B5 and the like
    FeedChoice half;      // A5 and Statement
    FeedChoice custom;
    FeedChoice card;
    FeedChoice envelope;
};

constexpr FeedChoice kShort = FeedChoice::ShortEdge;
constexpr FeedChoice kLong = FeedChoice::LongEdge;
constexpr FeedChoice kEither = FeedChoice::Either;
constexpr FeedChoice kNo = FeedChoice::None;

// The values go by position, in the order of SourceKind's fields: large, standard, half, custom,
// card, envelope. Reordering the fields would silently change these kinds, since all values have
// the same type.
constexpr SourceKind kWideTray{kShort, kEither, kEither, kShort, kShort, kShort};
constexpr SourceKind kWideCassette{kShort, kEither, kShort, kShort, kNo, kNo};
// Differs from the wide cassette only in refusing large papers.
constexpr SourceKind kShallowCassette{kNo, kEither, kShort, kShort, kNo, kNo};
// Feeds nothing but the standard class, and that by the long edge. GetDefaultAutoSelection
// therefore answers Off for a deck, whatever the paper.
constexpr SourceKind kDeck{kNo, kLong, kNo, kNo, kNo, kNo};
constexpr SourceKind kEnvelopeFeeder{kNo, kNo, kNo, kNo, kNo, kShort};
// Legal counts as large in FeedOf, so the first value has to allow the short edge for desktop
// models to feed it.
constexpr SourceKind kNarrowTray{kShort, kShort, kShort, kShort, kShort, kShort};
constexpr SourceKind kNarrowCassette{kShort, kShort, kShort, kShort, kNo, kNo};

FeedChoice FeedOf(const SourceKind& kind, PaperId paper) {
    // Envelopes and cards are sorted out before the switch, which would otherwise send them to the
    // large class.
    if (IsEnvelopePaper(paper)) return kind.envelope;
    if (IsPostcardPaper(paper) || IsIndexCardPaper(paper) || paper == A6) return kind.card;
    switch (paper) {
        case A4:
        case Letter:
        case JisB5:
        case Executive:
        case Gbt16K: return kind.standard;
        case A5:
        case Statement: return kind.half;
        case Custom: return kind.custom;
        // Takes A3, Legal and whatever else is not named above. A new small paper needs its own
        // case, or it is fed like a large one.
        default: return kind.large;
    }
}

/// The cassettes in the order in which a model has them.
constexpr BinId kCassettes[] = {BinId::Cassette1, BinId::Cassette2, BinId::Cassette3, BinId::Cassette4,
                                BinId::Cassette5, BinId::Cassette6, BinId::Cassette7, BinId::Cassette8,
                                BinId::Cassette9, BinId::Cassette10};

struct SourceLayout {
    SourceKind tray;  // the manual tray, and so also the automatic choice
    // The n-th entry describes the n-th cassette of kCassettes. The list does not own its entries;
    // it can be kept because the layouts are namespace-scope constants, whose arrays live as long
    // as the program.
    std::initializer_list<SourceKind> cassettes;
    bool envelopeFeeder = false;
};

constexpr SourceLayout kTrayOnly{kNarrowTray, {}};
constexpr SourceLayout kDesktop1{kNarrowTray, {kNarrowCassette}};
constexpr SourceLayout kDesktop2{kNarrowTray, {kNarrowCassette, kNarrowCassette}};
constexpr SourceLayout kDesktop3{kNarrowTray, {kNarrowCassette, kNarrowCassette, kNarrowCassette}};
constexpr SourceLayout kDesktop4{kNarrowTray, {kNarrowCassette, kNarrowCassette, kNarrowCassette, kNarrowCassette}};
constexpr SourceLayout kOffice{kWideTray, {kWideCassette, kWideCassette, kWideCassette, kWideCassette}};
constexpr SourceLayout kOfficeWithEnvelopes{
    kWideTray, {kWideCassette, kWideCassette, kWideCassette, kWideCassette}, true};
constexpr SourceLayout kOfficeWithDeck{
    kWideTray, {kShallowCassette, kWideCassette, kWideCassette, kWideCassette, kDeck}, true};
// By position, Cassette1, Cassette2 and Cassette5 are decks. A3 is therefore left to Cassette3,
// Cassette4, Cassette6 and the tray.
constexpr SourceLayout kHighVolume{kWideTray, {kDeck, kDeck, kWideCassette, kWideCassette, kDeck, kWideCassette}};
constexpr SourceLayout kLightProduction{
    kWideTray,
    {kDeck, kDeck, kWideCassette, kWideCassette, kDeck, kWideCassette, kWideCassette, kWideCassette, kWideCassette}};
constexpr SourceLayout kProduction9{kWideTray,
                                    {kWideCassette, kWideCassette, kWideCassette, kWideCassette, kWideCassette,
                                     kWideCassette, kWideCassette, kWideCassette, kWideCassette}};
constexpr SourceLayout kProduction10{kWideTray,
                                     {kWideCassette, kWideCassette, kWideCassette, kWideCassette, kWideCassette,
                                      kWideCassette, kWideCassette, kWideCassette, kWideCassette, kWideCassette}};

struct FeedTable {
    ModelSet models;
    const SourceLayout& sources;
    std::span<const PaperId> papers;
};

template <std::size_t N>
consteval std::span<const PaperId> First(std::size_t count, const PaperId (&papers)[N]) {
    // Being consteval, this turns a count beyond the end of the list into a compile error:
    // kProductionPapers has 21 entries, so First(22, kProductionPapers) would not build.
    return {papers, papers + count};
}

constexpr FeedTable kFeedTables[] = {
    {"96-97, 1041", kOffice, First(24, kOfficePapers)},
    {"1001", kProduction10, First(20, kProductionPapers)},
    {"1002", kProduction10, First(18, kProductionPapers)},
    {"1003-1004", kOfficeWithDeck, First(27, kOfficePapers)},
    {"1005", kOfficeWithDeck, First(25, kOfficePapers)},
    {"1006-1008", kLightProduction, First(21, kProductionPapers)},
    {"1009-1010", kLightProduction, First(15, kProductionPapers)},
    {"1011-1013, 1029", kOfficeWithEnvelopes, First(24, kOfficePapers)},
    {"1014, 1054", kDesktop1, First(19, kDesktopPapers)},
    {"1015, 1055", kDesktop2, First(19, kDesktopPapers)},
    {"1016", kDesktop2, First(21, kDesktopPapers)},
    {"1017-1020", kOfficeWithEnvelopes, First(27, kOfficePapers)},
    {"1021-1022", kHighVolume, First(21, kProductionPapers)},
    {"1023", kHighVolume, First(15, kProductionPapers)},
    {"1024-1025", kHighVolume, First(17, kOfficePapers)},
    {"1026, 1030", kHighVolume, First(15, kOfficePapers)},
    {"1027", kDesktop2, First(13, kDesktopPapers)},
    {"1028", kOffice, First(17, kOfficePapers)},
    {"1031", kDesktop3, First(13, kDesktopPapers)},
    {"1032", kDesktop3, First(16, kDesktopPapers)},
    {"1033-1035, 1052-1053", kDesktop1, First(20, kDesktopPapers)},
    {"1036-1038", kProduction9, First(19, kProductionPapers)},
    {"1039-1040", kDesktop2, First(18, kDesktopPapers)},
    {"1042-1043", kOfficeWithDeck, First(25, kOfficePapers)},
    {"1044-1045", kDesktop2, First(19, kDesktopPapers)},
    {"1046-1047", kDesktop2, First(14, kDesktopPapers)},
    {"1048", kDesktop4, First(14, kDesktopPapers)},
    {"1049-1050", kDesktop2, First(15, kDesktopPapers)},
    {"1051, 1060", kTrayOnly, First(17, kDesktopPapers)},
    {"1056-1057", kDesktop2, First(21, kDesktopPapers)},
    {"1058-1059", kOffice, First(18, kOfficePapers)},
    {"1061-1062", kOfficeWithDeck, First(26, kOfficePapers)},
    {"1063", kOfficeWithDeck, First(24, kOfficePapers)},
};

const SourceKind* FindSourceKind(const SourceLayout& layout, BinId source) {
    if (source == BinId::Auto || source == BinId::Manual) return &layout.tray;
    if (source == BinId::Envelope) return layout.envelopeFeeder ? &kEnvelopeFeeder : nullptr;
    // Cassette5 gives index 4, which is a deck in kHighVolume but lies beyond the two cassettes of
    // kDesktop2 and so gives null. A source that is not listed gives 10, and no layout has more
    // than ten cassettes, so the bound rejects it too.
    const auto index = static_cast<std::size_t>(std::ranges::find(kCassettes, source) - kCassettes);
    return index < layout.cassettes.size() ? layout.cassettes.begin() + index : nullptr;
}

}  // namespace

// For model 1021 and Cassette1 the row leads to kHighVolume and a deck: A4 is standard and gives
// LongEdge, while A3 is large and gives None.
FeedChoice GetFeedChoice(ModelNumber model, PaperId paper, BinId source) {
    const FeedTable* table = FindModelRow(kFeedTables, model);
    // The list has to be checked here, because FeedOf has an answer for unknown papers too.
    if (!table || std::ranges::count(table->papers, paper) == 0) return FeedChoice::None;
    const SourceKind* kind = FindSourceKind(table->sources, source);
    return kind ? FeedOf(*kind, paper) : FeedChoice::None;
}

}  // namespace vms
