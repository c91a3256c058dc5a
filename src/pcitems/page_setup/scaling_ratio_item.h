// The scaling ratio, and the ratio that would fit the page onto the output paper.
#pragma once

#include <optional>

#include "items/rows.h"

namespace vms {

struct FitRatio {
    int percent = 0;
    bool possible = false;  ///< within the limits; a poster may be so although `percent`, that of one sheet, is not
};

/// Nothing when the page has no extent.
std::optional<FitRatio> ComputeFitRatio(const FullDevmode& settings, const DeviceDescription& description,
                                        SpoolMode spoolMode, Range limits);

/// Gives CmSvDGT_ScalingRatio the percentages that the printer can scale by, and an action that answers the fit ratio
/// and succeeds when the printer can do that.
void LimitScalingRatio(DigitItem& row, Range limits);

/// 25 to 200 percent.
extern const VariantOf<DigitItem> PCSvDGT_ScalingRatio;

}  // namespace vms
