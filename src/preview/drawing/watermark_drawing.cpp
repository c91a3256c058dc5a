/*
 * Draws a watermark text, with an optional box or circle around it, on the picture of one page.
 * DrawWatermarkText works out the angle, the font and the centre, then moves the viewport origin
 * to that centre, so that the text and DrawFrame both work around the point (0, 0). Turned carries
 * offsets along the text into screen directions and has to be given the same angle as the font.
 * The page rectangle is taken as it lies on the screen, and PageRotation tells at which side its
 * head is.
 */
#include <algorithm>
#include <cstdint>

#include "preview/drawing/draw_tools.h"
#include "preview/drawing/paper_tools.h"
#include "preview/drawing/trigonometry.h"

namespace vms::CmDrawPaperTools {
namespace {

constexpr size_t kMaxTextLength = 31;
constexpr int kQuarterTurn = 900;
constexpr int kHalfTurn = 1800;
constexpr int kFullTurn = 3600;

// A DEVMODE can hold any number. Beyond these nothing of the text is on the page, or all of the page is one stroke.
constexpr int kFarthestOffset = 1000;
constexpr int kTallestText = 500;

// The offsets are percentages of the page counted from its middle: x to the reader's right, y
// towards the head. With x 0 and y 25, fromLeft is 50 and fromHead is 25, so an upright page of
// 200 by 400 pixels has the centre 100 from its left and 100 from its top.
POINT TextCentre(const WatermarkDrawRecord& watermark, const PixelRect& page, PageRotation rotation) {
    const int fromLeft = 50 + std::clamp(watermark.x, -kFarthestOffset, kFarthestOffset);
    const int fromHead = 50 - std::clamp(watermark.y, -kFarthestOffset, kFarthestOffset);
    const auto across = [&](int percent) { return page.width * percent / 100; };
    const auto down = [&](int percent) { return page.height * percent / 100; };
    switch (rotation) {
        // With the head at the left, the distance from the head runs across the screen, and the
        // distance from the reader's left runs upwards from the bottom edge.
        case PageRotation::HeadLeft: return {page.x + across(fromHead), page.Bottom() - down(fromLeft)};
        case PageRotation::HeadBottom: return {page.Right() - across(fromLeft), page.Bottom() - down(fromHead)};
        case PageRotation::HeadRight: return {page.Right() - across(fromHead), page.y + down(fromLeft)};
        default: return {page.x + across(fromLeft), page.y + down(fromHead)};
    }
}

int TextHeight(HDC dc, const WatermarkDrawRecord& watermark, const PixelRect& page, const PixelRect& sheet) {
    // A point of an A4 page comes to about 0.16 pixels on a screen of 96 dots per inch, and the sheet grows with the
    // screen's density.
    constexpr int kPixelsPerHundredPoints = 16;
    constexpr int kStandardDensity = 96;
    const int density = std::max(GetDeviceCaps(dc, LOGPIXELSY), kStandardDensity);
    const int pageLength = std::max(page.width, page.height);
    const int sheetLength = std::max(sheet.width, sheet.height);
    // 64 bits wide, because lfHeight can hold any number and is multiplied before it is divided.
    std::int64_t height = watermark.font.lfHeight;
    if (pageLength != 0 && sheetLength != 0) height = height * pageLength / sheetLength;
    // At 96 dots per inch a height of -72 on a page as long as its sheet gives -72 * 16 * 96 /
    // 9600, truncated to -11. A paperScale of 50 then doubles that to -22.
    height = height * kPixelsPerHundredPoints * density / (100 * kStandardDensity);
    if (watermark.paperScale > 0) height = height * 100 / watermark.paperScale;
    // GDI takes a height of 0 as a request for its default size, so a text that shrinks to nothing
    // gets 1 instead. The sign is kept, since it tells character height from cell height.
    return height == 0 ? 1 : static_cast<int>(std::clamp<std::int64_t>(height, -kTallestText, kTallestText));
}

// Turns a point about the origin as the escapement turns text.
POINT Turned(int x, int y, int escapement) {
    // Screen y grows downwards while a positive escapement turns anticlockwise, hence the signs:
    // (10, 0) at 900 becomes (0, -10), straight up.
    return {IntCos(x, escapement) + IntSin(y, escapement), IntCos(y, escapement) - IntSin(x, escapement)};
}

// Around a text of that extent whose centre is the origin.
void DrawFrame(HDC dc, WatermarkFrame frame, SIZE extent, const LOGFONTW& font, COLORREF colour) {
    // Fonts less than 15 high get a width of 0, which GDI draws as a line one pixel wide.
    const int penWidth = std::abs(font.lfHeight) / 15;
    const UniquePen pen(CreatePen(PS_SOLID, penWidth, colour));
    if (!pen) return;
    const ScopedSelect selection(dc, pen.Get());
    const int width = extent.cx + 2 * penWidth;
    const int height = extent.cy + 2 * penWidth + 5;

    if (frame == WatermarkFrame::Circle) {
        // Half the diagonal of the padded text, so the corners touch the circle: 30 by 40 gives 50
        // / 2 = 25.
        int radius = IntSqrt(width * width + height * height) / 2;
        if (font.lfItalic) radius = radius * 110 / 100;
        // An arc whose start and end points coincide is a whole ellipse, and Arc fills nothing, so
        // the text inside stays visible.
        Arc(dc, -radius, -radius, radius, radius, radius, 0, radius, 0);
    } else if (frame == WatermarkFrame::Box) {
        const int x = (width + height * (font.lfItalic ? 30 : 20) / 100) / 2;
        const int y = height / 2;
        const int angle = font.lfEscapement;
        // Polyline does not close a figure by itself, so the first corner is repeated at the end.
        const POINT box[] = {Turned(-x, -y, angle), Turned(x, -y, angle), Turned(x, y, angle), Turned(-x, y, angle),
                             Turned(-x, -y, angle)};
        Polyline(dc, box, std::size(box));
    }
}

}  // namespace

int GetWatermarkEscapement(const WatermarkDrawRecord& watermark, const PixelRect& page, PageRotation rotation) {
    if (watermark.angleMode == WatermarkAngleMode::RisingDiagonal) {
        // A square page gives 440. With the head at the left, the reader's rising diagonal then
        // becomes 1800 - 440 = 1360.
        const int angle = 10 * IntAtan(page.width, page.height);
        switch (rotation) {
            case PageRotation::HeadLeft: return kHalfTurn - angle;
            case PageRotation::HeadBottom: return angle - kHalfTurn;
            case PageRotation::HeadRight: return -angle;
            default: return angle;
        }
    }
    if (watermark.angleMode == WatermarkAngleMode::FallingDiagonal) {
        // The negated height measures the other diagonal.
        const int angle = 10 * IntAtan(page.width, -page.height);
        switch (rotation) {
            case PageRotation::HeadLeft: return -angle;
            case PageRotation::HeadBottom: return angle + kHalfTurn;
            case PageRotation::HeadRight: return -kHalfTurn - angle;
            default: return angle;
        }
    }
    const int turn = rotation == PageRotation::HeadRight ? -kQuarterTurn : ToRaw(rotation) * kQuarterTurn;
    // The remainder is taken before the turn is added, so an extreme lfEscapement cannot overflow.
    // The result is brought into -1800 to 1800: 3150 with the head at the right becomes 2250, then
    // -1350.
    const int angle = (watermark.font.lfEscapement % kFullTurn + turn) % kFullTurn;
    if (angle > kHalfTurn) return angle - kFullTurn;
    return angle < -kHalfTurn ? angle + kFullTurn : angle;
}

void DrawWatermarkText(HDC dc, const PixelRect& page, const PixelRect& sheet, const WatermarkDrawRecord& watermark,
                       int pageNumber, bool colour, WatermarkArea area, PageRotation rotation) {
    if (watermark.text.empty() || (watermark.firstPageOnly && pageNumber != 1)) return;
    if (page.width <= 0 || page.height <= 0) return;
    const wchar_t* text = watermark.text.c_str();
    const int length = static_cast<int>(std::min(watermark.text.size(), kMaxTextLength));

    const int angle = GetWatermarkEscapement(watermark, page, rotation);
    LOGFONTW logFont = watermark.font;
    logFont.lfHeight = TextHeight(dc, watermark, page, sheet);
    logFont.lfEscapement = logFont.lfOrientation = angle;
    const UniqueFont font(CreateFontIndirectW(&logFont));
    if (!font) return;

    const PixelRect shown = area == WatermarkArea::PictureOnly ? ComputeTextPageGeometry(page, rotation).picture : page;
    const ScopedClip clip(dc, shown.Corners());
    // Measured on the whole page even if only the picture area is shown, so clipping does not move
    // the text.
    const POINT centre = TextCentre(watermark, page, rotation);
    const COLORREF ink = colour ? watermark.colour : CmDrawTools::ToGrey(watermark.colour);
    OffsetViewportOrgEx(dc, centre.x, centre.y, nullptr);
    SelectObject(dc, font.Get());
    SetTextColor(dc, ink);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetBkMode(dc, TRANSPARENT);

    // GDI measures the text as if it were horizontal, with the font selected above. The angle is
    // applied afterwards by Turned.
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, length, &extent);
    const int overhang = logFont.lfItalic ? extent.cy * 20 / 100 : 0;
    // Text is placed by its top left corner, so it starts half a turned diagonal before the
    // centre. An extent of 100 by 20 starts at (-50, -10) when level, and at (-10, 50) when turned
    // by 900.
    const POINT diagonal = Turned(extent.cx + overhang, extent.cy, angle);
    ExtTextOutW(dc, -diagonal.x / 2, -diagonal.y / 2, 0, nullptr, text, length, nullptr);
    if (watermark.frame != WatermarkFrame::None) DrawFrame(dc, watermark.frame, extent, logFont, ink);
}

}  // namespace vms::CmDrawPaperTools
