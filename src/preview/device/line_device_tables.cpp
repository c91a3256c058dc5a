/*
 * Holds the tables from which line_device.cpp composes the production printers. A table lists
 * finishing units first, then the engine, then most of the decks, because each fitted row starts
 * where the widths of the earlier ones have brought the running x, and because later bitmaps are
 * painted over earlier ones. Moving a row therefore changes both its place and what it covers.
 * Small constexpr helpers build the rows, and models with engines of one shape share the rows that
 * EngineRows makes.
 */
#include <array>

#include "preview/device/line_device.h"
#include "resources/device_pictures/ids.h"

// The sizes of the bitmaps are in resources/device_pictures/production_pictures.py.

namespace vms {
namespace {

using enum BinId;
using enum Feeder;
using enum Finisher;

// The offset x counts from the running x before this row, while the width takes effect only for
// the rows after it. A width of 0 lets the next row count from the same point.
constexpr DevicePictureRow Unit(Fitted fitted, int width, UINT bitmap, int x, int overlap = 0) {
    return {.fitted = fitted, .width = width, .unit = {bitmap, x, 0}, .overlap = overlap};
}

/// A drawer whose mark lies just inside its area.
constexpr DevicePictureRow Drawer(Fitted fitted, BinId bin, UINT mark, RECT area) {
    return {.fitted = fitted, .tray = {bin, area}, .mark = {mark, area.left + 1, area.top + 1}};
}

/// The area around a drawer's front.
constexpr RECT Around(int x, int y, int width, int height) {
    // One pixel is added on each side, which Drawer takes off again for the mark: Around(10, 20,
    // 30, 40) is {9, 19, 41, 61}, and its mark lies at 10, 20.
    return {x - 1, y - 1, x + width + 1, y + height + 1};
}

/// The tray on the right side of an engine that ends at `x`.
constexpr DevicePictureRow ManualTray(Fitted fitted, UINT bitmap, UINT mark, int x) {
    // With a bitmap of 0 no unit is drawn, but the tray can still be clicked and marked. ModelT
    // uses this beside its side deck.
    return {.fitted = fitted, .unit = {bitmap, x, 0}, .tray = {Manual, {x - 2, 23, x + 9, 39}}, .mark = {mark, x, 0}};
}

constexpr int kInserterOverhang = 19;
// The overhang is also passed as the overlap. On ModelH_Ofc a Staple unit starts at -31 and moves
// the running x to 38. The inserter then pushes it right by 19, to -12, so that it ends at 26,
// while the inserter itself starts at 38 - 31 = 7 and covers those last 19 pixels. The line grows
// by 16 visible pixels there.
constexpr int kInserterWidth = kInserterOverhang + 16;

// ---- ModelF

constexpr Fitted kFirstBulkDeck = With<BulkDeck, TwoBulkDecks, ThreeBulkDecks>;
// The tests are nested: ThreeBulkDecks alone meets this one, the one above and its own, and so
// brings three decks.
constexpr Fitted kSecondBulkDeck = With<TwoBulkDecks, ThreeBulkDecks>;
// A bulk deck is drawn at 28 and then advances the running x by 39, so the left edge of its
// drawers is 28 - 39 = -11.
constexpr RECT kUpperBulkDrawer = {-11, 24, 21, 34};
constexpr RECT kMiddleBulkDrawer = {-11, 39, 21, 50};
constexpr RECT kLowerBulkDrawer = {-11, 49, 21, 67};

// The trimmers join the booklet exit, which lies further left on the second saddle finisher.
constexpr Fitted kWideSaddle = Both<With<SaddleSecond>, Without<Saddle>>;

// The trimmers come after the finishers and have no width, so their offsets count back from the
// far side of the finisher. The engine has no width either, and the decks at 28 therefore start 63
// pixels to the right of its left edge at -35.
constexpr DevicePictureRow kRowsF[] = {
    Unit(With<Staple>, 42, IDB_F_STAPLE_FINISHER, -31),
    Unit(With<Saddle>, 44, IDB_F_SADDLE_FINISHER, -31),
    Unit(With<StapleSecond>, 40, IDB_F_SECOND_STAPLE_FINISHER, -31),
    Unit(With<SaddleSecond>, 45, IDB_F_SECOND_SADDLE_FINISHER, -31),
    Unit(Both<With<Trimmer>, Not<kWideSaddle>>, 0, IDB_F_TRIMMER, -132),
    Unit(Both<With<Trimmer>, kWideSaddle>, 0, IDB_F_TRIMMER, -135),
    Unit(Both<With<TopBottomTrimmer>, Not<kWideSaddle>>, 0, IDB_F_TOP_BOTTOM_TRIMMER, -157),
    Unit(Both<With<TopBottomTrimmer>, kWideSaddle>, 0, IDB_F_TOP_BOTTOM_TRIMMER, -160),
    Unit(With<FoldingUnit>, 18, IDB_F_FOLDER, -35),
    Unit(With<PerfectBinder>, 41, IDB_F_BINDER, -35),
    Unit(With<PerfectBinder>, 0, IDB_F_BINDER_TRAYS, -76),
    Unit(With<TwoStackers>, 44, IDB_F_STACKER, -35),
    Unit(With<AnyStacker>, 44, IDB_F_STACKER, -35),
    Unit(With<Puncher::Professional>, 15, IDB_F_PUNCHER, -35),
    Unit(With<Puncher::Professional>, 15, IDB_F_PUNCHER_RELAY, -35),
    Unit(With<MultiInsertionUnit>, 51, IDB_F_THREE_TRAY_INSERTER, -35),
    Unit(With<InsertionUnit>, 23, IDB_F_INSERTER, -46),
    Unit(Always, 0, IDB_F_ENGINE, -35),
    Unit(Always, 0, IDB_F_CONSOLE, -35),
    Drawer(Always, Cassette1, IDB_F_DRAWER_MARK, {-18, 49, 12, 67}),
    Unit(With<MultiDrawerDeck>, 40, IDB_F_MULTI_DRAWER_DECK, 28),
    Drawer(With<MultiDrawerDeck>, Cassette2, IDB_F_MULTI_UPPER_MARK, {2, 24, 32, 39}),
    Drawer(With<MultiDrawerDeck>, Cassette3, IDB_F_MULTI_MIDDLE_MARK, {2, 38, 32, 53}),
    Drawer(With<MultiDrawerDeck>, Cassette4, IDB_F_MULTI_LOWER_MARK, {2, 52, 32, 67}),
    Unit(kFirstBulkDeck, 39, IDB_F_FIRST_BULK_DECK, 28),
    Drawer(kFirstBulkDeck, Cassette2, IDB_F_BULK_UPPER_MARK, kUpperBulkDrawer),
    Drawer(kFirstBulkDeck, Cassette3, IDB_F_BULK_MIDDLE_MARK, kMiddleBulkDrawer),
    Drawer(kFirstBulkDeck, Cassette4, IDB_F_BULK_LOWER_MARK, kLowerBulkDrawer),
    Unit(kSecondBulkDeck, 39, IDB_F_NEXT_BULK_DECK, 28),
    Drawer(kSecondBulkDeck, Cassette5, IDB_F_BULK_UPPER_MARK, kUpperBulkDrawer),
    Drawer(kSecondBulkDeck, Cassette6, IDB_F_BULK_MIDDLE_MARK, kMiddleBulkDrawer),
    Drawer(kSecondBulkDeck, Cassette7, IDB_F_BULK_LOWER_MARK, kLowerBulkDrawer),
    Unit(With<ThreeBulkDecks>, 39, IDB_F_NEXT_BULK_DECK, 28),
    Drawer(With<ThreeBulkDecks>, Cassette8, IDB_F_BULK_UPPER_MARK, kUpperBulkDrawer),
    Drawer(With<ThreeBulkDecks>, Cassette9, IDB_F_BULK_MIDDLE_MARK, kMiddleBulkDrawer),
    Drawer(With<ThreeBulkDecks>, Cassette10, IDB_F_BULK_LOWER_MARK, kLowerBulkDrawer),
};

// The rows of the trimmers have no width, so their room is made here, before the first row. With
// both fitted the running x starts at 67 + 45 = 112, and the window grows by 80 + 50 = 130.
constexpr LeadingUnit kTrimmersF[] = {{With<TopBottomTrimmer>, 67, 80}, {With<Trimmer>, 45, 50}};

// ---- ModelH, ModelL and ModelU have engines of one shape, with the same decks beside them.

constexpr int kEngineWidth = 53;

struct EngineBitmaps {
    // The two sets below are filled by position, and all fields are UINT, so the compiler would
    // not notice two ids that changed places.
    UINT engine, console, deepDrawerMark, flatDrawerMark;
    UINT manualTray, manualTrayMark;
    UINT sideDeck, sideDeckMark, largeDeck, largeDeckMark;
};

constexpr EngineBitmaps kColorEngine = {
    IDB_H_ENGINE,           IDB_H_CONSOLE,   IDB_H_DEEP_DRAWER_MARK, IDB_H_FLAT_DRAWER_MARK, IDB_H_MANUAL_TRAY,
    IDB_H_MANUAL_TRAY_MARK, IDB_H_SIDE_DECK, IDB_H_SIDE_DECK_MARK,   IDB_H_LARGE_DECK,       IDB_H_LARGE_DECK_MARK,
};
constexpr EngineBitmaps kMonoEngine = {
    IDB_L_ENGINE,           IDB_L_CONSOLE,   IDB_L_DEEP_DRAWER_MARK, IDB_L_FLAT_DRAWER_MARK, IDB_L_MANUAL_TRAY,
    IDB_L_MANUAL_TRAY_MARK, IDB_L_SIDE_DECK, IDB_L_SIDE_DECK_MARK,   IDB_L_LARGE_DECK,       IDB_L_LARGE_DECK_MARK,
};

// The drawers of the engine count from the same running x as the engine, whose rows have no width.
// A deck does advance it, so its drawer subtracts that width again: with left at -31 the side deck
// is drawn at 22, and its drawer at 22 - 24 = -2 from the new x is the same place. A large deck
// fitted as well lands to the right of the side deck.
constexpr auto EngineRows(const EngineBitmaps& bitmaps, int left, Fitted manualTray) {
    const int right = left + kEngineWidth;
    return std::array{
        Unit(Always, 0, bitmaps.engine, left),
        Unit(Always, 0, bitmaps.console, left),
        ManualTray(manualTray, bitmaps.manualTray, bitmaps.manualTrayMark, right),
        Drawer(Always, Cassette1, bitmaps.deepDrawerMark, Around(left + 27, 39, 24, 13)),
        Drawer(Always, Cassette2, bitmaps.deepDrawerMark, Around(left + 2, 39, 24, 13)),
        Drawer(Always, Cassette3, bitmaps.flatDrawerMark, Around(left + 2, 52, 49, 7)),
        Drawer(Always, Cassette4, bitmaps.flatDrawerMark, Around(left + 2, 59, 49, 7)),
        Unit(With<SideDeck>, 24, bitmaps.sideDeck, right),
        Drawer(With<SideDeck>, Cassette5, bitmaps.sideDeckMark, Around(right - 24, 41, 24, 25)),
        Unit(With<LargeDeck>, 42, bitmaps.largeDeck, right),
        Drawer(With<LargeDeck>, Cassette6, bitmaps.largeDeckMark, Around(right - 42, 41, 42, 25)),
    };
}

// The left side of the engine, where the finishing units are attached.
constexpr int kJoint = -31;
// The engine spans -57 to -4 here, against -31 to 22 with kJoint.
constexpr int kJointPrxd = -57;
constexpr int kDeliveryTrayWidth = 14;
// Counted after the deck's width of 46: the deck starts at -4 - 46 = -50 from there, and its
// drawers at -38, 12 pixels further in.
constexpr int kMultiDrawerX = kJointPrxd + kEngineWidth - 34;

// The relay and the delivery tray have opposite tests, so exactly one of them is drawn. Without
// the printer's options it is the tray.
constexpr auto kRowsPrxd = JoinRows(
    std::array{
        Unit(With<Staple>, 38, IDB_H_STAPLE_FINISHER, kJointPrxd),
        Unit(With<Saddle>, 42, IDB_H_SADDLE_FINISHER, kJointPrxd),
        Unit(With<FoldingUnit>, 19, IDB_H_FOLDER, kJointPrxd, 1),
        Unit(With<Puncher::Professional>, 19, IDB_H_PRO_PUNCHER, kJointPrxd, 1),
        Unit(With<InsertionUnit, InsertionFoldingUnit>, kInserterWidth, IDB_H_INSERTER, kJointPrxd, kInserterOverhang),
        Unit(With<AnyFirstFamily, Puncher::Professional>, 7, IDB_H_RELAY, kJointPrxd),
        Unit(Without<AnyFirstFamily, Puncher::Professional>, 0, IDB_H_DELIVERY_TRAY, kJointPrxd - kDeliveryTrayWidth),
    },
    EngineRows(kColorEngine, kJointPrxd, Without<MultiDrawerDeck>),
    std::array{
        Unit(With<MultiDrawerDeck>, 46, IDB_H_MULTI_DRAWER_DECK, kJointPrxd + kEngineWidth),
        Drawer(With<MultiDrawerDeck>, Cassette7, IDB_H_MULTI_DRAWER_MARK, Around(kMultiDrawerX, 25, 31, 13)),
        Drawer(With<MultiDrawerDeck>, Cassette8, IDB_H_MULTI_DRAWER_MARK, Around(kMultiDrawerX, 39, 31, 13)),
        Drawer(With<MultiDrawerDeck>, Cassette9, IDB_H_MULTI_DRAWER_MARK, Around(kMultiDrawerX, 53, 31, 13)),
    });

constexpr auto kRowsOfc = JoinRows(
    std::array{
        Unit(With<Staple>, 38, IDB_H_STAPLE_FINISHER, kJoint),
        Unit(With<Saddle>, 42, IDB_H_SADDLE_FINISHER, kJoint),
        Unit(With<Puncher::Any>, 9, IDB_H_PUNCHER, kJoint),
        Unit(With<InsertionUnit>, kInserterWidth, IDB_H_INSERTER, kJoint, kInserterOverhang),
        Unit(With<InsertionFoldingUnit>, kInserterWidth, IDB_H_FOLDING_INSERTER, kJoint, kInserterOverhang),
        Unit(With<AnyFirstFamily>, 7, IDB_H_RELAY, kJoint),
        Unit(Without<AnyFirstFamily>, 0, IDB_H_DELIVERY_TRAY, kJoint - kDeliveryTrayWidth),
    },
    EngineRows(kColorEngine, kJoint, Always));

// There is no relay row here, so the last finishing unit meets the engine directly. The shift tray
// has a test of its own, apart from the delivery tray's.
constexpr auto kRowsL = JoinRows(
    std::array{
        Unit(With<Staple>, 38, IDB_L_STAPLE_FINISHER, kJoint),
        Unit(With<Saddle>, 42, IDB_L_SADDLE_FINISHER, kJoint),
        Unit(With<Puncher::Any>, 9, IDB_L_PUNCHER, kJoint),
        Unit(With<InsertionUnit>, kInserterWidth, IDB_L_INSERTER, kJoint, kInserterOverhang),
        Unit(With<InsertionFoldingUnit>, kInserterWidth, IDB_L_FOLDING_INSERTER, kJoint, kInserterOverhang),
        Unit(Without<AnyFirstFamily>, 0, IDB_L_DELIVERY_TRAY, kJoint - kDeliveryTrayWidth),
        Unit(With<ShiftTray>, 0, IDB_L_SHIFT_TRAY, kJoint - 18),
    },
    EngineRows(kMonoEngine, kJoint, Always));

// The trimmer has its full width in its own row, so this model needs no leading units. A unit that
// counts only under AnyFirstFamily gets neither the delivery tray nor the relay. The multi-drawer
// deck comes before the engine rows and is therefore painted behind them.
constexpr auto kRowsU = JoinRows(
    std::array{
        Unit(With<Trimmer>, 47, IDB_U_TRIMMER, kJoint),
        Unit(With<StapleSecond>, 38, IDB_U_SECOND_STAPLE_FINISHER, kJoint),
        Unit(Both<With<SaddleSecond>, Without<Trimmer>>, 42, IDB_U_SECOND_SADDLE_FINISHER, kJoint),
        Unit(Both<With<SaddleSecond>, With<Trimmer>>, 42, IDB_U_TRIMMING_SADDLE_FINISHER, kJoint),
        Unit(With<Staple>, 38, IDB_L_STAPLE_FINISHER, kJoint),
        Unit(With<Saddle>, 42, IDB_L_SADDLE_FINISHER, kJoint),
        Unit(With<FoldingUnit>, 19, IDB_L_FOLDER, kJoint, 1),
        Unit(With<Puncher::Professional>, 19, IDB_L_PRO_PUNCHER, kJoint, 1),
        Unit(With<InsertionUnit, InsertionFoldingUnit>, kInserterWidth, IDB_L_INSERTER, kJoint, kInserterOverhang),
        Unit(Without<AnyFirstFamily, AnySecondFamily, Puncher::Professional>, 0, IDB_L_DELIVERY_TRAY,
             kJoint - kDeliveryTrayWidth),
        Unit(With<AnySecondFamily, Puncher::Professional>, 7, IDB_L_RELAY, kJoint),
        Unit(With<MultiDrawerDeck>, 0, IDB_L_MULTI_DRAWER_DECK, kJoint + kEngineWidth),
    },
    EngineRows(kMonoEngine, kJoint, Without<MultiDrawerDeck>));

// ---- ModelT. Every row has its true width, so that all units start at the same x.

constexpr int kJointT = 70;
constexpr Fitted kFirstDeckT = With<BulkDeck, TwoBulkDecks>;

// The test of known keeps the manual tray away when the printer's options are missing; Without
// alone would hold then, as nothing is fitted.
bool HasNoDeck(const Equipment& equipment) {
    return equipment.known && Without<SideDeck, BulkDeck, TwoBulkDecks>(equipment);
}

// After its width of 36 a deck starts at 70 - 36 = 34 from the running x, so its drawers, at 37,
// begin 3 pixels inside it.
constexpr DevicePictureRow DeckDrawerT(Fitted fitted, BinId bin, int y) {
    return Drawer(fitted, bin, IDB_T_BULK_DRAWER_MARK, Around(kJointT - 33, y, 30, 13));
}

// Parts that belong to a unit follow it and subtract its width. After the engine's 66 the engine
// lies from 4 to 70, with Cassette2 at 7 and Cassette1 at 38. A trimmer sits 47 pixels to the left
// of a finisher that is 37 wide, at 70 - 37 - 47 = -14. Each bulk deck adds 44: a link of 8 and
// the deck of 36.
constexpr DevicePictureRow kRowsT[] = {
    Unit(With<Staple>, 37, IDB_T_STAPLE_FINISHER, kJointT),
    Unit(With<Staple>, 0, IDB_T_STAPLE_LOWER_TRAY, kJointT - 37),
    Unit(With<Saddle>, 37, IDB_T_SADDLE_FINISHER, kJointT),
    Unit(With<Saddle>, 0, IDB_T_SADDLE_LOWER_TRAY, kJointT - 37),
    Unit(Both<With<AnyFirstFamily>, With<InsertionUnit>>, 0, IDB_T_INSERTER, kJointT - 30),
    Unit(With<Trimmer>, 0, IDB_T_TRIMMER, kJointT - 37 - 47),
    Unit(With<TopBottomTrimmer>, 0, IDB_T_TOP_BOTTOM_TRIMMER, kJointT - 37 - 47 - 60),
    Unit(With<PerfectBinder>, 41, IDB_T_BINDER, kJointT),
    Unit(With<PerfectBinder>, 0, IDB_T_BINDER_TRAYS, kJointT - 41),
    Unit(With<TwoStackers>, 44, IDB_T_STACKER, kJointT),
    Unit(With<AnyStacker>, 44, IDB_T_STACKER, kJointT),
    Unit(With<Puncher::Professional>, 19, IDB_T_PUNCHER, kJointT),
    Unit(Always, 40, IDB_T_FUSER, kJointT),
    Unit(Always, 66, IDB_T_ENGINE, kJointT),
    Drawer(Always, Cassette1, IDB_T_DRAWER_MARK, Around(kJointT - 32, 49, 29, 16)),
    Drawer(Always, Cassette2, IDB_T_DRAWER_MARK, Around(kJointT - 63, 49, 29, 16)),
    {.fitted = With<SideDeck>,
     .unit = {IDB_T_SIDE_DECK, kJointT, 0},
     .tray = {Cassette9, Around(kJointT, 41, 30, 25)},
     .mark = {IDB_T_SIDE_DECK_MARK, kJointT, 0}},
    ManualTray(With<SideDeck>, 0, IDB_T_MANUAL_TRAY_MARK, kJointT),
    ManualTray(HasNoDeck, IDB_T_MANUAL_TRAY, IDB_T_MANUAL_TRAY_MARK, kJointT),
    Unit(kFirstDeckT, 8, IDB_T_DECK_LINK, kJointT),
    Unit(kFirstDeckT, 36, IDB_T_BULK_DECK, kJointT),
    DeckDrawerT(kFirstDeckT, Cassette3, 25),
    DeckDrawerT(kFirstDeckT, Cassette4, 39),
    DeckDrawerT(kFirstDeckT, Cassette5, 53),
    Unit(kFirstDeckT, 0, IDB_T_ESCAPE_TRAY, kJointT - 36),
    Unit(With<TwoBulkDecks>, 8, IDB_T_DECK_LINK, kJointT),
    Unit(With<TwoBulkDecks>, 36, IDB_T_BULK_DECK, kJointT),
    DeckDrawerT(With<TwoBulkDecks>, Cassette6, 25),
    DeckDrawerT(With<TwoBulkDecks>, Cassette7, 39),
    DeckDrawerT(With<TwoBulkDecks>, Cassette8, 53),
};

// The rows have their true widths, so the window grows by just as much as the running x.
constexpr LeadingUnit kTrimmersT[] = {{With<TopBottomTrimmer>, 60, 60}, {With<Trimmer>, 47, 47}};

}  // namespace

// These constants have external linkage only because line_device.h declares them extern first;
// constexpr alone would keep them local to this file, and device_families.cpp could not refer to
// them.
constexpr LineDevice kModelF{.rows = kRowsF, .icon = {IDB_F_ICON, 6, 25}, .leadingUnits = kTrimmersF};
constexpr LineDevice kModelH_PRXD{.rows = kRowsPrxd, .icon = {IDB_H_ICON, 26, 25}};
constexpr LineDevice kModelH_Ofc{.rows = kRowsOfc, .icon = {IDB_H_ICON, 26, 25}};
constexpr LineDevice kModelL{.rows = kRowsL, .icon = {IDB_L_ICON, 26, 25}};
// The two shifts take back kJointT: a first unit at 70 comes to 20 on the device settings page and
// to 0 in the pop-up window, before the line is centred.
constexpr LineDevice kModelT{
    .rows = kRowsT, .icon = {IDB_T_ICON, 24, 55}, .leadingUnits = kTrimmersT, .shift = -50, .popupShift = -20};
constexpr LineDevice kModelU{.rows = kRowsU, .icon = {IDB_U_ICON, 26, 25}};

}  // namespace vms
