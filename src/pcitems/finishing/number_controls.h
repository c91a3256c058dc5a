// What the rows of similar numbers share.
#pragma once

#include "pcitems/pub_digit.h"
#include "resources/finishing/ids.h"

namespace vms {

/// The four controls that show one number.
struct NumberControls {
    int edit;
    int label;
    int spin;
    int range;
};

/// Other programs count hundredths of a millimetre where the DEVMODE has tenths.
inline constexpr int kSdkUnitsPerTenthMm = 10;

/// A length in tenths of a millimetre, which may be shown in hundredths of an inch.
constexpr PubDigitLook FineLengthLook(const NumberControls& controls, bool (*showsInches)(const CmSv&),
                                      Range inchRange = {}) {
    return {
        .spin = controls.spin,
        .rangeLabel = controls.range,
        .isSigned = true,
        .unit = {.decimals = 1,
                 .maxDigits = 5,
                 .rangeFormat = IDS_RANGE_SIGNED_TENTHS_MM,
                 .unsignedRangeFormat = IDS_RANGE_TENTHS_MM},
        .showsInches = showsInches,
        .inches = {.decimals = 2,
                   .maxDigits = 5,
                   .rangeFormat = IDS_RANGE_SIGNED_HUNDREDTHS_INCH,
                   .unsignedRangeFormat = IDS_RANGE_HUNDREDTHS_INCH},
        .inchRange = inchRange,
    };
}

}  // namespace vms

/// From the name of the edit control, after which the others are named.
#define NUMBER_CONTROLS(edit) (::vms::NumberControls{edit, edit##_LABEL, edit##_SPIN, edit##_RANGE})
