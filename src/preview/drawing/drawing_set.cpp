/*
 * Draws a sheet of paper from its description: the sheet itself, its pages, finishing marks such
 * as staples and punch holes, and an edge that is turned back. The general class renders the pages
 * into an offscreen bitmap and copies them to the sheet, mirrored if asked, for the front and
 * again for the turned strip. DrawPages splits the sheet into pages and stacks watermark, content,
 * border and number on each. The two other classes have a DrawPages of their own, one for
 * watermarks alone and one for text alone.
 */
#include "preview/drawing/drawing_set.h"

#include <algorithm>
#include <cstdlib>

#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/page_layout.h"

namespace vms {
namespace {

using namespace colours;
using namespace CmDrawPaperTools;
using namespace CmDrawTools;

// The tints of a colour sample, around the neutral one.
constexpr ColourScheme kSampleSchemes[] = {
    {kGreen, kWhite}, {kGreen, kYellow}, {kYellow, kWhite}, {kCyan, kWhite},    {kScreenGrey, kScreenGrey},
    {kRed, kWhite},   {kBlue, kWhite},   {kBlue, kMagenta}, {kMagenta, kWhite},
};

// The upper limit is applied last and wins on a narrow sheet. With a curl 20 wide and a sheet 60
// wide, a size of 5 becomes 21 and a size of 80 becomes 59. The sheet's width is the limit for
// turns at the top and bottom too.
int LimitedTurnSize(int size, SIZE curl, const PixelRect& sheet) {
    return std::min(std::max<int>(size, curl.cx + 1), sheet.width - 1);
}

// What stays in view of a sheet whose edge is turned back; its curl belongs to the strip.
RECT UnturnedArea(const PixelRect& sheet, SheetEdge edge, int depth, SIZE curl, const PreviewLayoutMetrics& metrics) {
    // Starts from the whole page area, so that only the side with the turn is cut and whatever
    // lies beyond the other sides stays visible.
    RECT area = {0, 0, metrics.pageAreaWidth, metrics.pageAreaHeight};
    // The strip and its curl both go: with a curl 20 wide and a depth of 30, a turn at the top
    // hides the first 50 rows of the sheet.
    const int hidden = curl.cx + LimitedTurnSize(depth, curl, sheet);
    switch (edge) {
        case SheetEdge::Top: area.top = sheet.y + hidden; break;
        case SheetEdge::Left: area.left = sheet.x + hidden; break;
        case SheetEdge::Bottom: area.bottom = sheet.Bottom() - hidden + 2; break;
        case SheetEdge::Right: area.right = sheet.Right() - hidden + 2; break;
        default: break;
    }
    return area;
}

// The part of a page in whose middle its number stands: clear of the turned strip, where that leaves room for it.
PixelRect NumberArea(const PaperDescription& description, const PixelRect& sheet, const PixelRect& page) {
    constexpr int kLeastRoom = 10;
    // With a turn size of 12 this is 26, so on a sheet that begins at x = 10 the numbers keep to
    // the right of 36. A page from 10 to 60 keeps 24 pixels for its number; one from 10 to 40
    // would keep 4 and gets the whole page back.
    const int covered = 2 * description.turnSize + 2;
    RECT area = page.Corners();
    switch (description.turnEdge) {
        case SheetEdge::Top: area.top = std::max<int>(area.top, sheet.y + covered); break;
        case SheetEdge::Left: area.left = std::max<int>(area.left, sheet.x + covered); break;
        case SheetEdge::Bottom: area.bottom = std::min<int>(area.bottom, sheet.Bottom() - covered); break;
        case SheetEdge::Right: area.right = std::min<int>(area.right, sheet.Right() - covered); break;
        default: break;
    }
    const PixelRect clear = PixelRect::FromCorners(area);
    return std::min(clear.width, clear.height) >= kLeastRoom ? clear : page;
}

// The largest bold form of the dialog's font in which two digits fit on the page. On a denser screen the dialog's font
// and the pages grow, and the numbers with them.
UniqueFont CreatePageNumberFont(HDC dc, HWND dialog, const PixelRect& page) {
    constexpr int kLargest = 12;
    constexpr int kSmallest = 6;
    constexpr int kDialogFontAt96Dpi = 11;  // the em of an 8-point font
    LOGFONTW logFont = GetWindowLogFont(dialog);
    // The height may be negative, which in a LOGFONT means the em instead of the cell, hence the
    // absolute value. A dialog font of 11 gives 12, one of 22 gives 24, and smaller ones still
    // give 12.
    const int largest = std::max<int>(kLargest, kLargest * std::abs(logFont.lfHeight) / kDialogFontAt96Dpi);
    logFont.lfWeight = FW_BOLD;
    // Tries each height downwards and measures the digits in the device context itself. The
    // smallest height is returned even if it does not fit, which is what ends the loop.
    for (logFont.lfHeight = largest;; --logFont.lfHeight) {
        UniqueFont font(CreateFontIndirectW(&logFont));
        const ScopedSelect selection(dc, font.Get());
        SIZE extent = {};
        GetTextExtentPoint32W(dc, L"00", 2, &extent);
        if (logFont.lfHeight == kSmallest || (extent.cx <= page.width && extent.cy <= page.height)) return font;
    }
}

void DrawGuides(HDC dc, const PixelRect& sheet) {
    const PixelRect frame = sheet.InsetBy(6);
    // The rows run one pixel past the frame's right edge because DrawRow leaves out its end, and
    // the right column stands on that very pixel.
    for (const int y : {frame.y, frame.Bottom()}) DrawRow(dc, y, frame.x, frame.Right() + 1, kSilver);
    for (const int x : {frame.x, frame.Right()}) DrawColumn(dc, x, frame.y, frame.Bottom(), kSilver);
    DrawColumn(dc, sheet.x + sheet.width / 2, sheet.y + 1, sheet.Bottom(), kSilver);
    DrawRow(dc, sheet.y + sheet.height / 2, sheet.x + 1, sheet.Right(), kSilver);
}

}  // namespace

// The turned strip is drawn after the front, whose clip has left its place free. The sheet may be
// wider than the one described, so the steps below take `sheet` and not `description.sheet`.
void CmPvPaperDrawingSet::Draw(DriverContext& context, HDC dc) const {
    const ScopedDcState state(dc);
    const PixelRect sheet = WidenedSheet(description.sheet, description.twoSidedDisplay);
    DrawBackSheet(dc, sheet, description.twoSidedDisplay);
    DrawFront(context, dc, sheet);

    if (description.turnEdge != SheetEdge::None) {
        const TurnGeometry turn = DrawTurnedSheet(context, dc, sheet, description.turnEdge, description.turnSize);
        if (description.turnBackPages) {
            Flags<PagePart> parts = {PagePart::Content, PagePart::Border};
            // The back of the sheet is not the first page, so a watermark meant for that page
            // alone is left out. Page numbers are not among the parts either.
            parts.Set(PagePart::Watermark, description.watermark && !description.watermark->firstPageOnly);
            IntersectClipRect(dc, turn.interior.left, turn.interior.top, turn.interior.right, turn.interior.bottom);
            // The back is laid out at the full size of the sheet, and the clip lets through just
            // what falls on the strip.
            RenderPages(context, dc, {turn.backOrigin.x, turn.backOrigin.y, sheet.width, sheet.height}, parts);
        }
    }
    DrawFlipArrows(context, dc, sheet, description.twoSidedDisplay, metrics_);
}

// RenderPages copies an opaque white sheet, so it must come before the margin, grid, booklet,
// holes and staples, which it would otherwise cover. DrawSheet can come first because the copy
// spares the outermost pixel on each side.
void CmPvPaperDrawingSet::DrawFront(DriverContext& context, HDC dc, const PixelRect& sheet) const {
    // Optional, so that the clip is set just for a turned sheet and yet lasts to the end of the
    // method. It is gone before Draw paints the strip.
    std::optional<ScopedClip> clip;
    if (description.turnEdge != SheetEdge::None) {
        clip.emplace(dc,
                     UnturnedArea(sheet, description.turnEdge, description.turnSize, GetCurlSize(context), metrics_));
    }
    DrawSheet(dc, sheet);
    RenderPages(context, dc, sheet, kAllParts);
    DrawBindingMargin(dc, sheet, description.bindingEdge, description.bindingWidth);
    DrawTileGrid(dc, sheet, description.poster);
    DrawBooklet(context, dc, sheet, description.booklet, description.saddleStaple, metrics_);
    DrawPunchHoles(context, dc, sheet, description.punchEdge, description.punchKind);
    DrawStaples(dc, sheet, description.staple);
}

// Gives the part of the sheet beside the strip together with the geometry of the turn, and nothing
// when no edge is turned. A depth of 30 at the left moves the left side of the rest 30 pixels
// inwards.
std::optional<CmPvPaperDrawingSet::TurnFlap> CmPvPaperDrawingSet::ComputeTurnFlap(DriverContext& context) const {
    const SIZE curl = GetCurlSize(context);
    const PixelRect& sheet = description.sheet;
    const int depth = LimitedTurnSize(description.turnSize, curl, sheet);
    RECT rest = sheet.Corners();
    switch (description.turnEdge) {
        case SheetEdge::Top: rest.top += depth; break;
        case SheetEdge::Left: rest.left += depth; break;
        case SheetEdge::Bottom: rest.bottom -= depth; break;
        case SheetEdge::Right: rest.right -= depth; break;
        default: return std::nullopt;
    }
    return TurnFlap{PixelRect::FromCorners(rest),
                    ComputeTurnGeometry(curl, sheet, description.turnEdge, description.turnSize)};
}

// The pages go through a bitmap of their own, so that one copy mirrors them all.
void CmPvPaperDrawingSet::RenderPages(DriverContext& context, HDC dc, const PixelRect& sheet,
                                      Flags<PagePart> parts) const {
    // The bitmap has its origin at the sheet's corner, so the pages are laid out from (0, 0) and
    // moved into place by the copy. If it can't be made, the sheet stays without pages.
    const OffscreenBitmap side(dc, {sheet.width, sheet.height});
    if (!side) return;
    const PixelRect whole = {0, 0, sheet.width, sheet.height};
    Fill(side.Dc(), whole, kWhite);
    DrawClippedPages(context, side.Dc(), whole, parts);

    PixelRect source = whole.InsetBy(1);
    // The swap reverses the decision for both axes. LeftRight with the swap is mirrored top to
    // bottom instead, and a sheet with neither mirror is mirrored both ways, which amounts to half
    // a turn.
    if ((description.mirror == Mirror::LeftRight) != description.mirrorSwap) {
        // A negative source extent makes StretchBlt mirror the picture: on a sheet 100 wide, x = 1
        // and width 98 become x = 99 and width -98.
        source.x = source.Right();
        source.width = -source.width;
    }
    if ((description.mirror == Mirror::TopBottom) != description.mirrorSwap) {
        source.y = source.Bottom();
        source.height = -source.height;
    }
    const PixelRect target = sheet.InsetBy(1);
    StretchBlt(dc, target.x, target.y, target.width, target.height, side.Dc(), source.x, source.y, source.width,
               source.height, SRCCOPY);
}

void CmPvPaperDrawingSet::DrawClippedPages(DriverContext& context, HDC dc, const PixelRect& sheet,
                                           Flags<PagePart> parts) const {
    // Keeps two pixels free along each edge, so that pages can't paint over the outline of the
    // sheet.
    const ScopedClip clip(dc, sheet.InsetBy(2).Corners());
    DrawPages(context, dc, sheet, parts);
}

void CmPvPaperDrawingSet::DrawPages(DriverContext& context, HDC dc, const PixelRect& sheet,
                                    Flags<PagePart> parts) const {
    const std::vector<PixelRect> pages = LayoutPages(description, sheet, PageFit::Pages);
    const std::vector<PixelRect> cells = LayoutPages(description, sheet, PageFit::Cells);
    // Must precede the choice of the font, which is measured on the first page.
    if (pages.empty()) return;

    // A single page gets no number. The font then stays null, and none is created.
    const bool numbered = parts.Has(PagePart::Number) && description.pagesPerSheet != PageGrid::Single;
    const UniqueFont font = numbered ? CreatePageNumberFont(dc, GetParent(owner_), pages.front()) : UniqueFont();
    const ScopedSelect selection(dc, font.Get());

    for (int i = 0; i < std::ssize(pages); ++i) {
        const int number = GetPageNumber(description, i);
        // A border takes two pixels on each side, and content and watermark shrink to stay inside
        // it.
        const PixelRect content = description.border == BorderKind::None ? pages[i] : pages[i].InsetBy(2);
        // The order is the stacking: watermark below, content, watermark above, border, and the
        // number on top of them all.
        if (parts.Has(PagePart::Watermark)) DrawWatermarkUnder(dc, content, sheet, number, description.pageRotation);
        if (parts.Has(PagePart::Content)) DrawContent(context, dc, content, i);
        if (parts.Has(PagePart::Watermark)) DrawWatermarkOver(dc, content, sheet, number, description.pageRotation);
        if (parts.Has(PagePart::Border)) {
            DrawPageFrame(dc, pages[i], cells[i], i, description.border, description.pagesPerSheet,
                          description.colourSample);
        }
        if (numbered) DrawPageNumber(dc, NumberArea(description, sheet, pages[i]), number);
    }
}

// A poster takes precedence over a colour sample, and that over plain text. In a sample the page's
// index picks the tint, and pages past the ninth stay empty.
void CmPvPaperDrawingSet::DrawContent(DriverContext& context, HDC dc, const PixelRect& page, int index) const {
    if (description.poster != PosterTiles::None) {
        DrawPhotoPage(context, dc, page, description.colour, GetLineSpacing(), palette_);
    } else if (!description.colourSample) {
        DrawTextPage(dc, page, description.pageRotation, description.colour, GetLineSpacing());
    } else if (index < std::ssize(kSampleSchemes)) {
        DrawSchemeFill(dc, page, kSampleSchemes[index], description.colour);
    }
}

// Does nothing for an overprinted watermark, which DrawWatermarkOver paints after the content.
void CmPvPaperDrawingSet::DrawWatermarkUnder(HDC dc, const PixelRect& page, const PixelRect& sheet, int number,
                                             PageRotation rotation) const {
    if (!description.watermark || description.watermark->overprint) return;
    DrawWatermarkText(dc, page, sheet, *description.watermark, number, description.colour, WatermarkArea::WholePage,
                      rotation);
}

void CmPvPaperDrawingSet::DrawWatermarkOver(HDC dc, const PixelRect& page, const PixelRect& sheet, int number,
                                            PageRotation rotation) const {
    if (!description.watermark) return;
    // A watermark that is not overprinted is painted in two passes: on the whole page under the
    // content, and here once more over it, in the picture alone.
    const WatermarkArea area = description.watermark->overprint ? WatermarkArea::WholePage : WatermarkArea::PictureOnly;
    DrawWatermarkText(dc, page, sheet, *description.watermark, number, description.colour, area, rotation);
}

// Lines move closer as the pages get smaller: 4 pages on a sheet give 4, 6 give 3 and 9 give 2.
int CmPvPaperDrawingSet::GetLineSpacing() const {
    const int pages = ShapeOf(description.pagesPerSheet).Cells();
    if (pages <= 4) return 4;
    return pages <= 8 ? 3 : 2;
}

// Draws straight into `dc` without RenderPages, whose white sheet would wipe out the guides. For
// the same reason the mirror settings have no effect here.
void CmWtmkPvPaperDrawingSet::Draw(DriverContext& context, HDC dc) const {
    DrawSheet(dc, description.sheet);
    DrawGuides(dc, description.sheet);
    DrawClippedPages(context, dc, description.sheet, kAllParts);
}

// Both passes run with no content between them, so the watermark appears whether or not it is
// overprinted. It stands with its head at the top, whatever the page rotation of the description.
void CmWtmkPvPaperDrawingSet::DrawPages(DriverContext& /*context*/, HDC dc, const PixelRect& sheet,
                                        Flags<PagePart> /*parts*/) const {
    int cell = 0;
    for (const PixelRect& page : LayoutPages(description, sheet, PageFit::Pages)) {
        const int number = GetPageNumber(description, cell++);
        DrawWatermarkUnder(dc, page, sheet, number, PageRotation::HeadTop);
        DrawWatermarkOver(dc, page, sheet, number, PageRotation::HeadTop);
    }
}

// Without the Content part nothing is drawn. Borders, numbers and watermarks are left out even
// when `parts` asks for them.
void PCPvMixedPaperDrawingSet::DrawPages(DriverContext& /*context*/, HDC dc, const PixelRect& sheet,
                                         Flags<PagePart> parts) const {
    if (!parts.Has(PagePart::Content)) return;
    for (const PixelRect& page : LayoutPages(description, sheet, PageFit::Pages)) {
        DrawTextPage(dc, page, description.pageRotation, description.colour, GetLineSpacing());
    }
}

}  // namespace vms
