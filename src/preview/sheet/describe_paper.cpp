/*
 * Translates the job's settings into a PaperDescription, a plain record of what the drawn sheet
 * shows. DescribePaper sets the sheet, scale, colour and border, then adds the watermark, the page
 * layout and the finishing in turn. The small mapping functions turn stored choices into edges,
 * marks and grids, and those that take `upright` must be told how the sheet lies after its layout
 * has turned it. The font functions at the end prepare the watermark's font, with or without a
 * look at the installed fonts.
 */
#include "preview/sheet/describe_paper.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/orientation.h"
#include "context/user_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// In tenths of a millimetre. The watermark's scale is measured against it: output 2970 long gives
// 100 percent, and 4200 gives 141.
constexpr int kA4Length = 2970;

// A staple location with its mark on an upright sheet and on one turned a quarter clockwise, where
// the top becomes the right side.
struct StaplePlace {
    StapleLocation location;
    StapleMark upright;
    StapleMark turned;
};
constexpr StaplePlace kStaplePlaces[] = {
    {StapleLocation::TopLeft, StapleMark::TopLeft, StapleMark::TopRight},
    {StapleLocation::TopCenter, StapleMark::Top, StapleMark::Right},
    {StapleLocation::TopRight, StapleMark::TopRight, StapleMark::BottomRight},
    {StapleLocation::MiddleLeft, StapleMark::Left, StapleMark::Top},
    {StapleLocation::MiddleRight, StapleMark::Right, StapleMark::Bottom},
    {StapleLocation::BottomLeft, StapleMark::BottomLeft, StapleMark::TopLeft},
    {StapleLocation::BottomCenter, StapleMark::Bottom, StapleMark::Left},
    {StapleLocation::BottomRight, StapleMark::BottomRight, StapleMark::BottomLeft},
};

// 100 when the sizes give no usable ratio.
int PercentOf(std::int64_t length, int reference) {
    // The division rounds down, so a very small ratio becomes 0 and is replaced by 100 just as an
    // unusable one is. Large ratios stop at 65535.
    const std::int64_t percent = reference > 0 ? length * 100 / reference : 0;
    return percent > 0 ? static_cast<int>(std::min<std::int64_t>(percent, UINT16_MAX)) : 100;
}

BorderKind BorderKindOf(Edging edging) {
    const bool drawn = edging >= Edging::SolidLine && edging <= Edging::Corner;
    // The kind is the distance from Edging::None, so both enumerations must list the drawn borders
    // in the same order. Values outside the range draw no border.
    return drawn ? static_cast<BorderKind>(ToRaw(edging) - ToRaw(Edging::None)) : BorderKind::None;
}

PosterTiles PosterTilesOf(PosterSize size) {
    switch (size) {
        case PosterSize::TwoByTwo: return PosterTiles::TwoByTwo;
        case PosterSize::ThreeByThree: return PosterTiles::ThreeByThree;
        case PosterSize::FourByFour: return PosterTiles::FourByFour;
    }
    return PosterTiles::None;
}

WatermarkDrawRecord DescribeWatermark(const WatermarkBlock& watermark, int paperLength) {
    // The text is cut to one character less than its field holds, which leaves room for a
    // terminator.
    WatermarkDrawRecord record = {
        .text = std::wstring(FieldText(watermark.text).substr(0, std::size(watermark.text) - 1)),
        .x = watermark.offset.x,
        .y = watermark.offset.y,
        .overprint = watermark.flags.Has(WatermarkFlag::Overprint),
        .firstPageOnly = watermark.flags.Has(WatermarkFlag::FirstPageOnly),
        .colour = watermark.colour,
        .font = MakeRotatedLogFont(watermark.font, watermark.angle),
        .paperScale = PercentOf(paperLength, kA4Length),
    };
    // The rising diagonal wins if both flags are set. With neither, the record keeps its initial
    // mode and the angle is carried by the font alone.
    if (watermark.flags.Has(WatermarkFlag::RisingDiagonal)) {
        record.angleMode = WatermarkAngleMode::RisingDiagonal;
    } else if (watermark.flags.Has(WatermarkFlag::FallingDiagonal)) {
        record.angleMode = WatermarkAngleMode::FallingDiagonal;
    }
    // The circular flag has no effect unless the watermark is framed.
    if (watermark.flags.Has(WatermarkFlag::Framed)) {
        record.frame = watermark.flags.Has(WatermarkFlag::CircularFrame) ? WatermarkFrame::Circle : WatermarkFrame::Box;
    }
    return record;
}

void DescribePageLayout(const FullDevmode& settings, PaperDescription& description) {
    const LayoutBlock& layout = settings.layout;
    // The grid follows the orientation of the pages, not that of the sheet, which the layout may
    // have turned.
    const PageGrid grid = PageGridOf(layout.nupPages, settings.pub.dmOrientation == DMORIENT_PORTRAIT);
    switch (settings.job.pageLayout) {
        case PageLayout::Nup:
            description.pagesPerSheet = grid;
            description.pageOrder = CellOrderOf(layout.pageOrder);
            break;
        case PageLayout::Booklet:
            description.saddleStaple = layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
            description.pageOrder = CellOrderOf(layout.pageOrder);
            if (layout.bookletFlags.Has(BookletFlag::TurnBinding)) {
                description.booklet = BookletKind::Grids;
                // Any binding other than left or top shows the second half.
                description.secondHalf = layout.bookletBinding != BookletBinding::LeftTop;
                description.pagesPerSheet = grid;
            } else {
                // Here the picture's own proportions decide, so the sheet must already be in the
                // description. A square sheet counts as stacked.
                const bool wide = description.sheet.width > description.sheet.height;
                description.booklet = wide ? BookletKind::SideBySide : BookletKind::Stacked;
            }
            break;
        case PageLayout::Poster: description.poster = PosterTilesOf(layout.posterSize); break;
        case PageLayout::Catalog: description.colourSample = true; break;
        default: break;
    }
}

void DescribeFinishing(const FullDevmode& settings, PaperDescription& description) {
    const PageLayout layout = settings.job.pageLayout;
    const bool upright = IsSheetUpright(settings);
    // Booklets and posters get no binding band.
    if (layout != PageLayout::Booklet && layout != PageLayout::Poster) {
        description.bindingEdge = BindingEdgeOf(settings.layout.bindingLocation, upright);
        description.bindingWidth = kBindingBandWidth;
    }
    if (settings.job.printFlags.Has(PrintFlag::TwoSided) && layout != PageLayout::Booklet) {
        // Depends on the binding edge set just above, so the two steps must keep their order. A
        // sheet bound at the left turns its right edge.
        description.turnEdge = OppositeEdge(description.bindingEdge);
        description.turnSize = kTurnedStripDepth;
        description.turnBackPages = true;
    }
    const FinisherBlock& finisher = settings.finisher;
    if (finisher.flags.Has(FinisherFlag::Staple)) {
        // A booklet turns its sheet, but not the corners by which its staple is named.
        description.staple = StapleMarkOf(finisher.staplePosition, layout == PageLayout::Booklet ? !upright : upright);
    }
    if (finisher.flags.Has(FinisherFlag::Punch)) {
        // Holes follow the finisher's own location, so they can lie on another edge than the
        // layout's binding.
        description.punchEdge = SameEdge(BindingEdgeOf(finisher.punchLocation, upright));
    }
}

}  // namespace

// The orientation of the sheet, which can differ from that of its pages when the layout places
// several on it.
std::int16_t GetEffectiveOrientation(const FullDevmode& settings) {
    return ToggleOrientationByMode(settings.job.pageLayout, settings.layout.nupPages, settings.pub.dmOrientation);
}

bool IsSheetUpright(const FullDevmode& settings) {
    return GetEffectiveOrientation(settings) == DMORIENT_PORTRAIT;
}

// Turning the sheet moves each edge a quarter clockwise: a binding at the left of an upright sheet
// lies at the top of a turned one. This must agree with kStaplePlaces, or staples and binding
// would be drawn on different sides.
BindingEdge BindingEdgeOf(BindingLocation location, bool upright) {
    switch (location) {
        case BindingLocation::LongLeftTop: return upright ? BindingEdge::Left : BindingEdge::Top;
        case BindingLocation::LongRightBottom: return upright ? BindingEdge::Right : BindingEdge::Bottom;
        case BindingLocation::ShortTopRight: return upright ? BindingEdge::Top : BindingEdge::Right;
        case BindingLocation::ShortBottomLeft: return upright ? BindingEdge::Bottom : BindingEdge::Left;
        default: return BindingEdge::None;
    }
}

StapleMark StapleMarkOf(StapleLocation location, bool upright) {
    for (const StaplePlace& place : kStaplePlaces) {
        if (place.location == location) return upright ? place.upright : place.turned;
    }
    // A location that the table lacks shows no staple.
    return StapleMark::None;
}

// `portrait` refers to the pages. DescribeSpecialSheet, which knows only the sheet, therefore
// passes true for one that is wider than high. Square grids are the same either way.
PageGrid PageGridOf(NupPages pages, bool portrait) {
    switch (pages) {
        case NupPages::Two: return portrait ? PageGrid::TwoByOne : PageGrid::OneByTwo;
        case NupPages::Four: return PageGrid::TwoByTwo;
        case NupPages::Six: return portrait ? PageGrid::ThreeByTwo : PageGrid::TwoByThree;
        case NupPages::Eight: return portrait ? PageGrid::FourByTwo : PageGrid::TwoByFour;
        case NupPages::Nine: return PageGrid::ThreeByThree;
        case NupPages::Sixteen: return PageGrid::FourByFour;
        default: return PageGrid::Single;
    }
}

CellOrder CellOrderOf(PageOrder order) {
    switch (order) {
        case PageOrder::RightToLeft: return CellOrder::FirstRight;
        case PageOrder::TopToBottom: return CellOrder::FirstTop;
        case PageOrder::BottomToTop: return CellOrder::FirstBottom;
        case PageOrder::AcrossFromLeft: return CellOrder::RowsFromLeft;
        case PageOrder::AcrossFromRight: return CellOrder::RowsFromRight;
        case PageOrder::DownFromLeft: return CellOrder::ColumnsFromLeft;
        case PageOrder::DownFromRight: return CellOrder::ColumnsFromRight;
        default: return CellOrder::FirstLeft;
    }
}

// Automatic mode counts as colour, since the outcome is not known beforehand; modes not named here
// are shown without colour.
bool IsShownInColour(ColourMode mode) {
    return mode == ColourMode::Colour || mode == ColourMode::Auto;
}

// The scales compare the output paper with the page, separately for each direction: a page 2100
// wide on paper 2970 wide gives 141. They are independent of the job's own scaling percentage,
// which is copied beside them.
PaperDescription DescribePaper(const FullDevmode& settings, const RECT& sheet) {
    const PaperExtent page = settings.job.pageSize.extent;
    const PaperExtent output = settings.job.outputSize.extent;
    PaperDescription description = {
        .sheet = PixelRect::FromCorners(sheet),
        .scaleX = PercentOf(output.width, page.width),
        .scaleY = PercentOf(output.length, page.length),
        .scalingPercent = settings.layout.scalePercent,
        .colour = IsShownInColour(settings.job.colourMode),
        .border = BorderKindOf(settings.layout.edging),
    };
    if (settings.watermark.flags.Has(WatermarkFlag::On)) {
        description.watermark = DescribeWatermark(settings.watermark, output.length);
    }
    // Reads the sheet rectangle from the description, which is why that is filled in first.
    DescribePageLayout(settings, description);
    DescribeFinishing(settings, description);
    return description;
}

LOGFONTW MakeRotatedLogFont(const FontRecord& font, int angle) {
    // Angles are in tenths of a degree, as LOGFONT expects. They are cut to whole degrees and
    // brought into 0 to 359, and adding 360 is needed because the remainder of a negative number
    // is negative: -450 becomes 3150, and 3655 becomes 50.
    const int escapement = (angle / 10 % 360 + 360) % 360 * 10;
    LOGFONTW logFont = {.lfHeight = font.size,
                        .lfEscapement = escapement,
                        .lfOrientation = escapement,
                        .lfWeight = font.weight,
                        .lfItalic = font.italic,
                        .lfCharSet = DEFAULT_CHARSET,
                        .lfOutPrecision = OUT_STRING_PRECIS};
    CopyText(logFont.lfFaceName, FieldText(font.face));
    return logFont;
}

// Looks for the requested face first, then the face in the driver's default settings, then the
// list's fallback. The default settings are fetched only when the first search fails.
LOGFONTW ChooseWatermarkFont(DriverContext& context, const FontRecord& font, int angle) {
    UserData* user = context.GetUserData();
    // Without user data there is no font list to search, so the requested face is used as it is.
    if (!user) return MakeRotatedLogFont(font, angle);
    CmFontList& fonts = user->GetUtility().fonts;

    const LOGFONTW* installed = fonts.FindByName(FieldText(font.face));
    if (const FullDevmode* defaults = installed ? nullptr : context.GetDevmode(DevmodeKind::DriverDefault)) {
        installed = fonts.FindByName(FieldText(defaults->watermark.font.face));
    }
    if (!installed) installed = fonts.GetFallback();

    // Size, weight, slant and angle stay as requested. An installed font replaces only the face
    // and the properties that belong to it, and if even the fallback is missing the requested face
    // remains.
    LOGFONTW logFont = MakeRotatedLogFont(font, angle);
    if (installed) {
        logFont.lfCharSet = installed->lfCharSet;
        logFont.lfQuality = installed->lfQuality;
        logFont.lfPitchAndFamily = installed->lfPitchAndFamily;
        CopyText(logFont.lfFaceName, FieldText(installed->lfFaceName));
    }
    return logFont;
}

}  // namespace vms
