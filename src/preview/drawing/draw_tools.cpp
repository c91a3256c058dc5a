/*
 * Paints the primitives of the preview's pictures: solid and patterned rectangles, patterned
 * lines, gradients, sunken frames and the panel behind the sheet. Solid shapes go through Fill, so
 * rows, columns, separators and gradient bands share its rule that an empty area draws nothing. A
 * pattern runs from a table of bits through a monochrome brush to Rectangle, and the device
 * context's colours decide how it looks. Gradient colours are first computed as a list and then
 * painted band by band.
 */
#include "preview/drawing/draw_tools.h"

#include <algorithm>
#include <string_view>

#include "preview/drawing/colours.h"

namespace vms {

// The members are built as bitmap, device context, selection and destroyed in reverse, so the
// selection ends before either object is deleted. The bitmap is made compatible with `like`
// because a new memory context holds a monochrome bitmap and would yield another one.
OffscreenBitmap::OffscreenBitmap(HDC like, SIZE size)
    : bitmap_(size.cx > 0 && size.cy > 0 ? CreateCompatibleBitmap(like, size.cx, size.cy) : nullptr),
      dc_(CreateCompatibleDC(like)),
      selection_(dc_.Get(), bitmap_.Get()) {}

namespace CmDrawTools {
namespace {

using namespace colours;

constexpr int kPatternWidth = 32;
constexpr int kPatternHeight = 12;

// Each value fills the four bytes of one row, and the list starts again when it runs out: of two
// values, bytes 0 to 3 get the first, 4 to 7 the second and 8 to 11 the first again. The number of
// values must divide 12, or a seam shows where the brush repeats.
constexpr PatternBits RepeatRows(std::initializer_list<std::uint8_t> rows) {
    PatternBits bits{};
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = rows.begin()[i / (kPatternWidth / 8) % rows.size()];
    return bits;
}

// One period, a character for each pixel.
std::string_view PeriodOf(LineStyle style) {
    switch (style) {
        case LineStyle::Dash: return "####    ";
        case LineStyle::Dot: return "#  ";
        case LineStyle::DashDot: return "##### ## ";
        case LineStyle::DashDotDot: return "##### ## ## ";
    }
    // DrawPatternLine tests for this empty result before it takes a remainder by the length.
    return {};
}

struct Channels {
    int red;
    int green;
    int blue;

    static Channels Of(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }
    bool IsGrey() const { return red == green && green == blue; }
};

// Unlike std::clamp, it tolerates limits that are the wrong way round.
int Limit(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

// Needs at least two bands, as it divides by `bands` - 1. From 255 to 0 in four bands the levels
// are 255, 170, 85 and 0.
std::vector<COLORREF> GreyRamp(int first, int last, int bands) {
    std::vector<COLORREF> ramp;
    for (int i = 0; i < bands; ++i) {
        const int level = std::max(first - (first - last) * i / (bands - 1), last);
        ramp.push_back(RGB(level, level, level));
    }
    return ramp;
}

// Half of the bands run from red to yellow, a quarter on to green and a quarter on to blue.
std::vector<COLORREF> HueSweep(Channels first, Channels last, int bands) {
    const int steps = bands - 1;
    const int leastRed = (first.blue + first.green) / 2;
    const int mostGreen = (last.blue + first.red) / 2;
    // The change per band for a channel that crosses its range in a quarter of the steps. Red to
    // blue in 9 bands has 8 steps and gives 4 * 255 / 8 = 127 for each channel; green has two
    // quarters to rise in, hence its half step of 63 below.
    const Channels step = {4 * (first.red - leastRed) / steps, 4 * (mostGreen - first.green) / steps,
                           4 * (last.blue - first.blue) / steps};
    // In hundredths of a step, so that a quarter of 5 steps is 125 and not cut to 1.
    const int quarter = 100 * steps / 4;

    std::vector<COLORREF> sweep = {RGB(first.red, first.green, first.blue)};
    Channels band = first;
    // In that sweep of 9 bands, green rises through 63, 126, 189 and 252, red then falls to 128
    // and 1, and band 7 is (0, 128, 127).
    for (int i = 1; i < steps; ++i) {
        if (100 * i <= 2 * quarter) {
            band.green += step.green / 2;
        } else if (100 * i <= 3 * quarter) {
            band = {band.red - step.red, mostGreen, first.blue};
        } else {
            band = {leastRed, band.green - step.green, band.blue + step.blue};
        }
        // With few bands a step exceeds the range: 4 bands give 4 * 255 / 3 = 340 and would take
        // red to -85, which RGB would wrap to 171.
        band = {Limit(band.red, leastRed, first.red), Limit(band.green, first.green, mostGreen),
                Limit(band.blue, first.blue, last.blue)};
        sweep.push_back(RGB(band.red, band.green, band.blue));
    }
    sweep.push_back(RGB(last.red, last.green, last.blue));
    return sweep;
}

int ColourDepthOf(HDC dc) {
    return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
}

void DrawSeparator(HDC dc, int y, int width) {
    DrawRow(dc, y, 0, width, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawRow(dc, y + 1, 0, width, GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace

// The stock brush takes its colour from the device context, so there is no brush to create or
// delete. The right and bottom edges are excluded, so areas that share an edge do not overlap.
void Fill(HDC dc, const PixelRect& area, COLORREF colour) {
    // GDI would turn a rectangle of negative size round and fill it.
    if (area.width <= 0 || area.height <= 0) return;
    const RECT corners = area.Corners();
    const COLORREF previous = SetDCBrushColor(dc, colour);
    FillRect(dc, &corners, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

void DrawRow(HDC dc, int y, int begin, int end, COLORREF colour) {
    Fill(dc, {begin, y, end - begin, 1}, colour);
}

void DrawColumn(HDC dc, int x, int begin, int end, COLORREF colour) {
    Fill(dc, {x, begin, 1, end - begin}, colour);
}

void DrawPatternLine(HDC dc, POINT start, int length, LineStyle style, LineDirection direction, bool whiteGaps) {
    const std::string_view period = PeriodOf(style);
    if (period.empty()) return;
    // The period begins at `start`: a Dot line of length 6 inks the offsets 0, 3 and 6. A negative
    // length draws nothing.
    for (int offset = 0; offset <= length; ++offset) {
        const bool inked = period[offset % period.size()] != ' ';
        if (!inked && !whiteGaps) continue;
        const bool vertical = direction == LineDirection::Vertical;
        SetPixelV(dc, start.x + (vertical ? 0 : offset), start.y + (vertical ? offset : 0), inked ? kGrey : kWhite);
    }
}

const PatternBits& GetCheckerPattern() {
    static constexpr PatternBits kChecker = RepeatRows({0xAA, 0x55});
    return kChecker;
}

// The set bit moves one pixel to the left with each row, which gives diagonals four pixels apart.
const PatternBits& GetHatchPattern() {
    static constexpr PatternBits kHatch = RepeatRows({0x11, 0x22, 0x44, 0x88});
    return kHatch;
}

// The bitmap may go at return, since a pattern brush keeps its own copy of the bits.
UniqueBrush CreateBitsBrush(const PatternBits& bits) {
    const UniqueBitmap pattern(CreateBitmap(kPatternWidth, kPatternHeight, 1, 1, bits.data()));
    return UniqueBrush(pattern ? CreatePatternBrush(pattern.Get()) : nullptr);
}

void FillPatternRect(HDC dc, const PixelRect& area, COLORREF foreground, COLORREF background, int penWidth) {
    const UniqueBrush brush = CreateBitsBrush(GetCheckerPattern());
    const UniquePen pen(penWidth == kNoOutline ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, penWidth, foreground));
    if (!brush || !pen) return;
    // Declared after the brush and the pen, so that the old objects are selected again before
    // these two are deleted.
    const ScopedDcState state(dc);
    SelectObject(dc, brush.Get());
    SelectObject(dc, pen.Get());
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, background);
    SetTextColor(dc, foreground);
    Rectangle(dc, area.x, area.y, area.Right(), area.Bottom());
}

// For a positive count the list has exactly `bands` entries, which FillGradientRect relies on.
// Counts below two are answered here because the helpers divide by `bands` - 1.
std::vector<COLORREF> GetGradientBands(COLORREF first, COLORREF last, int bands) {
    if (bands <= 0) return {};
    if (bands == 1) return {first};
    const Channels from = Channels::Of(first);
    const Channels to = Channels::Of(last);
    return from.IsGrey() && to.IsGrey() ? GreyRamp(from.red, to.red, bands) : HueSweep(from, to, bands);
}

void FillGradientRect(HDC dc, const PixelRect& area, COLORREF first, COLORREF last, int bands,
                      GradientDirection direction) {
    const std::vector<COLORREF> bandColours = GetGradientBands(first, last, bands);
    const bool sideways = direction == GradientDirection::RightToLeft;
    const int length = sideways ? area.width : area.height;
    // The last band takes up the rounding: a length of 50 in 7 bands starts them at 0, 7, 14, 21,
    // 28, 35 and 42, and the last is 8 pixels long. With more bands than pixels some are empty,
    // and Fill skips them.
    const auto startOf = [&](int band) { return band == bands ? length : length * 100 / bands * band / 100; };
    for (int i = 0; i < bands; ++i) {
        const int begin = startOf(i);
        const int end = startOf(i + 1);
        Fill(dc,
             sideways ? PixelRect{area.Right() - end, area.y, end - begin, area.height}
                      : PixelRect{area.x, area.y + begin, area.width, end - begin},
             bandColours[i]);
    }
}

// The weights add up to 100, so greys keep their level. Pure red becomes 29 * 255 / 100 = 73.
COLORREF ToGrey(COLORREF colour) {
    const int level = (29 * GetRValue(colour) + 61 * GetGValue(colour) + 10 * GetBValue(colour)) / 100;
    return RGB(level, level, level);
}

int GetScreenColourDepth() {
    return ColourDepthOf(WindowDc(nullptr).Get());
}

bool IsPaletteDisplay(HDC dc) {
    return ColourDepthOf(dc) <= 8;
}

LOGFONTW GetWindowLogFont(HWND window) {
    const auto own = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW font = {};
    GetObjectW(own ? own : GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

void DrawPanelBackground(HDC dc, SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics) {
    const bool buttonRow = parts.Has(DrawingFlag::ButtonRow);
    const bool tabs = parts.Has(DrawingFlag::Tabs);
    Fill(dc, {0, 0, size.cx, size.cy}, GetSysColor(COLOR_BTNFACE));

    const int captionTop = metrics.CaptionTop(parts);
    if (parts.Has(DrawingFlag::Caption)) DrawSeparator(dc, captionTop - (buttonRow ? 0 : 2), metrics.controlWidth);
    DrawSunkenFrame(dc, {0, 0, metrics.controlWidth, metrics.GetLogicalSize(parts).cy});
    if (tabs) DrawSeparator(dc, metrics.tabRowHeight, metrics.tabSeparatorWidth);

    // The metrics' paper area sizes serve as right and bottom edges here, so the inset is not
    // added to them.
    const RECT workArea = {kWorkAreaInset, kWorkAreaInset + (tabs ? metrics.tabRowHeight : 0), metrics.paperAreaWidth,
                           buttonRow ? captionTop : metrics.paperAreaHeight};
    Fill(dc, PixelRect::FromCorners(workArea), kWorkArea);
}

void DrawSunkenFrame(HDC dc, const PixelRect& frame) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    DrawRow(dc, frame.y, frame.x, frame.Right(), shadow);
    DrawColumn(dc, frame.x, frame.y, frame.Bottom(), shadow);
    // Starting two pixels in keeps the end of the shadow line and leaves one pixel of background
    // between the two.
    DrawColumn(dc, frame.Right() - 1, frame.y + 2, frame.Bottom(), highlight);
    DrawRow(dc, frame.Bottom() - 1, frame.x + 2, frame.Right(), highlight);
}

void FillBackgroundInRect(HDC dc, const PixelRect& area, const PreviewLayoutMetrics& metrics) {
    const ScopedClip clip(dc, area.Corners());
    Fill(dc, PixelRect::FromCorners({kWorkAreaInset, kWorkAreaInset, metrics.paperAreaWidth, metrics.paperAreaHeight}),
         kWorkArea);
}

}  // namespace CmDrawTools

DisplayScale DisplayScale::Of(HWND window) {
    const WindowDc dc(window);
    // 144 dpi gives 144 * 100 / 96 = 150. A missing device context counts as 0 dpi and gives 100.
    const int dpi = dc ? GetDeviceCaps(dc.Get(), LOGPIXELSY) : 0;
    // A scale below 1 would cut the picture's own lines.
    return {dpi > USER_DEFAULT_SCREEN_DPI ? dpi * 100 / USER_DEFAULT_SCREEN_DPI : 100};
}

}  // namespace vms
