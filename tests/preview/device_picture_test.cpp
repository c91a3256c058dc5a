/*
 * Checks the pictures of printers that are put together from bitmaps according to the model and
 * its fitted options. Compose picks the popup or the main page drawing by the family of the model
 * and returns placed bitmaps together with clickable tray areas; a chosen bin adds marks after the
 * other bitmaps. Some tests compare these lists directly. Others use Coverage, which draws the
 * bitmaps and collects their opaque pixels, to see whether the parts fit the window, touch one
 * another and carry their marks in the right place.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "context/ui/bitmap_drawing.h"
#include "preview/device/device_families.h"
#include "preview/drawing/draw_tools.h"
#include "resources/device_pictures/ids.h"
#include "support/context/test_context.h"

namespace vms {
namespace {

using enum BinId;
using enum Feeder;
using enum Finisher;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Always supplies an option block, even an empty one. That differs from passing nullptr in its
// place: model 1003 has two trays with an empty block, but neither bitmaps nor trays with nullptr,
// as the last test shows.
Equipment Fit(ModelNumber model, Flags<Feeder> feeders = {}, Flags<Finisher> finishers = {},
              Flags<Puncher> punchers = {}) {
    PsOptionBlock options;
    options.feeders = feeders;
    options.finishers = finishers;
    options.punchers = punchers;
    return {model, &options};
}

constexpr int kPopupHeight = 94;  // above its button

// Only a line device has a popup that widens with its units; other models are held to a fixed
// width.
int WidthFor(const Equipment& equipment) {
    const LineDevice* line = GetDeviceFamily(equipment.model).line;
    return line ? GetPopupWidth(*line, equipment) : 177;
}

// A family without a line must have a compact device, since that pointer is followed unchecked.
// With None as the chosen bin the picture is composed without marks, which the tests use as the
// base to compare with.
DevicePicture Compose(const Equipment& equipment, BinId chosen = None) {
    const DeviceFamily& family = GetDeviceFamily(equipment.model);
    return family.line ? ComposeForPopup(*family.line, equipment, chosen, WidthFor(equipment))
                       : ComposeForMainPage(*family.compact, equipment, chosen);
}

// A set, so a bin with more than one area counts once and the order of the areas does not matter.
std::set<BinId> Clickable(const Equipment& equipment) {
    std::set<BinId> bins;
    for (const TrayArea& tray : Compose(equipment).trays) bins.insert(tray.bin);
    return bins;
}

TEST(DevicePicture, OffersTheTraysOfTheFittedUnits) {
    const std::set<BinId> one = {Manual, Cassette1};
    // Takes the bins by value, so extending a base set leaves it as it was for the rows that
    // follow.
    const auto plus = [](std::set<BinId> bins, std::initializer_list<BinId> more) {
        bins.insert(more);
        return bins;
    };
    const auto two = plus(one, {Cassette2});
    const auto four = plus(two, {Cassette3, Cassette4});
    // The same feeder can mean different trays on different models, and combinations are not
    // simple sums. On 1012 a CassetteUnit adds Cassette3 and Cassette4, and Cassette2 appears only
    // with OneCassette. On 1017 the CassetteUnit alone adds nothing. On 1028 ThreeCassettes gives
    // four cassettes, but only two when OneCassette is fitted too.
    const struct {
        ModelNumber model;
        Flags<Feeder> feeders;
        std::set<BinId> trays;
    } kCases[] = {
        {1001, {}, {Cassette1}},
        {1001, MultiDrawerDeck, {Cassette1, Cassette2, Cassette3, Cassette4}},
        {1002,
         ThreeBulkDecks,
         {Cassette1, Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8, Cassette9,
          Cassette10}},
        {1006, SideDeck, plus(four, {Cassette5})},
        {1006, MultiDrawerDeck, {Cassette1, Cassette2, Cassette3, Cassette4, Cassette7, Cassette8, Cassette9}},
        {1008, LargeDeck, plus(four, {Cassette6})},
        {1021, {}, four},
        {1030, SideDeck, plus(four, {Cassette5})},
        {1036, SideDeck, plus(two, {Cassette9})},
        {1036, TwoBulkDecks, {Cassette1, Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8}},
        {1003, {}, two},
        {1042, {CassetteUnit, SideDeck}, plus(four, {Cassette5})},
        {1011, TwoCassettes, plus(two, {Cassette3})},
        {1013, {}, two},
        {1013, CassetteUnit, four},
        {1012, {}, one},
        {1012, TwoCassettes, plus(two, {Cassette3})},
        {1012, CassetteUnit, plus(one, {Cassette3, Cassette4})},
        {1012, {OneCassette, CassetteUnit}, four},
        {1017, CassetteUnit, one},
        {1017, {OneCassette, CassetteUnit}, four},
        {1014, OneCassette, one},
        {1028, ThreeCassettes, four},
        {1028, {OneCassette, ThreeCassettes}, two},
        {1031, ThreeCassettes, one},
        {1039, OneCassette, two},
        {1041, OneCassette, two},
        {1033, {}, {Manual}},
        {4711, CassetteUnit, {Manual, Cassette3, Cassette4}},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(Clickable(Fit(row.model, row.feeders)), row.trays) << row.model << " with " << row.feeders.Raw();
    }
    // Of the models of one picture, only one has a second drawer of its own.
    EXPECT_THAT(Compose(Fit(1012)).bitmaps, testing::Not(Contains(testing::Field(&PlacedBitmap::id, IDB_J_DRAWER))));
    EXPECT_THAT(Compose(Fit(1013)).bitmaps, Contains(testing::Field(&PlacedBitmap::id, IDB_J_DRAWER)));
}

/// Which pixels the bitmaps of a picture cover.
class Coverage {
public:
    explicit Coverage(DriverContext& context) : context_(context) {}

    // Shifts the opaque pixels of each bitmap to its place and merges them, so overlapping bitmaps
    // count a pixel once. The result is sorted, which std::ranges::includes relies on further
    // down.
    std::set<std::pair<int, int>> Of(std::span<const PlacedBitmap> bitmaps) {
        std::set<std::pair<int, int>> pixels;
        for (const PlacedBitmap& bitmap : bitmaps) {
            for (const POINT pixel : OpaquePixels(bitmap.id)) pixels.emplace(bitmap.x + pixel.x, bitmap.y + pixel.y);
        }
        return pixels;
    }

private:
    // try_emplace adds an empty list for a new id, which is then filled in place; a known id
    // returns at once. The reference stays valid while other ids are added, because a std::map
    // does not move its entries.
    const std::vector<POINT>& OpaquePixels(UINT id) {
        const auto [entry, isNew] = cache_.try_emplace(id);
        if (!isNew) return entry->second;
        const SIZE size = CmDrawTools::GetBitmapSize(context_, id);
        const OffscreenBitmap canvas(WindowDc(nullptr).Get(), size);
        DrawResourceBitmap(context_, canvas.Dc(), 0, 0, id);
        for (int x = 0; x < size.cx; ++x) {
            for (int y = 0; y < size.cy; ++y) {
                if (GetPixel(canvas.Dc(), x, y) != kTransparentColor) entry->second.push_back({x, y});
            }
        }
        // An empty list would let the checks that look at all pixels pass without testing
        // anything, so a bitmap with no visible pixel fails here.
        EXPECT_THAT(entry->second, testing::Not(IsEmpty())) << "bitmap " << id;
        return entry->second;
    }

    DriverContext& context_;
    // Kept across pictures because many printers share bitmaps, and reading them pixel by pixel is
    // slow.
    std::map<UINT, std::vector<POINT>> cache_;
};

// The tables and the drawings are written apart, so this is what keeps them in step.
TEST(DevicePicture, FitsItsWindowWithEveryMarkOnItsTray) {
    // Nearly every unit of a line at once, to make the picture as wide as it gets in these cases.
    constexpr Flags<Finisher> kLine = {Saddle,      Trimmer,     TopBottomTrimmer, PerfectBinder,
                                       TwoStackers, FoldingUnit, InsertionUnit};
    std::vector<Equipment> printers = {
        Fit(1001, ThreeBulkDecks, kLine, Puncher::Professional),
        Fit(1001, MultiDrawerDeck, {SaddleSecond, Trimmer}),
        Fit(1036, TwoBulkDecks, kLine, Puncher::Professional),
        Fit(1036, SideDeck),
        Fit(1036),
        Fit(1006, MultiDrawerDeck, kLine, Puncher::Professional),
        Fit(1017, {OneCassette, CassetteUnit}, CopyTray),
        Fit(1013, CassetteUnit),
        Fit(1012, CassetteUnit),
        Fit(1012, {OneCassette, CassetteUnit}),
        Fit(1012, {TwoCassettes, CassetteUnit}),
        Fit(1012, TwoCassettes),
        Fit(1031, TwoCassettes),
    };
    for (const ModelNumber model : {1006, 1008, 1021, 1024}) {
        printers.push_back(Fit(model, SideDeck));
        printers.push_back(Fit(model, LargeDeck, kLine, Puncher::Any));
    }
    for (const ModelNumber model : {1003, 1042}) {
        // The three finishers are tried one at a time, each along with a copy tray and a puncher.
        for (const Finisher finisher : {InnerFinisher, Staple, Saddle}) {
            printers.push_back(Fit(model, {CassetteUnit, SideDeck}, {finisher, CopyTray}, Puncher::TwoHoles));
        }
    }
    for (const ModelNumber model : {1011, 1028, 1041, 1048}) printers.push_back(Fit(model, ThreeCassettes, Staple));
    for (const ModelNumber model : {1014, 1015, 1016, 1027, 1039, 1040, 1044, 1047, 1049, 1056})
        printers.push_back(Fit(model, OneCassette));

    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    // Created outside the loop so that all printers share one cache.
    Coverage coverage(sheet.Context());
    for (const Equipment& equipment : printers) {
        SCOPED_TRACE(testing::Message() << equipment.model << " with " << equipment.feeders.Raw() << ", "
                                        << equipment.finishers.Raw());
        const DevicePicture picture = Compose(equipment);
        const auto body = coverage.Of(picture.bitmaps);
        const bool inPopup = GetDeviceFamily(equipment.model).line != nullptr;
        // PtInRect leaves out the right and bottom edges. A popup therefore allows rows 0 to 93,
        // and the main page rows 19 to 175.
        const RECT room = {0, inPopup ? 0 : 19, WidthFor(equipment), inPopup ? kPopupHeight : 176};
        EXPECT_TRUE(
            std::ranges::all_of(body, [&](auto pixel) { return PtInRect(&room, {pixel.first, pixel.second}); }));
        // Units stand on one another: no row of the picture is empty between its top and its foot.
        std::set<int> rows;
        // The distinct rows must be as many as the span from first to last. If rows 20 and 22 were
        // covered but not 21, there would be two rows against a span of three.
        for (const auto& pixel : body) rows.insert(pixel.second);
        if (!rows.empty()) EXPECT_EQ(rows.size(), *rows.rbegin() - *rows.begin() + 1);

        for (const TrayArea& tray : picture.trays) {
            // Composing again with the bin chosen repeats the base picture and appends the marks,
            // so the first mark is the bitmap at the index of the old size. Each tray listed must
            // therefore yield at least one mark, or subspan would reach past the end.
            const DevicePicture marked = Compose(equipment, tray.bin);
            const auto mark = coverage.Of(std::span(marked.bitmaps).subspan(picture.bitmaps.size(), 1));
            // Two pixels of slack on each side, since a mark may stand out slightly from the area
            // that can be clicked. It still has to lie wholly on pixels the picture covers.
            RECT area = tray.area;
            InflateRect(&area, 2, 2);
            EXPECT_TRUE(std::ranges::includes(body, mark)) << "bin " << ToRaw(tray.bin);
            EXPECT_TRUE(
                std::ranges::all_of(mark, [&](auto pixel) { return PtInRect(&area, {pixel.first, pixel.second}); }))
                << "bin " << ToRaw(tray.bin);
        }
    }
}

// On a denser screen the preview's room grows, while the bitmaps keep their size.
TEST(DevicePicture, KeepsToTheMiddleOfARoomThatGrew) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    Coverage coverage(sheet.Context());
    // How much more room there is on the right than on the left, and below than above.
    const auto imbalance = [&](const DevicePicture& picture, SIZE room) {
        const auto pixels = coverage.Of(picture.bitmaps);
        const auto [left, right] = std::ranges::minmax(pixels | std::views::keys);
        const auto [top, bottom] = std::ranges::minmax(pixels | std::views::values);
        return std::pair((room.cx - right) - left, (room.cy - bottom) - top);
    };
    // The room grows by 90 in each direction, so the picture must move by half of that, 45. Both
    // margins then grow alike and the imbalance stays what it was.
    constexpr SIZE kDesigned = {181, 181};
    constexpr SIZE kGrown = {271, 271};
    // A source is chosen so that the picture includes a mark, which has to move along with the
    // other bitmaps.
    const DevicePicture designed = Compose(Fit(1003, CassetteUnit, Staple), Cassette1);
    // CentreIn changes the picture in place, so a copy is moved and the first one kept for
    // comparison.
    DevicePicture grown = designed;
    grown.CentreIn(kDesigned, kGrown);
    EXPECT_EQ(imbalance(grown, kGrown), imbalance(designed, kDesigned));
    EXPECT_EQ(grown.trays.front().area.left - designed.trays.front().area.left, 45);
}

TEST(DevicePicture, APuncherMovesTheFinisherAndThePicture) {
    const DevicePicture picture = Compose(Fit(1003, {}, Staple, Puncher::TwoHoles));
    // ElementsAre fixes the order as well as the places. The puncher stands 14 pixels left of the
    // body, at 61 against 75, and the finisher further left still, at 7.
    EXPECT_THAT(picture.bitmaps,
                ElementsAre(PlacedBitmap{IDB_G_BODY, 75, 68}, PlacedBitmap{IDB_G_DOCUMENT_FEEDER, 75, 54},
                            PlacedBitmap{IDB_G_RELAY, 75, 83}, PlacedBitmap{IDB_G_PUNCHER, 61, 70},
                            PlacedBitmap{IDB_G_STAPLE_FINISHER, 7, 70}));
}

TEST(DevicePicture, MarksTheChosenSource) {
    const struct {
        Equipment equipment;
        BinId chosen;
        std::size_t marks;
    } kCases[] = {
        {Fit(1003), Cassette5, 1},  // although the deck is not there
        {Fit(1003), Cassette6, 0},
        {Fit(1003), Auto, 0},
        {Fit(1033), Cassette1, 1},
        {Fit(1039), Manual, 2},
        {Fit(1001), Cassette3, 0},
        {Fit(1001, {MultiDrawerDeck, BulkDeck}), Cassette3, 2},
        // The drawers of a unit that has two places are marked at one of them.
        {Fit(1012, CassetteUnit), Cassette4, 1},
        {Fit(1012, {OneCassette, CassetteUnit}), Cassette4, 1},
        {Fit(1012), Cassette3, 1},
    };
    for (const auto& [equipment, chosen, marks] : kCases) {
        // Marks are counted as the bitmaps that choosing a source adds. Models differ on missing
        // units: 1003 marks Cassette5 without its deck, while 1001 marks Cassette3 only once the
        // decks are fitted.
        EXPECT_EQ(Compose(equipment, chosen).bitmaps.size() - Compose(equipment).bitmaps.size(), marks)
            << equipment.model;
    }
}

TEST(DevicePicture, TheTrimmersPlaceDependsOnlyOnItsOwnPrinter) {
    // The running x starts at 45, and the picture is 45 wide or that plus its finisher.
    const auto trimmerX = [](Flags<Finisher> finisher) {
        // Trimmer is added to each case, because the iterator found on the next line is followed
        // without a check.
        const auto bitmaps = ComposeForDevicePage(kModelF, Fit(1001, {}, finisher | Trimmer), 181).bitmaps;
        return std::ranges::find(bitmaps, UINT{IDB_F_TRIMMER}, &PlacedBitmap::id)->x;
    };
    // The first term is 45 plus the finisher's width, thus 89 for 44 and 90 for 45. The three sums
    // come to -9, -12 and -31.
    EXPECT_EQ(trimmerX(Saddle), 89 - 132 + (72 - 44) + 6);
    EXPECT_EQ(trimmerX(SaddleSecond), 90 - 135 + (72 - 45) + 6);
    EXPECT_EQ(trimmerX({}), 45 - 132 + (72 - 22) + 6);
}

TEST(DevicePicture, ThePopupGrowsWithTheLine) {
    // The sum is 422, against 170 for the line without options below.
    EXPECT_EQ(GetPopupWidth(kModelF, Fit(1001, TwoBulkDecks, {Saddle, Trimmer, TopBottomTrimmer})),
              170 + 44 + 2 * 39 + 50 + 80);
    EXPECT_EQ(GetPopupWidth(kModelH_PRXD, {1006, nullptr}), 170);
}

TEST(DevicePicture, WithoutOptionsOnlyALineHasAPicture) {
    EXPECT_THAT(Compose({1003, nullptr}).bitmaps, IsEmpty());
    EXPECT_THAT(Compose({1003, nullptr}).trays, IsEmpty());
    // A line is drawn even with no option block at all, and its trays can still be clicked.
    EXPECT_THAT(Clickable({1006, nullptr}), Contains(Manual));
    EXPECT_THAT(Clickable({1036, nullptr}), ElementsAre(Cassette1, Cassette2));
}

}  // namespace
}  // namespace vms
