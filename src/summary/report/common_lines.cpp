/*
 * Turns stored setting values into what the report shows: resource ids for text colours, text
 * positions and staple corners, and finished strings for papers and bins. The colour and position
 * lookups need only the value, while the others take the writer to reach the job's settings, the
 * driver context's lists or the device description. A value without a match gives 0 or an empty
 * string.
 */
#include "summary/report/common_lines.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/orientation.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "presets/watermarks/text_colours.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/page_setup/ids.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The order is also the precedence: TextPositionName takes the first entry that is set.
constexpr TextPosition kPositionOrder[] = {TextPosition::UpperLeft,   TextPosition::UpperCentre,
                                           TextPosition::UpperRight,  TextPosition::LowerLeft,
                                           TextPosition::LowerCentre, TextPosition::LowerRight};
// Paired by index with kPositionOrder, whose size bounds the loop, so a position added there needs
// its word at the same index here.
constexpr UINT kPositionNames[] = {IDS_POSITION_UPPER_LEFT, IDS_POSITION_UPPER_CENTER, IDS_POSITION_UPPER_RIGHT,
                                   IDS_POSITION_LOWER_LEFT, IDS_POSITION_LOWER_CENTER, IDS_POSITION_LOWER_RIGHT};

// The finisher's corners as the sheet lies: the first word for a sheet in its own orientation, the second for one
// turned by the layout.
struct StapleCorner {
    StapleLocation code;
    UINT upright;
    UINT turned;
};
// Each turned word is the upright one moved a quarter turn clockwise: top left becomes upper
// right, bottom centre becomes left.
constexpr StapleCorner kStapleCorners[] = {
    {StapleLocation::TopLeft, IDS_STAPLE_UPPER_LEFT, IDS_STAPLE_UPPER_RIGHT},
    {StapleLocation::TopCenter, IDS_STAPLE_TOP, IDS_STAPLE_RIGHT},
    {StapleLocation::TopRight, IDS_STAPLE_UPPER_RIGHT, IDS_STAPLE_LOWER_RIGHT},
    {StapleLocation::MiddleLeft, IDS_STAPLE_LEFT, IDS_STAPLE_TOP},
    {StapleLocation::MiddleRight, IDS_STAPLE_RIGHT, IDS_STAPLE_BOTTOM},
    {StapleLocation::BottomLeft, IDS_STAPLE_LOWER_LEFT, IDS_STAPLE_UPPER_LEFT},
    {StapleLocation::BottomCenter, IDS_STAPLE_BOTTOM, IDS_STAPLE_LEFT},
    {StapleLocation::BottomRight, IDS_STAPLE_LOWER_RIGHT, IDS_STAPLE_LOWER_LEFT},
};

}  // namespace

UINT TextColourName(COLORREF colour) {
    const auto row = std::ranges::find(kTextColours, colour, &TextColourRow::colour);
    return row != std::end(kTextColours) ? row->name : 0;
}

// With UpperLeft and LowerRight both set, the result is the word for upper left.
UINT TextPositionName(Flags<TextPosition> position) {
    for (size_t i = 0; i < std::size(kPositionOrder); ++i) {
        if (position.Has(kPositionOrder[i])) return kPositionNames[i];
    }
    return 0;
}

UINT StaplePositionName(const SummaryWriter& writer, int code) {
    const FullDevmode& settings = writer.Settings();
    // The page layout and the pages per sheet can swap the orientation, so dmOrientation alone
    // does not decide which word fits. If TopLeft ends up as anything but portrait, it is called
    // upper right.
    const bool upright = ToggleOrientationByMode(settings.job.pageLayout, settings.layout.nupPages,
                                                 settings.pub.dmOrientation) == DMORIENT_PORTRAIT;
    for (const StapleCorner& corner : kStapleCorners) {
        // Compared as numbers, so a code outside the enumeration matches no row and falls through
        // to 0.
        if (static_cast<int>(corner.code) == code) return upright ? corner.upright : corner.turned;
    }
    return 0;
}

std::wstring PaperName(const SummaryWriter& writer, PaperId paper) {
    const auto papers = writer.Context().Core().GetPaperList();
    auto row = std::ranges::find(papers, paper, &PaperListRow::paperId);
    // An unlisted paper is shown under the default paper's name, which must itself be in the list.
    // Without a description there is no second search and the name stays empty.
    if (row == papers.end() && writer.Description()) {
        row = std::ranges::find(papers, writer.Description()->features.defaultPaper, &PaperListRow::paperId);
    }
    return row != papers.end() ? std::wstring(FieldText(row->displayName)) : std::wstring();
}

std::wstring BinName(const SummaryWriter& writer, BinId bin) {
    const auto bins = writer.Context().Core().GetBinList();
    const auto row = std::ranges::find(bins, bin, &BinListRow::binId);
    return row != bins.end() ? std::wstring(FieldText(row->name)) : std::wstring();
}

}  // namespace vms
