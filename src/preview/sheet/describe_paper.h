// From the settings of a job to the picture of its sheet.
#pragma once

#include <cstdint>

#include "preview/drawing/paper_description.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/setting_values.h"

namespace vms {

class DriverContext;
struct FontRecord;
struct FullDevmode;

/// DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE: how the sheet lies, which booklets and some grids turn.
std::int16_t GetEffectiveOrientation(const FullDevmode& settings);
bool IsSheetUpright(const FullDevmode& settings);

/// Where a side of the document is in the picture. A sheet that is not upright is turned clockwise.
BindingEdge BindingEdgeOf(BindingLocation location, bool upright);
StapleMark StapleMarkOf(StapleLocation location, bool upright);
/// For pages of that orientation. Single for an unknown count.
PageGrid PageGridOf(NupPages pages, bool portrait);
CellOrder CellOrderOf(PageOrder order);
/// Automatic colour is shown as colour.
bool IsShownInColour(ColourMode mode);

/// The watermark's font is as the DEVMODE names it; ChooseWatermarkFont knows better. A punched sheet has two holes.
PaperDescription DescribePaper(const FullDevmode& settings, const RECT& sheet);

/// The angle is in tenths of a degree.
LOGFONTW MakeRotatedLogFont(const FontRecord& font, int angle);
/// With an installed face: the one asked for, else that of the driver's default watermark, else any.
LOGFONTW ChooseWatermarkFont(DriverContext& context, const FontRecord& font, int angle);

}  // namespace vms
