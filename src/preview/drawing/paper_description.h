// What the picture of a printed sheet shows. Edges and corners are those of the picture, not of the document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/windows.h"
#include "preview/drawing/pixel_rect.h"

namespace vms {

enum class BindingEdge : std::uint8_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };
/// Where the sheet is turned back or punched.
enum class SheetEdge : std::uint8_t { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };

constexpr SheetEdge SameEdge(BindingEdge edge) {
    switch (edge) {
        case BindingEdge::Left: return SheetEdge::Left;
        case BindingEdge::Top: return SheetEdge::Top;
        case BindingEdge::Right: return SheetEdge::Right;
        case BindingEdge::Bottom: return SheetEdge::Bottom;
        default: return SheetEdge::None;
    }
}

constexpr SheetEdge OppositeEdge(BindingEdge edge) {
    switch (edge) {
        case BindingEdge::Left: return SheetEdge::Right;
        case BindingEdge::Top: return SheetEdge::Bottom;
        case BindingEdge::Right: return SheetEdge::Left;
        case BindingEdge::Bottom: return SheetEdge::Top;
        default: return SheetEdge::None;
    }
}

/// One staple across a corner, or two along an edge.
enum class StapleMark : std::uint8_t {
    None = 0,
    TopLeft = 1,
    BottomLeft = 2,
    TopRight = 3,
    BottomRight = 4,
    Left = 5,
    Top = 6,
    Right = 7,
    Bottom = 8,
};

enum class HoleCount : std::uint8_t { TwoHoles = 2, ThreeHoles = 3, FourHoles = 4, AsManyAsFit = 5 };

enum class BookletKind : std::uint8_t {
    None = 0,
    SideBySide = 1,  ///< a page on each half
    Stacked = 2,
    Grids = 3,  ///< several pages on each half
};

/// The open spread of a bound book, and which of its halves are printed.
enum class TwoSidedDisplay : std::uint8_t {
    None = 0,
    SideBySide = 1,
    Stacked = 2,
    RightOnly = 3,
    LeftOnly = 4,
    LowerOnly = 5,
    UpperOnly = 6,
};

constexpr bool IsSideBySide(TwoSidedDisplay display) {
    using enum TwoSidedDisplay;
    return display == SideBySide || display == RightOnly || display == LeftOnly;
}
constexpr bool IsStacked(TwoSidedDisplay display) {
    using enum TwoSidedDisplay;
    return display == Stacked || display == LowerOnly || display == UpperOnly;
}

enum class PosterTiles : std::uint8_t { None = 0, TwoByTwo = 1, ThreeByThree = 2, FourByFour = 3 };

/// The edge at which a page has its head.
enum class PageRotation : std::uint8_t { HeadTop = 0, HeadLeft = 1, HeadBottom = 2, HeadRight = 3 };

enum class Mirror : std::uint8_t { None = 0, LeftRight = 1, TopBottom = 2 };

enum class BorderKind : std::uint8_t {
    None = 0,
    Solid = 1,
    Dashed = 2,
    Dotted = 3,
    DashDot = 4,
    DashDotDot = 5,
    Shadow = 6,
    Invisible = 7,  ///< takes a border's room and draws nothing
    Double = 8,
    CornerMarks = 9,
    FrameWithCorners = 10,
};

/// The pages on a side, as columns by rows.
enum class PageGrid : std::uint8_t {
    Single = 0,
    TwoByOne = 1,
    OneByTwo = 2,
    TwoByTwo = 3,
    ThreeByTwo = 4,
    TwoByThree = 5,
    FourByTwo = 6,
    TwoByFour = 7,
    ThreeByThree = 8,
    FourByFour = 9,
};

/// The first four serve two pages, the others larger grids.
enum class CellOrder : std::uint8_t {
    FirstLeft = 0,
    FirstRight = 1,
    FirstTop = 2,
    FirstBottom = 3,
    RowsFromLeft = 4,
    ColumnsFromLeft = 5,
    RowsFromRight = 6,
    ColumnsFromRight = 7,
};

enum class WatermarkAngleMode : std::uint8_t { FromFont = 0, RisingDiagonal = 1, FallingDiagonal = 2 };
enum class WatermarkFrame : std::uint8_t { None = 0, Circle = 1, Box = 2 };

struct WatermarkDrawRecord {
    std::wstring text;  ///< the first 31 characters are drawn
    int x = 0;          ///< from the centre of the page, in percent of its size
    int y = 0;          ///< upwards
    WatermarkAngleMode angleMode = WatermarkAngleMode::FromFont;
    bool overprint = false;  ///< over the page's content; otherwise under its text and over its picture
    WatermarkFrame frame = WatermarkFrame::None;
    bool firstPageOnly = false;
    COLORREF colour = 0;
    LOGFONTW font = {};    ///< its height is in points
    int paperScale = 100;  ///< the paper's length in percent of 297 mm; 0 counts as 100
};

/// How deep the band along the binding edge and the turned-back strip of a two-sided sheet are drawn, in pixels.
inline constexpr int kBindingBandWidth = 3;
inline constexpr int kTurnedStripDepth = 20;

/// As it is made, it describes one grey page that fills the sheet.
struct PaperDescription {
    PixelRect sheet;

    // The single page is divided by the smaller scale and multiplied by the percentage.
    int scaleX = 100;  ///< the output size in percent of the page size
    int scaleY = 100;
    int scalingPercent = 100;
    bool centred = false;

    bool colour = false;
    BookletKind booklet = BookletKind::None;
    bool secondHalf = false;  ///< the booklet's halves exchange their page numbers
    bool saddleStaple = false;
    TwoSidedDisplay twoSidedDisplay = TwoSidedDisplay::None;
    PosterTiles poster = PosterTiles::None;
    bool colourSample = false;  ///< the first page nine times, each in another tint
    PageRotation pageRotation = PageRotation::HeadTop;
    Mirror mirror = Mirror::None;
    bool mirrorSwap = false;  ///< inverts both directions of `mirror`
    BindingEdge bindingEdge = BindingEdge::None;
    int bindingWidth = 0;
    BorderKind border = BorderKind::None;
    std::optional<WatermarkDrawRecord> watermark;
    PageGrid pagesPerSheet = PageGrid::Single;
    CellOrder pageOrder = CellOrder::FirstLeft;
    SheetEdge turnEdge = SheetEdge::None;  ///< turned back to show the reverse side
    int turnSize = 0;
    bool turnBackPages = false;  ///< the reverse side is printed
    StapleMark staple = StapleMark::None;
    SheetEdge punchEdge = SheetEdge::None;
    HoleCount punchKind = HoleCount::TwoHoles;
};

}  // namespace vms
