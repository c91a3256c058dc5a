/*
 * Describes each compact device as constant tables of bitmaps and trays, each row with a condition
 * on the equipment, plus a function that gives the offset of the whole picture. Office machines
 * share a grid of positions and list their rows by hand; desktop printers have most of theirs
 * generated from a small record of bitmaps, corner and drawer count. Coordinates in the rows are
 * those before the offset, so some are negative. Every part whose condition holds is drawn, so
 * bitmaps that replace one another need conditions that exclude one another.
 */
#include <array>

#include "preview/device/compact_device.h"
#include "resources/device_pictures/ids.h"

// The sizes of the bitmaps are in resources/device_pictures/office_pictures.py.

namespace vms {
namespace {

using enum BinId;
using enum Feeder;
using enum Finisher;

/// Of several counts, the lowest holds.
int CountAddedDrawers(const Equipment& equipment) {
    if (equipment.Has(OneCassette)) return 1;
    if (equipment.Has(TwoCassettes)) return 2;
    return equipment.Has(ThreeCassettes) ? 3 : 0;
}

/// A count of drawers that the printer cannot take is ignored: with Least above Most there are never enough.
template <int Least, int Most = 3>
bool AddedDrawers(const Equipment& equipment) {
    if constexpr (Least > Most) {
        return false;
    } else {
        // A count above Most fails outright and is not cut down to it: AddedDrawers<1, 1> is false
        // for two cassettes.
        const int count = CountAddedDrawers(equipment);
        return count >= Least && count <= Most;
    }
}

// The numbers are template arguments so that each place is a plain function, which
// CompactDevice::offset can point to.
template <int X, int Y>
POINT Fixed(const Equipment&) {
    return {X, Y};
}

/// A printer that rises when a drawer is put under it.
template <int X, int Y, int YOnDrawer>
POINT Rising(const Equipment& equipment) {
    // Only OneCassette is asked for, which suits printers that take at most one drawer. Rising<0,
    // 37, 23> moves the picture up by 14.
    return {X, equipment.Has(OneCassette) ? YOnDrawer : Y};
}

constexpr auto kUsualPlace = Fixed<0, 37>;

// ---- Office machines

constexpr int kLeft = 59;
constexpr int kLeftK = 76;
constexpr int kOfficeWidth = 58;
constexpr int kFeederTop = 17;
constexpr int kScannerTop = 31;
constexpr int kBayTop = 46;
constexpr int kFinisherTop = 33;
constexpr int kSideDeckTop = 87;

/// The first is 0.
constexpr int DrawerTop(int drawer) {
    // The drawers start at 96, 105, 114 and 123. Their areas are 10 high, so each overlaps the
    // next by one row.
    return 96 + 9 * drawer;
}

constexpr CompactTray OfficeDrawer(Fitted clickable, BinId bin, int drawer, UINT mark, int left = kLeft) {
    return {clickable, {bin, {left, DrawerTop(drawer), left + kOfficeWidth, DrawerTop(drawer) + 10}}, mark};
}

constexpr CompactTray OfficeManualTray(UINT mark, int left = kLeft) {
    return {Always, {Manual, {left + kOfficeWidth, 64, left + kOfficeWidth + 17, kSideDeckTop}}, mark};
}

// The trays of ModelG and ModelK differ only in the left edge and the marks. The third and fourth
// drawer can be clicked only with the CassetteUnit, but `marked` keeps its default here, so they
// are marked when chosen in either case.
constexpr std::array<CompactTray, 6> LargeOfficeTrays(int left, UINT drawerMark, UINT deckMark, UINT manualMark) {
    const int right = left + kOfficeWidth;
    return {{
        OfficeDrawer(Always, Cassette1, 0, drawerMark, left),
        OfficeDrawer(Always, Cassette2, 1, drawerMark, left),
        OfficeDrawer(With<CassetteUnit>, Cassette3, 2, drawerMark, left),
        OfficeDrawer(With<CassetteUnit>, Cassette4, 3, drawerMark, left),
        {With<SideDeck>, {Cassette5, {right, kSideDeckTop, right + 35, 133}}, deckMark},
        OfficeManualTray(manualMark, left),
    }};
}

// What stands in the delivery bay.
constexpr Fitted kInnerFinisher = Both<With<InnerFinisher>, Without<InnerTray, OptionTray>>;
// Together with With<InnerTray>, these conditions give one bitmap for the bay. InnerTray rules out
// the rest; InnerFinisher comes next, split by OptionTray; with neither, AnyFirstFamily decides
// between the relay and the empty bay.
constexpr Fitted kInnerFinisherTwoTrays = Both<Both<With<InnerFinisher>, With<OptionTray>>, Without<InnerTray>>;
constexpr Fitted kNoInnerUnit = Without<InnerTray, InnerFinisher>;
constexpr Fitted kRelay = Both<kNoInnerUnit, With<AnyFirstFamily>>;
constexpr Fitted kEmptyBay = Both<kNoInnerUnit, Without<AnyFirstFamily>>;

// The puncher stands between the engine and the finisher.
constexpr int kPuncherWidth = 14;
// With a puncher the finisher moves left by the puncher's width of 14: ModelG's Staple goes from 5
// to -9.
template <Finisher Unit>
constexpr Fitted kBehindPuncher = Both<With<Unit>, With<Puncher::Any>>;
template <Finisher Unit>
constexpr Fitted kBehindEngine = Both<With<Unit>, Without<Puncher::Any>>;

constexpr CompactPart kPartsG[] = {
    {With<CassetteUnit>, {IDB_G_BODY_FOUR_DRAWERS, kLeft, kScannerTop}},
    {Without<CassetteUnit>, {IDB_G_BODY, kLeft, kScannerTop}},
    {Always, {IDB_G_DOCUMENT_FEEDER, kLeft, kFeederTop}},
    {With<InnerTray>, {IDB_G_INNER_TRAY, kLeft, kBayTop}},
    {kInnerFinisherTwoTrays, {IDB_G_INNER_FINISHER_TWO_TRAYS, kLeft, kBayTop}},
    {kInnerFinisher, {IDB_G_INNER_FINISHER, kLeft, kBayTop}},
    {kRelay, {IDB_G_RELAY, kLeft, kBayTop}},
    {kEmptyBay, {IDB_G_BAY, kLeft, kBayTop}},
    {With<Puncher::Any>, {IDB_G_PUNCHER, kLeft - kPuncherWidth, kFinisherTop}},
    {kBehindEngine<Staple>, {IDB_G_STAPLE_FINISHER, 5, kFinisherTop}},
    {kBehindPuncher<Staple>, {IDB_G_STAPLE_FINISHER, 5 - kPuncherWidth, kFinisherTop}},
    {kBehindEngine<Saddle>, {IDB_G_SADDLE_FINISHER, -5, kFinisherTop}},
    {kBehindPuncher<Saddle>, {IDB_G_SADDLE_FINISHER, -5 - kPuncherWidth, kFinisherTop}},
    {With<CopyTray>, {IDB_G_COPY_TRAY, kLeft + kOfficeWidth, kScannerTop}},
    {With<SideDeck>, {IDB_G_SIDE_DECK, kLeft + kOfficeWidth, kSideDeckTop}},
};
constexpr auto kTraysG = LargeOfficeTrays(kLeft, IDB_G_DRAWER_MARK, IDB_G_SIDE_DECK_MARK, IDB_G_MANUAL_TRAY_MARK);

// Staple is asked before Saddle, and the puncher counts only when neither is there, because the
// larger shifts already leave room for it: Saddle behind the puncher lies at -5 - 14 + 22 = 3. The
// puncher alone lies at 45 + 14 = 59, the engine's unshifted left edge.
POINT OffsetG(const Equipment& equipment) {
    if (equipment.Has(Staple)) return {16, 37};
    if (equipment.Has(Saddle)) return {22, 37};
    return {equipment.Has(Puncher::Any) ? 14 : 0, 37};
}

constexpr CompactPart kPartsK[] = {
    {With<CassetteUnit>, {IDB_K_BODY_FOUR_DRAWERS, kLeftK, kScannerTop}},
    {Without<CassetteUnit>, {IDB_K_BODY, kLeftK, kScannerTop}},
    {Always, {IDB_K_DOCUMENT_FEEDER, kLeftK, kFeederTop}},
    {With<InnerTray>, {IDB_K_INNER_TRAY, kLeftK, kBayTop}},
    {kInnerFinisherTwoTrays, {IDB_K_INNER_FINISHER_TWO_TRAYS, kLeftK, kBayTop}},
    {kInnerFinisher, {IDB_K_INNER_FINISHER, kLeftK, kBayTop}},
    {kRelay, {IDB_K_RELAY, kLeftK, kBayTop}},
    {kEmptyBay, {IDB_K_BAY, kLeftK, kBayTop}},
    {With<Puncher::Any>, {IDB_K_PUNCHER, kLeftK - kPuncherWidth, kFinisherTop}},
    {kBehindEngine<Staple>, {IDB_K_STAPLE_FINISHER, 22, kFinisherTop}},
    {kBehindPuncher<Staple>, {IDB_K_STAPLE_FINISHER, 22 - kPuncherWidth, kFinisherTop}},
    {kBehindEngine<Saddle>, {IDB_K_SADDLE_FINISHER, 12, kFinisherTop}},
    {kBehindPuncher<Saddle>, {IDB_K_SADDLE_FINISHER, 12 - kPuncherWidth, kFinisherTop}},
    {With<SideDeck>, {IDB_K_SIDE_DECK, kLeftK + kOfficeWidth, kSideDeckTop}},
};
constexpr auto kTraysK = LargeOfficeTrays(kLeftK, IDB_K_DRAWER_MARK, IDB_K_SIDE_DECK_MARK, IDB_K_MANUAL_TRAY_MARK);

// Without AnyFirstFamily the picture moves left by 12 and the puncher adds nothing. With it,
// Staple starts from 6 and the others from 12, and the puncher adds 6. The side deck takes off 14
// in either case: Staple, puncher and side deck give 6 + 6 - 14 = -2.
POINT OffsetK(const Equipment& equipment) {
    int x = -12;
    if (equipment.Has(AnyFirstFamily)) x = (equipment.Has(Staple) ? 6 : 12) + (equipment.Has(Puncher::Any) ? 6 : 0);
    return {equipment.Has(SideDeck) ? x - 14 : x, 37};
}

template <int Least>
bool DrawersOrUnit(const Equipment& equipment) {
    return AddedDrawers<Least>(equipment) || equipment.Has(CassetteUnit);
}

// The other models of ModelE are those of which no picture is known.
bool IsPicturedE(const Equipment& equipment) {
    return IsModel(equipment.model, "96, 97, 1041");
}

// Models that are not pictured get a body bitmap for four drawers, so the drawer rows are barred
// for them. For the others one bitmap holds all added drawers: the ranges pick a single row, which
// starts at DrawerTop(1), 105.
constexpr CompactPart kPartsE[] = {
    {IsPicturedE, {IDB_E_BODY, kLeft, kFeederTop}},
    {Not<IsPicturedE>, {IDB_E_BODY_FOUR_DRAWERS, kLeft, kFeederTop}},
    {With<InnerTray>, {IDB_E_INNER_TRAY, kLeft, kBayTop}},
    {kInnerFinisher, {IDB_E_INNER_FINISHER, kLeft, kBayTop}},
    {kInnerFinisherTwoTrays, {IDB_E_INNER_FINISHER_TWO_TRAYS, kLeft, kBayTop}},
    {Both<IsPicturedE, AddedDrawers<1, 1>>, {IDB_E_ONE_DRAWER, kLeft, DrawerTop(1)}},
    {Both<IsPicturedE, AddedDrawers<2, 2>>, {IDB_E_TWO_DRAWERS, kLeft, DrawerTop(1)}},
    {Both<IsPicturedE, AddedDrawers<3>>, {IDB_E_THREE_DRAWERS, kLeft, DrawerTop(1)}},
};
// The first drawer is clickable on the pictured models only, while the others go by the equipment
// alone. With just the CassetteUnit, the third and fourth can be clicked but not the second.
constexpr CompactTray kTraysE[] = {
    OfficeDrawer(IsPicturedE, Cassette1, 0, IDB_E_DRAWER_MARK),
    OfficeDrawer(AddedDrawers<1>, Cassette2, 1, IDB_E_DRAWER_MARK),
    OfficeDrawer(DrawersOrUnit<2>, Cassette3, 2, IDB_E_DRAWER_MARK),
    OfficeDrawer(DrawersOrUnit<3>, Cassette4, 3, IDB_E_DRAWER_MARK),
    OfficeManualTray(IDB_E_MANUAL_TRAY_MARK),
};

// One model of ModelJ comes with two drawers and takes the other two as a unit; it has no other drawers to count.
bool HasTwoDrawersJ(const Equipment& equipment) {
    return IsModel(equipment.model, "1013");
}

bool HasSecondDrawerJ(const Equipment& equipment) {
    return HasTwoDrawersJ(equipment) || AddedDrawers<1>(equipment);
}

// Another takes the same unit, for the third and fourth drawer, under the drawers added to it; a second added drawer
// stands where the unit's first does.
bool TakesUnitJ(const Equipment& equipment) {
    return IsModel(equipment.model, "1012") && equipment.Has(CassetteUnit);
}

// Without added drawers the unit stands right under the printer's own drawer, so its drawers move up one place.
bool HasUnitRightUnderJ(const Equipment& equipment) {
    return TakesUnitJ(equipment) && AddedDrawers<0, 0>(equipment);
}

/// A drawer of the unit, at one of its two places.
constexpr CompactTray UnitDrawerJ(Fitted place, Fitted clickable, BinId bin, int drawer) {
    CompactTray row = OfficeDrawer(clickable, bin, drawer, IDB_J_DRAWER_MARK);
    // OfficeDrawer leaves `marked` at Always, which would mark Cassette3 at both 105 and 114.
    row.marked = place;
    return row;
}

// Model 1012 with the unit: without added drawers the unit is at 105; with one, a drawer is at 105
// and the unit at 114; a second drawer is also at 114, in an earlier row than the unit; with three
// the unit is not drawn. Model 1013 skips the counted rows after the second drawer and draws only
// the unit there.
constexpr CompactPart kPartsJ[] = {
    {Always, {IDB_J_BODY, kLeft, kFeederTop}},
    {With<InnerTray>, {IDB_J_INNER_TRAY, kLeft, kBayTop}},
    {kInnerFinisher, {IDB_J_INNER_FINISHER, kLeft, kBayTop}},
    {kInnerFinisherTwoTrays, {IDB_J_INNER_FINISHER_TWO_TRAYS, kLeft, kBayTop}},
    {kNoInnerUnit, {IDB_J_BAY, kLeft, kBayTop}},
    {HasSecondDrawerJ, {IDB_J_DRAWER, kLeft, DrawerTop(1)}},
    {Both<Not<HasTwoDrawersJ>, AddedDrawers<2>>, {IDB_J_DRAWER, kLeft, DrawerTop(2)}},
    {Both<Not<HasTwoDrawersJ>, AddedDrawers<3>>, {IDB_J_DRAWER, kLeft, DrawerTop(3)}},
    {Both<HasTwoDrawersJ, With<CassetteUnit>>, {IDB_J_TWO_DRAWERS, kLeft, DrawerTop(2)}},
    {HasUnitRightUnderJ, {IDB_J_TWO_DRAWERS, kLeft, DrawerTop(1)}},
    {Both<TakesUnitJ, AddedDrawers<1, 2>>, {IDB_J_TWO_DRAWERS, kLeft, DrawerTop(2)}},
};
// With the unit right under the printer, Cassette2 cannot be clicked, and Cassette3 and Cassette4
// move to places 1 and 2. The conditions of the two pairs of rows exclude each other, so no source
// has two areas at once.
constexpr CompactTray kTraysJ[] = {
    OfficeDrawer(Always, Cassette1, 0, IDB_J_DRAWER_MARK),
    OfficeDrawer(HasSecondDrawerJ, Cassette2, 1, IDB_J_DRAWER_MARK),
    UnitDrawerJ(Not<HasUnitRightUnderJ>, Both<Not<HasUnitRightUnderJ>, DrawersOrUnit<2>>, Cassette3, 2),
    UnitDrawerJ(Not<HasUnitRightUnderJ>, Both<Not<HasUnitRightUnderJ>, DrawersOrUnit<3>>, Cassette4, 3),
    UnitDrawerJ(HasUnitRightUnderJ, HasUnitRightUnderJ, Cassette3, 1),
    UnitDrawerJ(HasUnitRightUnderJ, HasUnitRightUnderJ, Cassette4, 2),
    OfficeManualTray(IDB_J_MANUAL_TRAY_MARK),
};

// The unit's bitmap stands at DrawerTop(2), below the added drawer. Without OneCassette there
// would be a gap at DrawerTop(1), so the unit is then neither drawn nor clickable.
constexpr Fitted kFourDrawersM = Both<With<OneCassette>, With<CassetteUnit>>;

constexpr CompactPart kPartsM[] = {
    {Always, {IDB_M_BODY, kLeft, kFeederTop}},
    {With<InnerTray>, {IDB_M_INNER_TRAY, kLeft, kBayTop}},
    {kInnerFinisher, {IDB_M_INNER_FINISHER, kLeft, kBayTop}},
    {kInnerFinisherTwoTrays, {IDB_M_INNER_FINISHER_TWO_TRAYS, kLeft, kBayTop}},
    {kNoInnerUnit, {IDB_M_BAY, kLeft, kBayTop}},
    {With<CopyTray>, {IDB_M_COPY_TRAY, kLeft + kOfficeWidth, kScannerTop}},
    {With<OneCassette>, {IDB_M_DRAWER, kLeft, DrawerTop(1)}},
    {kFourDrawersM, {IDB_M_TWO_DRAWERS, kLeft, DrawerTop(2)}},
};
constexpr CompactTray kTraysM[] = {
    OfficeDrawer(Always, Cassette1, 0, IDB_M_DRAWER_MARK),
    OfficeDrawer(With<OneCassette>, Cassette2, 1, IDB_M_DRAWER_MARK),
    OfficeDrawer(kFourDrawersM, Cassette3, 2, IDB_M_DRAWER_MARK),
    OfficeDrawer(kFourDrawersM, Cassette4, 3, IDB_M_DRAWER_MARK),
    OfficeManualTray(IDB_M_MANUAL_TRAY_MARK),
};

// ---- Desktop printers differ in their bitmaps, in where they stand and in how many drawers go under them.

struct Desktop {
    UINT body, drawer, drawerMark, manualTrayMark;
    POINT corner;
    std::size_t addedDrawers;

    // Index 0 is the printer's own drawer and added ones start at 1. For corner {45, 20},
    // Drawer(1) is {45, 107, 133, 123}. The cast keeps the sum signed.
    constexpr RECT Drawer(std::size_t index) const {
        const LONG top = corner.y + 72 + 15 * static_cast<LONG>(index);
        return {corner.x, top, corner.x + 88, top + 16};
    }
    constexpr RECT ManualTray() const { return {corner.x + 14, corner.y + 53, corner.x + 74, corner.y + 69}; }
};

// The tables are static members, so the spans in CompactDevice that point to them stay valid. The
// values of `kPrinter` are compile-time constants and can size the arrays.
template <const Desktop& kPrinter>
struct DesktopTables {
    static constexpr int kMost = kPrinter.addedDrawers;
    // There are three conditions even if the loops below use fewer. They are cumulative: two
    // cassettes on kDesktopC fulfil the first two, so drawers are drawn at 87 and 102.
    static constexpr Fitted kHasDrawer[3] = {AddedDrawers<1, kMost>, AddedDrawers<2, kMost>, AddedDrawers<3, kMost>};
    static constexpr BinId kBins[3] = {Cassette2, Cassette3, Cassette4};

    static constexpr auto kParts = [] {
        std::array<CompactPart, 1 + kMost> parts{{{Always, {kPrinter.body, kPrinter.corner.x, kPrinter.corner.y}}}};
        for (std::size_t i = 0; i < kMost; ++i) {
            parts[1 + i] = {kHasDrawer[i], {kPrinter.drawer, kPrinter.corner.x, kPrinter.Drawer(1 + i).top}};
        }
        return parts;
    }();

    static constexpr auto kTrays = [] {
        std::array<CompactTray, 2 + kMost> trays{{{Always, {Cassette1, kPrinter.Drawer(0)}, kPrinter.drawerMark},
                                                  {Always, {Manual, kPrinter.ManualTray()}, kPrinter.manualTrayMark}}};
        for (std::size_t i = 0; i < kMost; ++i) {
            // A fourth added drawer would need longer kBins and kHasDrawer.
            trays[2 + i] = {kHasDrawer[i], {kBins[i], kPrinter.Drawer(1 + i)}, kPrinter.drawerMark};
        }
        return trays;
    }();
};

template <const Desktop& kPrinter>
constexpr CompactDevice DesktopDevice(POINT (*offset)(const Equipment&), int devicePageLift = 0) {
    return {DesktopTables<kPrinter>::kParts, DesktopTables<kPrinter>::kTrays, offset, devicePageLift};
}

constexpr Desktop kDesktopA{IDB_A_BODY, 0, IDB_A_DRAWER_MARK, IDB_A_MANUAL_TRAY_MARK, {45, 14}, 0};
constexpr Desktop kDesktopB{IDB_B_BODY, IDB_B_DRAWER, IDB_B_DRAWER_MARK, IDB_B_MANUAL_TRAY_MARK, {45, 20}, 1};
constexpr Desktop kDesktopC{IDB_C_BODY, IDB_C_DRAWER, IDB_C_DRAWER_MARK, IDB_C_MANUAL_TRAY_MARK, {45, 0}, 3};
constexpr Desktop kDesktopD{IDB_D_BODY, IDB_D_DRAWER, IDB_D_DRAWER_MARK, IDB_D_MANUAL_TRAY_MARK, {45, 2}, 2};
constexpr Desktop kDesktopN{IDB_N_BODY, IDB_N_DRAWER, IDB_N_DRAWER_MARK, IDB_N_MANUAL_TRAY_MARK, {45, 20}, 1};
constexpr Desktop kDesktopP{IDB_P_BODY, IDB_P_DRAWER, IDB_P_DRAWER_MARK, IDB_P_MANUAL_TRAY_MARK, {45, 8}, 1};
constexpr Desktop kDesktopQ{IDB_Q_BODY, IDB_Q_DRAWER, IDB_Q_DRAWER_MARK, IDB_Q_MANUAL_TRAY_MARK, {45, 22}, 1};
constexpr Desktop kDesktopR{IDB_R_BODY, IDB_R_DRAWER, IDB_R_DRAWER_MARK, IDB_R_MANUAL_TRAY_MARK, {45, 10}, 1};
constexpr Desktop kDesktopS{IDB_S_BODY, IDB_S_DRAWER, IDB_S_DRAWER_MARK, IDB_S_MANUAL_TRAY_MARK, {45, 8}, 1};
constexpr Desktop kDesktopV{IDB_V_BODY, IDB_V_DRAWER, IDB_V_DRAWER_MARK, IDB_V_MANUAL_TRAY_MARK, {25, 36}, 1};
constexpr Desktop kDesktopW{IDB_W_BODY, IDB_W_DRAWER, IDB_W_DRAWER_MARK, IDB_W_MANUAL_TRAY_MARK, {45, 10}, 1};
constexpr Desktop kDesktopX{IDB_X_BODY, IDB_X_DRAWER, IDB_X_DRAWER_MARK, IDB_X_MANUAL_TRAY_MARK, {45, 16}, 3};

bool LacksScannerQ(const Equipment& equipment) {
    return IsModel(equipment.model, "1039");
}

constexpr POINT kCornerQ = kDesktopQ.corner;
// One of the two bodies takes the place of the generated body row. Row 1 of the generated table is
// the drawer, which exists because kDesktopQ takes one.
constexpr CompactPart kPartsQ[] = {
    {LacksScannerQ, {IDB_Q_BODY_WITHOUT_SCANNER, kCornerQ.x, kCornerQ.y}},
    {Not<LacksScannerQ>, {IDB_Q_BODY, kCornerQ.x, kCornerQ.y}},
    DesktopTables<kDesktopQ>::kParts[1],
};
// The slot above the manual tray is marked with it.
constexpr auto kTraysQ =
    JoinRows(DesktopTables<kDesktopQ>::kTrays,
             std::array{CompactTray{Never,
                                    {Manual, {kCornerQ.x + 20, kCornerQ.y + 50, kCornerQ.x + 68, kCornerQ.y + 53}},
                                    IDB_Q_MANUAL_SLOT_MARK}});

// The finisher follows the generated rows and is placed from the corner, at 45 - 31 = 14 and 16 +
// 23 = 39.
constexpr auto kPartsX =
    JoinRows(DesktopTables<kDesktopX>::kParts,
             std::array{CompactPart{With<Staple>, {IDB_X_FINISHER, kDesktopX.corner.x - 31, kDesktopX.corner.y + 23}}});

}  // namespace

// constexpr alone would give these internal linkage; the extern declarations in the header, seen
// first, let other source files link to them.
constexpr CompactDevice kModelE{kPartsE, kTraysE, kUsualPlace};
constexpr CompactDevice kModelG{kPartsG, kTraysG, OffsetG};
constexpr CompactDevice kModelJ{kPartsJ, kTraysJ, Fixed<0, 31>};
constexpr CompactDevice kModelK{kPartsK, kTraysK, OffsetK};
constexpr CompactDevice kModelM{kPartsM, kTraysM, kUsualPlace};

constexpr CompactDevice kModelA = DesktopDevice<kDesktopA>(kUsualPlace);
constexpr CompactDevice kModelB = DesktopDevice<kDesktopB>(Rising<0, 37, 23>);
constexpr CompactDevice kModelC = DesktopDevice<kDesktopC>(kUsualPlace);
constexpr CompactDevice kModelD = DesktopDevice<kDesktopD>(kUsualPlace);
constexpr CompactDevice kModelN = DesktopDevice<kDesktopN>(Rising<0, 37, 23>);
constexpr CompactDevice kModelP = DesktopDevice<kDesktopP>(kUsualPlace);
constexpr CompactDevice kModelQ{kPartsQ, kTraysQ, Rising<0, 37, 19>};
// On the device settings page its offset is 27 instead of 37.
constexpr CompactDevice kModelR = DesktopDevice<kDesktopR>(kUsualPlace, 10);
constexpr CompactDevice kModelS = DesktopDevice<kDesktopS>(kUsualPlace);
// The corner is at x 25, so the 20 brings the body to 45, where the other desktop printers stand.
// A drawer moves its top from 55 to 41.
constexpr CompactDevice kModelV = DesktopDevice<kDesktopV>(Rising<20, 19, 5>);
constexpr CompactDevice kModelW = DesktopDevice<kDesktopW>(kUsualPlace);
constexpr CompactDevice kModelX{kPartsX, DesktopTables<kDesktopX>::kTrays, Fixed<0, 19>};

}  // namespace vms
