#include "pcitems/device/unit_tables.h"

#include "resources/device_options/ids.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Other programs cannot tell the decks apart, nor the output units: each kind has one number for all its choices.
constexpr Choice Deck(std::string_view keyword, ItemValue bit, unsigned text) {
    return {keyword, bit, text, 0};
}

constexpr Choice Unit(std::string_view keyword, ItemValue bit, unsigned text) {
    return {keyword, bit, text, 1};
}

constexpr Choice kNoUnit = Unit("NONE", 0, IDS_NO_UNIT);

struct ModelUnits {
    ModelSet models;
    std::span<const Choice> units;
    std::span<const Choice> unitsInJapan = units;
};

template <std::size_t N>
std::span<const Choice> UnitsOf(const ModelUnits (&rows)[N], ModelNumber model, bool japanVariant,
                                std::span<const Choice> otherwise) {
    const ModelUnits* row = FindModelRow(rows, model);
    if (!row) return otherwise;
    return japanVariant ? row->unitsInJapan : row->units;
}

// A list that only one family has is named for the first of its models.

constexpr Choice kOtherDecks[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("SIDEPAPERDECK_TX4", Feeder::SideDeck, IDS_SIDE_DECK_A),
    Deck("BULKDECK", Feeder::BulkDeck, IDS_BULK_DECK_B),
    Deck("OVERBULKDECK", Feeder::TwoBulkDecks, IDS_TWO_BULK_DECKS_B),
};
constexpr Choice kCassettes600[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("CASSETTE600", Feeder::OneCassette, IDS_ONE_CASSETTE_600),
    Deck("CASSETTE600_600", Feeder::TwoCassettes, IDS_TWO_CASSETTES_600),
    Deck("CASSETTE600_600_600", Feeder::ThreeCassettes, IDS_THREE_CASSETTES_600),
};
constexpr Choice kCassettes250[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("CASSETTE250", Feeder::OneCassette, IDS_ONE_CASSETTE_250),
    Deck("CASSETTE250_250", Feeder::TwoCassettes, IDS_TWO_CASSETTES_250),
    Deck("CASSETTE250_250_250", Feeder::ThreeCassettes, IDS_THREE_CASSETTES_250),
};
constexpr Choice kDecks1024[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("SIDEPAPERDECK", Feeder::SideDeck, IDS_SIDE_DECK_B),
    Deck("LARGEPAPERDECK", Feeder::LargeDeck, IDS_LARGE_DECK_B),
};
constexpr Choice kDecks1006[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("SIDEPAPERDECK", Feeder::SideDeck, IDS_SIDE_DECK_B),
    Deck("LARGEPAPERDECK", Feeder::LargeDeck, IDS_LARGE_DECK_A),
    Deck("MLTSTGDECK", Feeder::MultiDrawerDeck, IDS_MULTI_DRAWER_DECK_A),
};
constexpr Choice kDecks1008[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("SIDEPAPERDECK", Feeder::SideDeck, IDS_SIDE_DECK_B),
    Deck("LARGEPAPERDECK", Feeder::LargeDeck, IDS_LARGE_DECK_A),
};
constexpr Choice kDecks1001[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("MLTSTGDECK", Feeder::MultiDrawerDeck, IDS_MULTI_DRAWER_DECK_B),
    Deck("BULKDECK", Feeder::BulkDeck, IDS_BULK_DECK_A),
    Deck("OVERBULKDECK", Feeder::TwoBulkDecks, IDS_TWO_BULK_DECKS_A),
    Deck("THIRDBULKDECK", Feeder::ThreeBulkDecks, IDS_THREE_BULK_DECKS_A),
};
constexpr Choice kJapaneseDecks1001[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("BULKDECK", Feeder::BulkDeck, IDS_BULK_DECK_A),
    Deck("OVERBULKDECK", Feeder::TwoBulkDecks, IDS_TWO_BULK_DECKS_A),
};
constexpr Choice kCassettes1048[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("CASSETTE250", Feeder::OneCassette, IDS_ONE_CASSETTE_250_B),
    Deck("CASSETTE250_250", Feeder::TwoCassettes, IDS_TWO_CASSETTES_250_B),
    Deck("CASSETTE250_250_250", Feeder::ThreeCassettes, IDS_THREE_CASSETTES_250_B),
};
constexpr Choice kUniversalCassettes[] = {
    Deck("CASSETTE1", Feeder::OneCassette, IDS_ONE_CASSETTE_IN_ALL),
    Deck("CASSETTE2", Feeder::TwoCassettes, IDS_TWO_CASSETTES_IN_ALL),
    Deck("CASSETTE3", Feeder::ThreeCassettes, IDS_THREE_CASSETTES_IN_ALL),
    Deck("CASSETTE4", Feeder::FourCassettes, IDS_FOUR_CASSETTES_IN_ALL),
};
constexpr Choice kCassettes500[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("CASSETTE500", Feeder::OneCassette, IDS_ONE_CASSETTE_500),
    Deck("CASSETTE500_500", Feeder::TwoCassettes, IDS_TWO_CASSETTES_500),
    Deck("CASSETTE500_500_500", Feeder::ThreeCassettes, IDS_THREE_CASSETTES_500),
};
constexpr Choice kTwoCassettes500[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("CASSETTE500", Feeder::OneCassette, IDS_ONE_CASSETTE_500),
    Deck("CASSETTE500_500", Feeder::TwoCassettes, IDS_TWO_CASSETTES_500),
};
constexpr Choice kCassettes1011[] = {
    Deck("NONE", 0, IDS_ONE_CASSETTE_IN_ALL),
    Deck("CASSETTE250", Feeder::OneCassette, IDS_TWO_CASSETTES_IN_ALL),
    Deck("CASSETTE250_250", Feeder::TwoCassettes, IDS_THREE_CASSETTES_IN_ALL),
    Deck("CASSETTE250_250_250", Feeder::ThreeCassettes, IDS_FOUR_CASSETTES_IN_ALL),
};
constexpr Choice kDecks1021[] = {
    Deck("NONE", 0, IDS_NO_DECK),
    Deck("SIDEPAPERDECK", Feeder::SideDeck, IDS_SIDE_DECK_C),
    Deck("LARGEPAPERDECK", Feeder::LargeDeck, IDS_LARGE_DECK_A),
};

constexpr ModelUnits kDecksOfModels[] = {
    {"95, 1001, 1002", kDecks1001, kJapaneseDecks1001},
    {"96, 97, 1041", kCassettes250},
    {"1006, 1007, 1009", kDecks1006},
    {"1008, 1010", kDecks1008},
    {"1011", kCassettes1011},
    {"1021-1023", kDecks1021},
    {"1024-1026, 1030", kDecks1024},
    {"1028", kCassettes500},
    {"1029, 1058, 1059", kCassettes600},
    {"1031, 1032", kTwoCassettes500},
    {"1048", kCassettes1048},
    {"5001, 5002", kUniversalCassettes},
};

constexpr Choice kFinishers1041[] = {
    kNoUnit,
    Unit("INNER2WAYTRAY", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_NOR_01", Finisher::InnerFinisher, IDS_INNER_FINISHER_A),
};
constexpr Choice kNoFinishers[] = {
    kNoUnit,
};
constexpr Choice kFinishers1024[] = {
    kNoUnit,
    Unit("TRAY_SF", Finisher::ShiftTray, IDS_SHIFT_TRAY),
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_H),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_H),
};
constexpr Choice kFinishers1011[] = {
    kNoUnit,
    Unit("INNER2WAYTRAY", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_NOR_01", Finisher::InnerFinisher, IDS_INNER_FINISHER_C),
};
constexpr Choice kFinishers1008[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_E),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_E),
};
constexpr Choice kFinishers1006[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_D),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_D),
};
constexpr Choice kFinishers1001[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_A),
    Unit("FIN_NOR_02", Finisher::StapleSecond, IDS_STAPLE_FINISHER_B),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_A),
    Unit("FIN_SAD_02", Finisher::SaddleSecond, IDS_BOOKLET_FINISHER_B),
};
constexpr Choice kJapaneseFinishers1001[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_A),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_A),
};
constexpr Choice kFinishers1042[] = {
    kNoUnit,
    Unit("TRAY_IN", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_STP", Finisher::InnerFinisher, IDS_INNER_FINISHER_E),
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_K),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_K),
};
constexpr Choice kFinishers1048[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_M),
};
constexpr Choice kFinishers1061[] = {
    kNoUnit,
    Unit("TRAY_IN", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_STP", Finisher::InnerFinisher, IDS_INNER_FINISHER_F),
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_L),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_L),
};
constexpr Choice kFinishers1036[] = {
    kNoUnit,
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_J),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_J),
};
constexpr Choice kFinishers1021[] = {
    kNoUnit,
    Unit("FIN_NOR_02", Finisher::StapleSecond, IDS_STAPLE_FINISHER_G),
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_F),
    Unit("FIN_SAD_02", Finisher::SaddleSecond, IDS_BOOKLET_FINISHER_G),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_F),
};
constexpr Choice kFinishers1003[] = {
    kNoUnit,
    Unit("TRAY_IN", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_STP", Finisher::InnerFinisher, IDS_INNER_FINISHER_B),
    Unit("FIN_NOR_01", Finisher::Staple, IDS_STAPLE_FINISHER_C),
    Unit("FIN_SAD_01", Finisher::Saddle, IDS_BOOKLET_FINISHER_C),
};
constexpr Choice kFinishers1017[] = {
    kNoUnit,
    Unit("TRAY_IN", Finisher::InnerTray, IDS_INNER_TWO_WAY_TRAY),
    Unit("FIN_STP", Finisher::InnerFinisher, IDS_INNER_FINISHER_D),
};

constexpr ModelUnits kFinishersOfModels[] = {
    {"95, 1001, 1002", kFinishers1001, kJapaneseFinishers1001},
    {"96, 97, 1041", kFinishers1041},
    {"1003-1005", kFinishers1003},
    {"1006, 1007, 1009", kFinishers1006},
    {"1008, 1010", kFinishers1008},
    {"1011-1013, 1029", kFinishers1011},
    {"1017-1020", kFinishers1017},
    {"1021-1023", kFinishers1021},
    {"1024-1026, 1030", kFinishers1024},
    {"1036-1038", kFinishers1036},
    {"1042, 1043", kFinishers1042},
    {"1048", kFinishers1048},
    {"1061-1063", kFinishers1061},
};

constexpr Choice kPunchers[] = {
    {"PUNCHERTYPE_NONE", 0, IDS_NO_PUNCHER, 0},
    {"PUNCHERTYPE_2HOLES", Puncher::TwoHoles, IDS_PUNCHER_2_HOLES, 1},
    {"PUNCHERTYPE_2AND3HOLES", Puncher::TwoAndThreeHoles, IDS_PUNCHER_2_AND_3_HOLES, 2},
    {"PUNCHERTYPE_4HOLESFRANCE", Puncher::FourHolesFrance, IDS_PUNCHER_4_HOLES_FRANCE, 3},
    {"PUNCHERTYPE_4HOLESSWEDEN", Puncher::FourHolesSweden, IDS_PUNCHER_4_HOLES_SWEDEN, 4},
};
constexpr Choice kJapanesePunchers[] = {
    {"PUNCHERTYPE_NONE", 0, IDS_NO_PUNCHER, 0},
    {"PUNCHERTYPE_2HOLES", Puncher::TwoHoles, IDS_PUNCHER_2_HOLES, 1},
};
constexpr Choice kJapanesePunchers1001[] = {
    {"PUNCHERTYPE_NONE", 0, IDS_NO_PUNCHER, 0},
    {"PUNCHERTYPE_2HOLES", Puncher::TwoHoles, IDS_PUNCHER_2_HOLES, 10},
};

constexpr ModelUnits kPunchersOfModels[] = {
    {"95, 1001, 1002, 1036-1038", kPunchers, kJapanesePunchers1001},
    {"1003-1010, 1021-1026, 1030, 1042, 1043, 1061-1063", kPunchers, kJapanesePunchers},
};

constexpr Choice kTrimmers[] = {
    kNoUnit,
    Unit("TRIM_FORE", Finisher::Trimmer, IDS_FORE_EDGE_TRIMMER),
    Unit("TRIM_TOPBTM", Finisher::TopBottomTrimmer, IDS_THREE_EDGE_TRIMMER),
};

constexpr ModelSet kFamily1036 = "1036-1038";

constexpr Choice kStackers[] = {
    kNoUnit,
    Unit("STK_1", Finisher::Stacker, IDS_STACKER_A),
    Unit("STK_2", Finisher::TwoStackers, IDS_TWO_STACKERS_A),
};
constexpr Choice kStackers1036[] = {
    kNoUnit,
    Unit("STK_1", Finisher::Stacker, IDS_STACKER_B),
    Unit("STK_2", Finisher::TwoStackers, IDS_TWO_STACKERS_B),
};
constexpr Choice kInserters[] = {
    kNoUnit,
    Unit("INS_1", Finisher::InsertionUnit, IDS_INSERTION_UNIT_A),
    Unit("INS_2", Finisher::MultiInsertionUnit, IDS_MULTI_INSERTION_UNIT),
};
constexpr Choice kInserters1036[] = {
    kNoUnit,
    Unit("INS_1", Finisher::InsertionUnit, IDS_INSERTION_UNIT_B),
};

}  // namespace

std::span<const Choice> GetPaperDecks(ModelNumber model, bool japanVariant) {
    return UnitsOf(kDecksOfModels, model, japanVariant, kOtherDecks);
}

std::span<const Choice> GetFinishers(ModelNumber model, bool japanVariant) {
    return UnitsOf(kFinishersOfModels, model, japanVariant, kNoFinishers);
}

std::span<const Choice> GetPunchers(ModelNumber model, bool japanVariant) {
    return UnitsOf(kPunchersOfModels, model, japanVariant, {});
}

std::span<const Choice> GetTrimmers(ModelNumber, bool) {
    return kTrimmers;
}

std::span<const Choice> GetStackers(ModelNumber model, bool) {
    if (kFamily1036.Has(model)) return kStackers1036;
    return kStackers;
}

std::span<const Choice> GetInserters(ModelNumber model, bool) {
    if (kFamily1036.Has(model)) return kInserters1036;
    return kInserters;
}

int GetPuncherKind(int code) {
    constexpr int kKinds[] = {0, 1, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    return code >= 0 && code < std::ssize(kKinds) ? kKinds[code] : 0;
}

int FindPuncherCode(std::span<const CmSvChoice> punchers, int kind) {
    for (const CmSvChoice& puncher : punchers) {
        if (puncher.sdkValue && GetPuncherKind(*puncher.sdkValue) == kind) return *puncher.sdkValue;
    }
    return 0;
}

}  // namespace vms
