// What stands for the user's document.
#include <algorithm>
#include <string>

#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/paper_tools.h"
#include "resources/preview/ids.h"

namespace vms::CmDrawPaperTools {
namespace {

using namespace colours;
using namespace CmDrawTools;

constexpr int kHeadGap = 2;
// At a side of 3 the shadow takes one pixel and the rim two, which leaves a block of width 0 in
// DrawPicture; anything smaller would make it negative.
constexpr int kSmallestPicture = 3;

constexpr int Percent(int length, int percent) {
    return length * percent / 100;
}

constexpr COLORREF TextColour(bool colour) {
    return colour ? RGB(168, 168, 250) : RGB(210, 210, 210);
}

constexpr bool LiesOnItsSide(PageRotation rotation) {
    return rotation == PageRotation::HeadLeft || rotation == PageRotation::HeadRight;
}

// The part of a page between two distances from its head.
PixelRect FromHead(const PixelRect& page, PageRotation rotation, int begin, int end) {
    // Distances count from whichever edge is the head, so for HeadBottom they run upwards: 5 to 10
    // on a page that ends at 100 gives the rows from 90 up to 95.
    switch (rotation) {
        case PageRotation::HeadLeft: return {page.x + begin, page.y, end - begin, page.height};
        case PageRotation::HeadBottom: return {page.x, page.Bottom() - end, page.width, end - begin};
        case PageRotation::HeadRight: return {page.Right() - end, page.y, end - begin, page.height};
        default: return {page.x, page.y + begin, page.width, end - begin};
    }
}

void DrawStripes(HDC dc, const PixelRect& area, bool vertical, bool colour, int spacing) {
    // Keeps a spacing of 0 from the division below; the area is then left without lines.
    if (spacing <= 0) return;
    // Horizontal lines number at least one, even in a very low area, whereas vertical ones may
    // come to none. A height of 30 with a spacing of 4 gives 8 lines, the last at 28.
    const int count = vertical ? (area.width + 2) / spacing : std::max((area.height + 2) / spacing, 1);
    for (int i = 0; i < count; ++i) {
        if (vertical) {
            DrawColumn(dc, area.x + i * spacing, area.y, area.Bottom(), TextColour(colour));
        } else {
            DrawRow(dc, area.y + i * spacing, area.x, area.Right(), TextColour(colour));
        }
    }
}

// Positions are in percent of the picture. Those of the triangle go by its width in both directions.
struct ShapePlaces {
    POINT square;
    POINT apex;
    // One step from the apex towards the middle of the base, along a single axis.
    POINT towardsBase;
    POINT circle;
};

constexpr ShapePlaces PlacesOf(PageRotation rotation) {
    // The rows are one arrangement turned by quarters. They allow for the sizes in DrawShapes, 40
    // for the square and 45 for the circle: turning the upright square at (15, 30) to HeadLeft
    // gives x = 30 and y = 100 - 15 - 40 = 45. A changed size or place has to be carried through
    // all four.
    switch (rotation) {
        case PageRotation::HeadLeft: return {{30, 45}, {5, 40}, {1, 0}, {50, 8}};
        case PageRotation::HeadBottom: return {{45, 30}, {40, 95}, {0, -1}, {8, 5}};
        case PageRotation::HeadRight: return {{30, 15}, {95, 60}, {-1, 0}, {5, 47}};
        default: return {{15, 30}, {60, 5}, {0, 1}, {47, 50}};
    }
}

void DrawShapes(HDC dc, const PixelRect& block, PageRotation rotation, bool colour) {
    const ShapePlaces places = PlacesOf(rotation);
    const auto squareAt = [&](POINT place, int percent) {
        // The side goes by the width alone, so the shape stays square in a block that is not.
        const int side = Percent(block.width, percent);
        return PixelRect{block.x + Percent(block.width, place.x), block.y + Percent(block.height, place.y), side, side};
    };
    const ScopedDcState state(dc);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SelectObject(dc, GetStockObject(DC_PEN));
    // The pen takes the colour too, because Polygon and Ellipse trace their edge with it.
    const auto use = [&](COLORREF ink) {
        SetDCBrushColor(dc, ink);
        SetDCPenColor(dc, ink);
    };

    Fill(dc, squareAt(places.square, 40), colour ? kRed : kBlack);

    // An equilateral triangle: half its base is its height times tan 30°.
    const int height = Percent(block.height, 40);
    // Integer arithmetic: a block 40 high gives a height of 16 and a half base of 16 * 577 / 1000
    // = 9.
    const int halfBase = height * 577 / 1000;
    const auto [dx, dy] = places.towardsBase;
    const POINT apex = {block.x + Percent(block.width, places.apex.x), block.y + Percent(block.width, places.apex.y)};
    // The base lies across the direction from the apex, so the corners below swap `dx` and `dy`.
    // With {0, 1} they lie left and right of the foot, with {1, 0} above and below it.
    const POINT foot = {apex.x + dx * height, apex.y + dy * height};
    const POINT triangle[] = {
        apex, {foot.x - dy * halfBase, foot.y - dx * halfBase}, {foot.x + dy * halfBase, foot.y + dx * halfBase}};
    use(colour ? kDarkGreen : kMidGrey);
    Polygon(dc, triangle, std::size(triangle));

    // GDI's smallest ellipses are lopsided.
    const PixelRect circle = squareAt(places.circle, 45);
    const COLORREF circleInk = colour ? kCyan : kSilver;
    if (circle.width >= 6) {
        use(circleInk);
        Ellipse(dc, circle.x, circle.y, circle.Right(), circle.Bottom());
    } else if (circle.width >= 3) {
        // Two crossed rectangles leave out the four corner pixels, which passes for a circle at 3
        // to 5 pixels. Below 3 nothing would remain after the subtraction, hence the plain square.
        Fill(dc, {circle.x + 1, circle.y, circle.width - 2, circle.height}, circleInk);
        Fill(dc, {circle.x, circle.y + 1, circle.width, circle.height - 2}, circleInk);
    } else {
        Fill(dc, circle, circleInk);
    }
}

}  // namespace

TextPageGeometry ComputeTextPageGeometry(const PixelRect& page, PageRotation rotation) {
    // The band takes 2.5 percent of the length from head to foot plus one pixel, and at least 2: a
    // length of 100 gives 3, one of 30 gives 2.
    const int band = std::max(25 * (LiesOnItsSide(rotation) ? page.width : page.height) / 1000 + 1, 2);
    const int side = Percent(std::min(page.width, page.height), 40);
    const int below = band + kHeadGap;
    switch (rotation) {
        // The picture keeps to the page's own left edge under its head, which is at the bottom of
        // the sheet when the head points left and at the right when it points down.
        case PageRotation::HeadLeft: return {band, {page.x + below, page.Bottom() - side, side, side}};
        case PageRotation::HeadBottom: return {band, {page.Right() - side, page.Bottom() - below - side, side, side}};
        case PageRotation::HeadRight: return {band, {page.Right() - below - side, page.y, side, side}};
        default: return {band, {page.x, page.y + below, side, side}};
    }
}

void DrawTextPage(HDC dc, const PixelRect& page, PageRotation rotation, bool colour, int spacing, bool shapes) {
    if (page.width <= 0 || page.height <= 0) return;
    const auto [band, picture] = ComputeTextPageGeometry(page, rotation);
    const bool sideways = LiesOnItsSide(rotation);
    Fill(dc, FromHead(page, rotation, 0, band), TextColour(colour));
    // Lines cover everything below the band, also where the picture goes; the picture must
    // therefore be drawn after them.
    DrawStripes(dc, FromHead(page, rotation, band + kHeadGap, sideways ? page.width : page.height), sideways, colour,
                spacing);
    if (picture.width >= kSmallestPicture) DrawPicture(dc, picture, rotation, colour, shapes);
}

void DrawPicture(HDC dc, const PixelRect& area, PageRotation rotation, bool colour, bool shapes) {
    // Wipes out the lines of text beneath, and shows afterwards as a white rim.
    Fill(dc, area, kWhite);

    // The shadow turns with the page.
    const int depth = Percent(area.width, 2) + 1;
    const bool shadowLeft = rotation == PageRotation::HeadBottom || rotation == PageRotation::HeadRight;
    const bool shadowAbove = rotation == PageRotation::HeadLeft || rotation == PageRotation::HeadBottom;
    // Leaves room for the rim and the shadow. An area 55 wide has a depth of 2 and a block of 51;
    // block and shadow together cover pixels 1 to 53, with one white pixel on either side.
    const PixelRect block = {area.x + 1 + (shadowLeft ? depth : 0), area.y + 1 + (shadowAbove ? depth : 0),
                             area.width - depth - 2, area.height - depth - 2};
    const PixelRect shadow = block.MovedBy(shadowLeft ? -depth : depth, shadowAbove ? -depth : depth);
    // A page that is turned past a quarter has a picture of one colour.
    const bool plain = shadowLeft;

    // A palette display gets a two-colour pattern in place of the gradient. `shapes` has an effect
    // in this branch only.
    if (IsPaletteDisplay(dc)) {
        Fill(dc, shadow, colour ? kOlive : kMidGrey);
        const COLORREF tint = colour ? kYellow : kSilver;
        FillPatternRect(dc, {block.x, block.y, block.width + 1, block.height + 1}, plain ? kWhite : tint, kWhite);
        if (shapes) DrawShapes(dc, block, rotation, colour);
        return;
    }
    const COLORREF first = colour ? RGB(255, 111, 111) : kLightGrey;
    const COLORREF last = colour ? RGB(111, 111, 255) : RGB(172, 172, 172);
    Fill(dc, shadow, RGB(174, 174, 174));
    if (plain) return Fill(dc, block, last);
    // Only HeadLeft reaches this lying on its side, as HeadRight is plain. The page's right edge
    // is then on top, so the gradient turns with it.
    FillGradientRect(dc, block, first, last, block.width,
                     LiesOnItsSide(rotation) ? GradientDirection::TopToBottom : GradientDirection::RightToLeft);
}

void DrawPhotoPage(DriverContext& context, HDC dc, const PixelRect& page, bool colour, int spacing, HPALETTE palette) {
    DrawStripes(dc, page, false, colour, spacing);

    // The photo is drawn at its own size, centred in the upper three quarters of the page and cut
    // off there; the lines stay visible below. A page 138 high gives it 103 rows.
    const PixelRect upper = {page.x, page.y, page.width, 3 * page.height / 4};
    const ScopedClip clip(dc, upper.Corners());
    // The mask's size centres all three bitmaps, so they need to have the same size as it.
    const SIZE size = GetBitmapSize(context, IDB_POSTER_PHOTO_MASK);
    const int x = upper.x + upper.width / 2 - size.cx / 2;
    const int y = upper.y + upper.height / 2 - size.cy / 2;
    if (!colour) {
        DrawGreyBitmap(context, dc, x, y, IDB_POSTER_PHOTO_MONO, palette);
    } else if (palette) {
        DrawResourceBitmapAsDib(context, dc, x, y, IDB_POSTER_PHOTO, palette);
    } else {
        DrawResourceBitmap(context, dc, x, y, IDB_POSTER_PHOTO);
    }
}

void DrawSchemeFill(HDC dc, const PixelRect& page, ColourScheme scheme, bool colour) {
    // `scheme` is a copy, so the caller's colours are untouched.
    if (!colour) scheme = {ToGrey(scheme.first), ToGrey(scheme.second)};
    FillPatternRect(dc, page, scheme.first, scheme.second);
}

void DrawPageNumber(HDC dc, const PixelRect& page, int number) {
    const std::wstring text = std::to_wstring(number);
    const int length = static_cast<int>(text.size());
    SIZE extent = {};
    // Measures with the font that is selected in `dc`, so the caller has to select it beforehand.
    GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
    const int x = page.x + page.width / 2 - extent.cx / 2;
    const int y = page.y + page.height / 2 - extent.cy / 2 + 2;

    const ScopedDcState state(dc);
    SetBkMode(dc, TRANSPARENT);
    // A white rim keeps the number legible on the lines of text.
    SetTextColor(dc, kWhite);
    // Writes the text in white at all nine offsets of up to one pixel; the navy text must come
    // last to cover the middle one.
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) TextOutW(dc, x + dx, y + dy, text.c_str(), length);
    }
    SetTextColor(dc, kNavy);
    TextOutW(dc, x, y, text.c_str(), length);
}

}  // namespace vms::CmDrawPaperTools
