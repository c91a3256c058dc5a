/*
 * Computes the hot spots that lie on a sheet: the page, its centre fold, its margin and the strips
 * for binding and staples. The functions take the settings, the paper's rectangle and the item
 * states, and return spots in unzoomed coordinates without keeping anything. Binding and staples
 * go through two tables, one for upright and one for turned sheets, which link an edge of the
 * document to its place in the picture. The order of the returned spots matters, because the
 * earlier one wins where they overlap.
 */
#include "preview/control/sheet_hot_spots.h"

#include <algorithm>
#include <array>

#include "context/orientation.h"
#include "preview/sheet/describe_paper.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// On a screen of 96 dots per inch.
constexpr int kStripDepth = 9;
// The band across a turned sheet is 9 deep, so it reaches from 5 above the middle to 4 below it.
constexpr int kFoldBandAbove = 5;

// The eight places around a sheet. As choices of SdkId::StaplePosition they count from 1 and are those of the picture;
// in a click they count from 0 and are those of the document.
enum Place { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

// Indexed by Place, so both must keep the same order.
constexpr StapleLocation kStapleLocations[] = {
    StapleLocation::TopLeft,     StapleLocation::TopCenter,  StapleLocation::TopRight,     StapleLocation::MiddleLeft,
    StapleLocation::MiddleRight, StapleLocation::BottomLeft, StapleLocation::BottomCenter, StapleLocation::BottomRight,
};

// One staple of an edge. The place in the picture is used to ask whether it can be chosen, and the
// place on the document is what a click reports. The two differ when the sheet is turned.
struct StapleSpot {
    Place inPicture;
    Place onDocument;
    UINT cursor;
};

constexpr auto kLongLeft = BindingLocation::LongLeftTop;
constexpr auto kLongRight = BindingLocation::LongRightBottom;
constexpr auto kShortTop = BindingLocation::ShortTopRight;
constexpr auto kShortBottom = BindingLocation::ShortBottomLeft;

// What belongs to one binding location. Its own strip stands first in the precedence, so it keeps
// both of its corners.
struct BoundEdge {
    UINT cursor;
    std::array<StapleSpot, 3> staples;          // from the top or the left
    std::array<BindingLocation, 4> precedence;  // of the binding strips, where they meet in the corners
};

// By BindingLocation.
constexpr BoundEdge kUprightEdges[] = {
    {IDCUR_BIND_TALL_LEFT,
     {{{TopLeft, TopLeft, IDCUR_STAPLE_TALL_LEFT_START},
       {Left, Left, IDCUR_STAPLE_TALL_LEFT_MIDDLE},
       {BottomLeft, BottomLeft, IDCUR_STAPLE_TALL_LEFT_END}}},
     {kLongLeft, kShortTop, kShortBottom, kLongRight}},
    {IDCUR_BIND_TALL_RIGHT,
     {{{TopRight, TopRight, IDCUR_STAPLE_TALL_RIGHT_START},
       {Right, Right, IDCUR_STAPLE_TALL_RIGHT_MIDDLE},
       {BottomRight, BottomRight, IDCUR_STAPLE_TALL_RIGHT_END}}},
     {kLongRight, kShortTop, kShortBottom, kLongLeft}},
    {IDCUR_BIND_TALL_TOP,
     {{{TopLeft, TopLeft, IDCUR_STAPLE_TALL_TOP_START},
       {Top, Top, IDCUR_STAPLE_TALL_TOP_MIDDLE},
       {TopRight, TopRight, IDCUR_STAPLE_TALL_TOP_END}}},
     {kShortTop, kLongLeft, kLongRight, kShortBottom}},
    {IDCUR_BIND_TALL_BOTTOM,
     {{{BottomLeft, BottomLeft, IDCUR_STAPLE_TALL_BOTTOM_START},
       {Bottom, Bottom, IDCUR_STAPLE_TALL_BOTTOM_MIDDLE},
       {BottomRight, BottomRight, IDCUR_STAPLE_TALL_BOTTOM_END}}},
     {kShortBottom, kShortTop, kLongLeft, kLongRight}},
};
// Here the document lies a quarter turn clockwise in the picture: its left edge is at the top, so
// its bottom left corner appears at the top left.
constexpr BoundEdge kTurnedEdges[] = {
    {IDCUR_BIND_WIDE_TOP,
     {{{TopLeft, BottomLeft, IDCUR_STAPLE_WIDE_TOP_START},
       {Top, Left, IDCUR_STAPLE_WIDE_TOP_MIDDLE},
       {TopRight, TopLeft, IDCUR_STAPLE_WIDE_TOP_END}}},
     {kLongLeft, kShortBottom, kShortTop, kLongRight}},
    {IDCUR_BIND_WIDE_BOTTOM,
     {{{BottomLeft, BottomRight, IDCUR_STAPLE_WIDE_BOTTOM_START},
       {Bottom, Right, IDCUR_STAPLE_WIDE_BOTTOM_MIDDLE},
       {BottomRight, TopRight, IDCUR_STAPLE_WIDE_BOTTOM_END}}},
     {kLongRight, kLongLeft, kShortBottom, kShortTop}},
    {IDCUR_BIND_WIDE_RIGHT,
     {{{TopRight, TopLeft, IDCUR_STAPLE_WIDE_RIGHT_START},
       {Right, Top, IDCUR_STAPLE_WIDE_RIGHT_MIDDLE},
       {BottomRight, TopRight, IDCUR_STAPLE_WIDE_RIGHT_END}}},
     {kShortTop, kLongLeft, kLongRight, kShortBottom}},
    {IDCUR_BIND_WIDE_LEFT,
     {{{TopLeft, BottomLeft, IDCUR_STAPLE_WIDE_LEFT_START},
       {Left, Bottom, IDCUR_STAPLE_WIDE_LEFT_MIDDLE},
       {BottomLeft, BottomRight, IDCUR_STAPLE_WIDE_LEFT_END}}},
     {kShortBottom, kLongLeft, kLongRight, kShortTop}},
};

const BoundEdge* FindBoundEdge(BindingLocation location, bool upright) {
    // Only the four locations up to this one have a row. They index the tables directly, so their
    // values must run from 0 to 3 in the order of the rows.
    if (location > kShortBottom) return nullptr;
    return &(upright ? kUprightEdges : kTurnedEdges)[ToRaw(location)];
}

bool IsSelectable(const StapleSpot& staple, const ItemStates& states) {
    // Places count from 0 and choices from 1: TopRight is place 2 and choice 3.
    return states.IsChoiceSelectable(SdkId::StaplePosition, staple.inPicture + 1);
}

bool IsVertical(BindingEdge edge) {
    return edge == BindingEdge::Left || edge == BindingEdge::Right;
}

// A band of the given depth along one edge, over its full length. On paper from 0 to 100, a depth
// of 9 on the right gives 91 to 100.
RECT WholeStrip(RECT paper, BindingEdge edge, int depth) {
    if (edge == BindingEdge::Left) paper.right = paper.left + depth;
    if (edge == BindingEdge::Right) paper.left = paper.right - depth;
    if (edge == BindingEdge::Top) paper.bottom = paper.top + depth;
    if (edge == BindingEdge::Bottom) paper.top = paper.bottom - depth;
    return paper;
}

// Without the outline of the edge itself, and of the edge where it starts.
RECT InnerStrip(const RECT& paper, BindingEdge edge, int depth) {
    RECT strip = WholeStrip(paper, edge, depth);
    // For paper from 10, 10 to 110, 150 and a depth of 9, the left strip becomes 11, 11 to 19, 150
    // and the right one 101, 11 to 109, 150.
    if (edge == BindingEdge::Right) --strip.right;
    if (edge == BindingEdge::Bottom) --strip.bottom;
    if (edge != BindingEdge::Right) ++strip.left;
    if (edge != BindingEdge::Bottom) ++strip.top;
    return strip;
}

int EdgeLength(const RECT& paper, BindingEdge edge) {
    return IsVertical(edge) ? paper.bottom - paper.top : paper.right - paper.left;
}

// The part of a strip between two distances from the paper's top or left.
RECT Segment(RECT strip, const RECT& paper, BindingEdge edge, int begin, int end) {
    // The maximum keeps the start that InnerStrip has moved in: with the paper at 10 and the strip
    // at 11, a segment that begins at 0 still starts at 11.
    if (IsVertical(edge)) return {strip.left, std::max(strip.top, paper.top + begin), strip.right, paper.top + end};
    return {std::max(strip.left, paper.left + begin), strip.top, paper.left + end, strip.bottom};
}

UINT LayoutCursor(LayoutChoice next, bool upright) {
    switch (next) {
        // Two pages lie on a sheet turned the other way, so the shape of the cursor is the
        // opposite of the present sheet. One and four pages keep its shape.
        case LayoutChoice::TwoPages: return upright ? IDCUR_2_UP_WIDE : IDCUR_2_UP_TALL;
        case LayoutChoice::FourPages: return upright ? IDCUR_4_UP_TALL : IDCUR_4_UP_WIDE;
        default: return upright ? IDCUR_1_UP_TALL : IDCUR_1_UP_WIDE;
    }
}

}  // namespace

PreviewHotSpot MakePageHotSpot(const FullDevmode& settings, const RECT& paper, LayoutChoice next,
                               const ItemStates& states) {
    const bool selectable = states.IsChoiceSelectable(SdkId::PageLayout, next);
    // A layout that cannot be chosen still gives a spot over the page, but with the arrow as its
    // cursor.
    return PreviewHotSpot::Area(paper, selectable ? LayoutCursor(next, IsSheetUpright(settings)) : 0, AreaKind::Page);
}

PreviewHotSpot MakeCenterFoldHotSpot(const FullDevmode& settings, const RECT& paper, DisplayScale scale) {
    const int depth = scale(kStripDepth);
    const LayoutBlock& layout = settings.layout;
    const bool on = layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    // The orientation after the booklet and page count are taken into account decides whether the
    // fold runs down or across.
    if (ToggleOrientationByFlag(layout.nupPages, layout.bookletFlags, settings.pub.dmOrientation) ==
        DMORIENT_PORTRAIT) {
        // The band ends at the middle: on paper 200 wide with a depth of 9 it covers 91 to 100.
        const int left = paper.left + (paper.right - paper.left) / 2 - depth;
        return PreviewHotSpot::Area({left, paper.top, left + depth, paper.bottom},
                                    on ? IDCUR_FOLD_UPRIGHT_REMOVE : IDCUR_FOLD_UPRIGHT_ADD, AreaKind::CenterFold);
    }
    const int top = paper.top + (paper.bottom - paper.top) / 2 - scale(kFoldBandAbove);
    return PreviewHotSpot::Area({paper.left, top, paper.right, top + depth},
                                on ? IDCUR_FOLD_ACROSS_REMOVE : IDCUR_FOLD_ACROSS_ADD, AreaKind::CenterFold);
}

HotSpots MakeMarginHotSpots(const RECT& paper, bool stampEnabled, bool pageOptionsEnabled, DisplayScale scale) {
    const auto make = [](const RECT& area, bool enabled, UINT cursor, AreaKind kind) {
        // A disabled area keeps its spot, without flags or a cursor. Otherwise a click on a
        // disabled page would fall through to the margin, whose spot covers the whole paper.
        return enabled ? PreviewHotSpot::Area(area, cursor, kind) : PreviewHotSpot{.hit = area, .frame = area};
    };
    return {make(PixelRect::FromCorners(paper).InsetBy(scale(kStripDepth)).Corners(), stampEnabled, IDCUR_WATERMARK,
                 AreaKind::Page),
            make(paper, pageOptionsEnabled, IDCUR_PAGE_OPTIONS, AreaKind::Margin)};
}

HotSpots MakeBindingStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                           DisplayScale scale) {
    if (!states.IsEnabled(SdkId::BindingLocation)) return {};
    HotSpots strips;
    // In the corners the strips of the long edges win, because they are added first.
    for (const BindingLocation location : {kLongLeft, kLongRight, kShortTop, kShortBottom}) {
        if (!states.IsChoiceSelectable(SdkId::BindingLocation, location)) continue;
        const RECT strip = InnerStrip(paper, BindingEdgeOf(location, IsSheetUpright(settings)), scale(kStripDepth));
        // The location itself is the sub-kind in this view, so the spot is not made with Area,
        // which would put an AreaKind there.
        strips.push_back({HotSpotFlag::Area, strip, strip, IDCUR_BINDING, ToRaw(location)});
    }
    return strips;
}

HotSpots MakeStapleStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                          DisplayScale scale) {
    const bool upright = IsSheetUpright(settings);
    const BoundEdge* bound = FindBoundEdge(settings.layout.bindingLocation, upright);
    // Without one of the four binding locations there is no edge to staple along.
    if (!bound || !CanStaple(states)) return {};

    const BindingEdge edge = BindingEdgeOf(settings.layout.bindingLocation, upright);
    const int length = EdgeLength(paper, edge);
    const int count = static_cast<int>(bound->staples.size());
    // Equal parts, the last of which reaches the end.
    const auto boundary = [&](int i) { return i == count ? length : i * (length / count); };
    HotSpots strips;
    for (int i = 0; i < count; ++i) {
        const StapleSpot& staple = bound->staples[i];
        // A staple that cannot be chosen leaves a gap; the others keep their thirds of the edge.
        if (!IsSelectable(staple, states)) continue;
        // An edge of 101 is divided at 33 and 66, and the last part runs from 66 to 101.
        const RECT strip =
            Segment(InnerStrip(paper, edge, scale(kStripDepth)), paper, edge, boundary(i), boundary(i + 1));
        strips.push_back(
            {HotSpotFlag::Area, strip, strip, IDCUR_STAPLER, static_cast<std::uint16_t>(staple.onDocument)});
    }
    return strips;
}

// Puts staple and binding strips over the same edges, with the staples first so that they win. The
// kind of a strip is in the sub-kind and its place or location in the code, since this view mixes
// several kinds.
HotSpots MakeFinishingStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                             DisplayScale scale) {
    const int depth = scale(kStripDepth);
    const bool upright = IsSheetUpright(settings);
    const BoundEdge* bound = FindBoundEdge(settings.layout.bindingLocation, upright);
    if (!bound) return {};

    std::vector<StapleSpot> staples;
    // The staples are filtered before the edge is divided, so those that remain share its whole
    // length, unlike in MakeStapleStrips. With two left, an edge of 101 is divided at 50.
    if (CanStaple(states)) {
        std::ranges::copy_if(bound->staples, std::back_inserter(staples),
                             [&](const StapleSpot& staple) { return IsSelectable(staple, states); });
    }
    const BindingEdge edge = BindingEdgeOf(settings.layout.bindingLocation, upright);
    const int length = EdgeLength(paper, edge);
    const int count = static_cast<int>(staples.size());
    HotSpots strips;
    for (int i = 0; i < count; ++i) {
        // The setting holds a place on the document, so it is compared with onDocument and not
        // with the place in the picture.
        const bool present = settings.finisher.flags.Has(FinisherFlag::Staple) &&
                             settings.finisher.staplePosition == kStapleLocations[staples[i].onDocument];
        // Multiplying before dividing makes the last part end exactly at the length. With no
        // staples the loop does not run, so the count is not 0 here.
        const RECT strip =
            Segment(WholeStrip(paper, edge, depth), paper, edge, i * length / count, (i + 1) * length / count);
        // Over the staple that is already set, the cursor is the one for plain binding at this
        // edge.
        strips.push_back(PreviewHotSpot::Area(strip, present ? bound->cursor : staples[i].cursor, AreaKind::StapleStrip,
                                              staples[i].onDocument));
    }

    // The bound edge keeps its strip here, so it can still be reached where no staple strip covers
    // it.
    for (const BindingLocation location : bound->precedence) {
        if (!states.IsChoiceSelectable(SdkId::BindingLocation, location)) continue;
        strips.push_back(PreviewHotSpot::Area(WholeStrip(paper, BindingEdgeOf(location, upright), depth),
                                              FindBoundEdge(location, upright)->cursor, AreaKind::BindingStrip,
                                              ToRaw(location)));
    }
    return strips;
}

}  // namespace vms
