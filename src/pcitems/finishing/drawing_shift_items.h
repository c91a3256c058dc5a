// How far the image is moved on each side of the sheet, in whole millimetres.
#pragma once

#include "pcitems/finishing/number_controls.h"
#include "pcitems/pub_digit.h"
#include "resources/finishing/ids.h"

namespace vms {

/// The job has four of these, and so has each range of exception pages.
constexpr PubDigitItem DrawingShift(std::string_view key, ItemId id, const NumberControls& controls, int frame,
                                    Storage storage) {
    return {
        .key = key,
        .id = id,
        .control = controls.edit,
        .related = {controls.label, controls.range, frame},
        .look = {.spin = controls.spin,
                 .rangeLabel = controls.range,
                 .isSigned = true,
                 .unit = {.maxDigits = 3, .rangeFormat = IDS_RANGE_MM},
                 .showsInches = ResourcesUseInches,
                 .inches = {.decimals = 1, .maxDigits = 4, .rangeFormat = IDS_RANGE_SIGNED_TENTHS_INCH},
                 .inchRange = {-20, 20}},
        .storage = storage,
        .range = {-50, 50},
    };
}

extern const PubDigitItem PCSvDGT_FrontSide_Top;
extern const PubDigitItem PCSvDGT_FrontSide_Right;
extern const PubDigitItem PCSvDGT_BackSide_Top;
extern const PubDigitItem PCSvDGT_BackSide_Right;
extern const ButtonItem PCSvPB_ShiftOriginDetl_Default;

}  // namespace vms
