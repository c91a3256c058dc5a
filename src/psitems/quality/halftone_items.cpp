/*
 * Describes the combo box for the black-and-white halftone, the two number fields for the screen
 * of a custom one, and the buttons of their dialog. Each row is constant data: it ties a keyword
 * and a control to a place in the DEVMODE. The halftone lives in model.colour, whereas frequency
 * and angle live in model.ps. The numbers are stored as whole tenths, and TenthsDigit is the
 * control class made for them.
 */
#include "psitems/quality/halftone_items.h"

#include "psitems/controls/tenths_digit.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/postscript/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

using enum MonoHalftone;

// Names the fields one by one, so a row can give its images without also filling the fields in
// between, which keep their defaults.
constexpr Choice Sample(std::string_view keyword, MonoHalftone value, unsigned text, ChoiceImages images) {
    return {.keyword = keyword, .value = value, .text = text, .images = images};
}

// The images are picture, mask, greyed picture and greyed mask, in that order. The seven patterns
// share one mask for the normal picture, and the other samples except the printer default share
// another. The custom row gives no greyed pair.
constexpr Choice kMonoHalftones[] = {
    Sample("PRINTERDEFAULT", PrinterDefault, IDS_PRINTER_DEFAULT,
           {IDB_SAMPLE_PRINTER_DEFAULT, IDB_SAMPLE_PRINTER_DEFAULT_MASK, IDB_SAMPLE_PRINTER_DEFAULT_GREYED,
            IDB_SAMPLE_PRINTER_DEFAULT_GREYED_MASK}),
    Sample("RESO", MonoHalftone::Resolution, IDS_HALFTONE_RESOLUTION,
           {IDB_MONO_RESOLUTION, IDB_SAMPLE_MASK, IDB_HALFTONE_RESOLUTION_GREYED, IDB_HALFTONE_RESOLUTION_GREYED_MASK}),
    Sample("HIGHRESO", HighResolution, IDS_HALFTONE_HIGH_RESOLUTION,
           {IDB_MONO_HIGH_RESOLUTION, IDB_SAMPLE_MASK, IDB_HALFTONE_HIGH_RESOLUTION_GREYED,
            IDB_HALFTONE_HIGH_RESOLUTION_GREYED_MASK}),
    Sample("GRADATION", Gradation, IDS_HALFTONE_GRADATION,
           {IDB_MONO_GRADATION, IDB_SAMPLE_MASK, IDB_HALFTONE_GRADATION_GREYED, IDB_HALFTONE_GRADATION_GREYED_MASK}),
    Sample("PATTERN1", Pattern1, IDS_PATTERN_1,
           {IDB_MONO_PATTERN_1, IDB_PATTERN_MASK, IDB_PATTERN_1_GREYED, IDB_PATTERN_1_GREYED_MASK}),
    Sample("PATTERN2", Pattern2, IDS_PATTERN_2,
           {IDB_MONO_PATTERN_2, IDB_PATTERN_MASK, IDB_PATTERN_2_GREYED, IDB_PATTERN_2_GREYED_MASK}),
    Sample("PATTERN3", Pattern3, IDS_PATTERN_3,
           {IDB_MONO_PATTERN_3, IDB_PATTERN_MASK, IDB_PATTERN_3_GREYED, IDB_PATTERN_3_GREYED_MASK}),
    Sample("PATTERN4", Pattern4, IDS_PATTERN_4,
           {IDB_MONO_PATTERN_4, IDB_PATTERN_MASK, IDB_PATTERN_4_GREYED, IDB_PATTERN_4_GREYED_MASK}),
    Sample("PATTERN5", Pattern5, IDS_PATTERN_5,
           {IDB_MONO_PATTERN_5, IDB_PATTERN_MASK, IDB_PATTERN_5_GREYED, IDB_PATTERN_5_GREYED_MASK}),
    Sample("PATTERN6", Pattern6, IDS_PATTERN_6,
           {IDB_MONO_PATTERN_6, IDB_PATTERN_MASK, IDB_PATTERN_6_GREYED, IDB_PATTERN_6_GREYED_MASK}),
    Sample("PATTERN7", Pattern7, IDS_PATTERN_7,
           {IDB_MONO_PATTERN_7, IDB_PATTERN_MASK, IDB_PATTERN_7_GREYED, IDB_PATTERN_7_GREYED_MASK}),
    Sample("CUSTOM", Custom, IDS_HALFTONE_CUSTOM, {IDB_MONO_CUSTOM, IDB_SAMPLE_MASK}),
};

}  // namespace

// The stored number is the MonoHalftone value of the chosen row, not its position, so rows can be
// reordered without changing saved settings.
constexpr ComboItem PDLSvCB_BwHalfToningObj{
    .key = "Devmode$BwHalfToningObj",
    .id = ItemId::BwHalftoningObj,
    .control = IDC_BW_HALFTONING,
    .related = {IDC_BW_HALFTONING_LABEL},
    .look = kHalftoneSampleLook,
    .storage = IN_DEVMODE(model.colour.monoHalftone),
    .choices = kMonoHalftones,
};

// The range of 400 to 1500 stands for 40.0 to 150.0 lines per inch, and 150.0 takes five
// characters with its point. The check of PostScriptPart repeats both limits as plain numbers, so
// change them together.
constexpr DigitItem PDLSvDGT_HalfToneFreq{
    .key = "Quality$HalfToneFreq",
    .id = ItemId::HalftoneFreq,
    .control = IDC_HALFTONE_FREQ,
    .related = {IDC_HALFTONE_FREQ_GROUP, IDC_HALFTONE_FREQ_LABEL, IDC_HALFTONE_FREQ_RANGE},
    .look = {.spin = IDC_HALFTONE_FREQ_SPIN, .maxDigits = 5},
    .storage = IN_DEVMODE(model.ps.halftoneFrequency),
    .range = kHalftoneFrequencyRange,
    .make = Make<TenthsDigit>,
};

// Goes from 0 to 900, which is 0.0 to 90.0 degrees, hence four characters. Its limits too are
// repeated in the check of PostScriptPart.
constexpr DigitItem PDLSvDGT_HalfToneAngle{
    .key = "Quality$HalfToneAngle",
    .id = ItemId::HalftoneAngle,
    .control = IDC_HALFTONE_ANGLE,
    .related = {IDC_HALFTONE_ANGLE_GROUP, IDC_HALFTONE_ANGLE_LABEL, IDC_HALFTONE_ANGLE_RANGE},
    .look = {.spin = IDC_HALFTONE_ANGLE_SPIN, .maxDigits = 4},
    .storage = IN_DEVMODE(model.ps.halftoneAngle),
    .range = kHalftoneAngleRange,
    .make = Make<TenthsDigit>,
};

// IDC_DEFAULTS is also the control of the defaults buttons on other pages; the key and the item id
// tell them apart.
constexpr ButtonItem PDLSvPB_HTone_Default{"HTone$Default", ItemId::HalftoneDefault, IDC_DEFAULTS};
constexpr ButtonItem PDLSvPB_HTone_OK{"HTone$OK", ItemId::HalftoneOk, IDOK};
constexpr ButtonItem PDLSvPB_HTone_Cancel{"HTone$Cancel", ItemId::HalftoneCancel, IDCANCEL};

}  // namespace vms
