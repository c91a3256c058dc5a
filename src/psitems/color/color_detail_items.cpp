/*
 * Describes the colour detail settings and the buttons of the toner-density dialog as constant
 * rows. The settings are spread over several parts of the DEVMODE: model.ps, model.colour and the
 * flags of the job. Among the buttons only the adjustment dialog's Default has a store function,
 * which sets the toner densities back to neutral.
 */
#include "psitems/color/color_detail_items.h"

#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"

namespace vms {
namespace {

// Here the first keyword is DEFAULT. The table of the same name in black_items.cpp uses
// PRINTDEFAULT; both sit in unnamed namespaces and stay separate.
constexpr Choice kDefaultOffOn[] = {
    {"DEFAULT", DefaultOnOff::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DefaultOnOff::Off, IDS_OFF},
    {"ON", DefaultOnOff::On, IDS_ON},
};

constexpr Choice kSpotColorMatchings[] = {
    {"DEFAULT", DefaultOnOff::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DefaultOnOff::Off, IDS_OFF_2},
    {"ON", DefaultOnOff::On, IDS_ON_3},
};

// There is no entry for DefaultOnOff::Off, so a field holding that value matches none of these
// choices.
constexpr Choice kTonerAdjustments[] = {
    {"DEFAULT", DefaultOnOff::PrinterDefault, IDS_DENSITY_ADJUST_BY_PRINTER},
    {"ON", DefaultOnOff::On, IDS_DENSITY_ADJUST_ON},
};

bool ResetTonerDensities(CmSvOnOff& button, FullDevmode& devmode) {
    // Fills the whole array, so every density goes back to neutral together and none can be reset
    // alone.
    if (button.IsOn()) std::ranges::fill(devmode.model.quality.tonerDensity, kNeutralTonerDensity);
    return button.IsOn();
}

}  // namespace

constexpr ComboItem PDLSvCB_ColorCombine{
    .key = "Quality$ColorCombine",
    .id = ItemId::ColorCombine,
    .control = IDC_COLOR_COMBINE,
    .related = {IDC_COLOR_COMBINE_LABEL},
    .storage = IN_DEVMODE(model.ps.colourCombine),
    .choices = kDefaultOffOn,
};

constexpr ComboItem PDLSvCB_SpotColorMatching{
    .key = "Color$SpotColorMatching",
    .id = ItemId::SpotColorMatching,
    .control = IDC_SPOT_COLOR_MATCHING,
    .related = {IDC_SPOT_COLOR_MATCHING_LABEL},
    .storage = IN_DEVMODE(model.ps.spotColourMatching),
    .choices = kSpotColorMatchings,
};

constexpr ComboItem PDLSvCB_CompositeOverPrint{
    .key = "Color$CompositeOverPrint",
    .id = ItemId::CompositeOverprint,
    .control = IDC_COMPOSITE_OVERPRINT,
    .related = {IDC_COMPOSITE_OVERPRINT_LABEL},
    .storage = IN_DEVMODE(model.ps.compositeOverprint),
    .choices = kDefaultOffOn,
};

// Uses one flag of job.renderFlags, the field that also holds the VeluTone flags, so it must be
// stored as a bit and not as a whole value. A checked box means ManualColour.
constexpr CheckItem PDLSvCK_RGBColorAdjustment{
    .key = "Quality$ColorMode",
    .id = ItemId::RgbColorAdjustment,
    .control = IDC_RGB_COLOR_ADJUSTMENT,
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::ManualColour),
    .sdk = {.ids = {SdkIdOf(ItemId::RgbColorAdjustment)}},
};

constexpr ButtonItem PDLSvPB_RGBColorSetting{"Qual$ColorSetting", ItemId::RgbColorSettingButton, IDC_RGB_COLOR_SETTING};

// Stored as a plain 1 or 0 in a field of its own, unlike the flag-based boxes around it.
constexpr CheckItem PDLSvCK_DetectColor{
    .key = "PSColor$DetectColor",
    .id = ItemId::DetectColor,
    .control = IDC_DETECT_COLOR,
    .storage = IN_DEVMODE(model.colour.detectColour).OnOff(1, 0),
};

constexpr CheckItem PDLSvCK_PrintHighSpeed{
    .key = "Quality$PrintHighSpeed",
    .id = ItemId::PrintHighSpeed,
    .control = IDC_PRINT_HIGH_SPEED,
    .storage = IN_DEVMODE(model.ps.flags).Bits(PsFlag::HighSpeed),
};

// Holds only who adjusts the density. The densities themselves are in model.quality.tonerDensity,
// and ResetTonerDensities leaves this choice as it is.
constexpr ComboItem PDLSvCB_TonerDensityAdjustment{
    .key = "Color$TonerAdjustment",
    .id = ItemId::TonerAdjustment,
    .control = IDC_TONER_ADJUSTMENT,
    .related = {IDC_TONER_ADJUSTMENT_LABEL},
    .storage = IN_DEVMODE(model.ps.tonerDensityAdjustment),
    .choices = kTonerAdjustments,
};

constexpr ButtonItem S3SvPB_TonerAdjustment{"Color$Adjustment", ItemId::TonerAdjustmentButton,
                                            IDC_TONER_ADJUSTMENT_BUTTON};

constexpr ButtonItem PDLSvPB_DetlAdjustment_Default{
    .key = "Adjustment$Default",
    .id = ItemId::DetailsAdjustmentDefault,
    .control = IDC_DEFAULTS,
    .store = ResetTonerDensities,
};

constexpr ButtonItem PDLSvPB_DetlAdjustment_OK{"DetlAdjustment$OK", ItemId::DetailsAdjustmentOk, IDOK};
constexpr ButtonItem PDLSvPB_DetlAdjustment_Cancel{"DetlAdjustment$Cancel", ItemId::DetailsAdjustmentCancel, IDCANCEL};

}  // namespace vms
