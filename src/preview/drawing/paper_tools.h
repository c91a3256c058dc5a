// A sheet of paper and every mark that can appear on it. A sheet's dark edge and its shadow lie just outside its
// rectangle, at the right and below. A value of None, or one that is not listed, draws nothing.
#pragma once

#include <vector>

#include "preview/drawing/layout_metrics.h"
#include "preview/drawing/paper_description.h"

namespace vms {

class DriverContext;

/// Where the turned-back strip of a sheet lies.
struct TurnGeometry {
    POINT cornerCurl = {};  ///< the bitmap that rounds the strip's corner
    POINT endCurl = {};     ///< the bitmap that joins its far end to the sheet
    PixelRect strip;
    RECT interior = {};     ///< where the reverse side shows
    POINT backOrigin = {};  ///< the reverse side's top left corner
};

struct TextPageGeometry {
    int bandThickness = 0;
    PixelRect picture;
};

/// The dark edge and the shadow that every sheet casts at its right and below, in pixels.
inline constexpr int kSheetShadowDepth = 2;

/// In pixels, on each side of a sheet.
struct SheetReach {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Two colours that are mixed half and half.
struct ColourScheme {
    COLORREF first = 0;
    COLORREF second = 0;
};

/// What of a page a watermark may cover.
enum class WatermarkArea { WholePage, PictureOnly };

namespace CmDrawPaperTools {

// Sheets.

void DrawSheet(HDC dc, const PixelRect& sheet);
/// The front of a bound book's spread, widened for its spine; any other sheet as it is. DrawBackSheet and
/// DrawFlipArrows take this one.
PixelRect WidenedSheet(const PixelRect& sheet, TwoSidedDisplay display);
/// How far a spread's cover and the arrows at its spine's foot reach beyond the sheet that the description gives, not
/// counting the shadows that every sheet casts. Nothing where no cover is drawn.
SheetReach GetSpreadReach(TwoSidedDisplay display);
/// The cover behind the spread of a bound book.
void DrawBackSheet(HDC dc, const PixelRect& sheet, TwoSidedDisplay display);
/// The spine between the two sides of that spread, with arrows for turning.
void DrawFlipArrows(DriverContext& context, HDC dc, const PixelRect& sheet, TwoSidedDisplay display,
                    const PreviewLayoutMetrics& metrics);
void DrawBooklet(DriverContext& context, HDC dc, const PixelRect& sheet, BookletKind kind, bool saddleStaple,
                 const PreviewLayoutMetrics& metrics);
void DrawTileGrid(HDC dc, const PixelRect& sheet, PosterTiles tiles);

/// The size of the curls of a strip at the left or right. Those at the top and bottom lie the other way.
SIZE GetCurlSize(DriverContext& context);
TurnGeometry ComputeTurnGeometry(SIZE curl, const PixelRect& sheet, SheetEdge edge, int depth);
/// Draws the blank strip.
TurnGeometry DrawTurnedSheet(DriverContext& context, HDC dc, const PixelRect& sheet, SheetEdge edge, int depth);

// Finishing.

void DrawBindingMargin(HDC dc, const PixelRect& sheet, BindingEdge edge, int width);
void DrawStaples(HDC dc, const PixelRect& sheet, StapleMark position);
void DrawStapleBar(HDC dc, POINT centre, bool vertical);
/// The centres of the holes.
std::vector<POINT> PlacePunchHoles(const PixelRect& sheet, SheetEdge edge, HoleCount kind, SIZE hole);
void DrawPunchHoles(DriverContext& context, HDC dc, const PixelRect& sheet, SheetEdge edge, HoleCount kind);

// Pages.

TextPageGeometry ComputeTextPageGeometry(const PixelRect& page, PageRotation rotation);
/// A head band, lines of text `spacing` pixels apart, and a picture.
void DrawTextPage(HDC dc, const PixelRect& page, PageRotation rotation, bool colour, int spacing, bool shapes = true);
/// `shapes` counts only on a screen of 256 colours, where a gradient would not show.
void DrawPicture(HDC dc, const PixelRect& area, PageRotation rotation, bool colour, bool shapes);
void DrawPhotoPage(DriverContext& context, HDC dc, const PixelRect& page, bool colour, int spacing, HPALETTE palette);
void DrawSchemeFill(HDC dc, const PixelRect& page, ColourScheme scheme, bool colour);
/// In the font that is selected.
void DrawPageNumber(HDC dc, const PixelRect& page, int number);
/// Corner marks stand around the cell of a grid, and depend on its index; every other border is around the page.
void DrawPageFrame(HDC dc, const PixelRect& page, const PixelRect& cell, int index, BorderKind kind, PageGrid grid,
                   bool colourSample);

/// In tenths of a degree.
int GetWatermarkEscapement(const WatermarkDrawRecord& watermark, const PixelRect& page, PageRotation rotation);
/// The text shrinks as the page is smaller than the sheet.
void DrawWatermarkText(HDC dc, const PixelRect& page, const PixelRect& sheet, const WatermarkDrawRecord& watermark,
                       int pageNumber, bool colour, WatermarkArea area, PageRotation rotation);

}  // namespace CmDrawPaperTools
}  // namespace vms
