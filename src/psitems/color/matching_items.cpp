/*
 * Describes three combo boxes for colour matching and two buttons of the Color page as constant
 * rows. Each combo box has its own field in model.colour and takes its keywords, values and texts
 * from one of the tables above it.
 */
#include "psitems/color/matching_items.h"

#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/postscript/ids.h"

namespace vms {
namespace {

// Includes a printer default, which the RGB and CMYK tables below do not offer.
constexpr Choice kMatchingMethods[] = {
    {"PRINTDEFAULT", MatchingMethod::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"SATURATION", MatchingMethod::Saturation, IDS_MATCHING_SATURATION},
    {"PERCEPTUAL_MONITOR", MatchingMethod::PerceptualMonitor, IDS_MATCHING_PERCEPTUAL_MONITOR},
    {"PERCEPTUAL_PHOTO", MatchingMethod::PerceptualPhoto, IDS_MATCHING_PERCEPTUAL_PHOTO},
    {"COLORIMETRIC", MatchingMethod::Colorimetric, IDS_MATCHING_COLORIMETRIC},
    {"VIVID", MatchingMethod::Vivid, IDS_MATCHING_VIVID},
};

// Same keywords and values as the CMYK table; only the texts differ, so a new method belongs in
// both if it applies to both.
constexpr Choice kRgbMatchings[] = {
    {"ICC", ProfileMatching::Icc, IDS_RGB_MATCHING_ICC},
    {"DLP", ProfileMatching::DeviceLink, IDS_RGB_MATCHING_DEVICE_LINK},
};

constexpr Choice kCmykMatchings[] = {
    {"ICC", ProfileMatching::Icc, IDS_CMYK_MATCHING_ICC},
    {"DLP", ProfileMatching::DeviceLink, IDS_CMYK_MATCHING_DEVICE_LINK},
};

}  // namespace

constexpr ComboItem PDLSvCB_MatchingMethod{
    .key = "PSColor$MatchingMethod",
    .id = ItemId::MatchingMethod,
    .control = IDC_MATCHING_METHOD,
    .related = {IDC_MATCHING_METHOD_LABEL},
    .storage = IN_DEVMODE(model.colour.matchingMethod),
    .choices = kMatchingMethods,
};

constexpr ComboItem PDLSvCB_RGBMatching{
    .key = "PSColor$RGBMatching",
    .id = ItemId::RgbMatching,
    .control = IDC_RGB_MATCHING,
    .related = {IDC_RGB_MATCHING_LABEL},
    .storage = IN_DEVMODE(model.colour.rgbMatching),
    .choices = kRgbMatchings,
};

// Kept apart from rgbMatching, so RGB may use ICC while CMYK uses a device link.
constexpr ComboItem PDLSvCB_CMYKMatching{
    .key = "PSColor$CMYKMatching",
    .id = ItemId::CmykMatching,
    .control = IDC_CMYK_MATCHING,
    .related = {IDC_CMYK_MATCHING_LABEL},
    .storage = IN_DEVMODE(model.colour.cmykMatching),
    .choices = kCmykMatchings,
};

constexpr ButtonItem S3SvPB_ColorSettings{"Color$DetailSettings", ItemId::ColorDetailsButton, IDC_COLOR_DETAILS};
// Names no store function, unlike the Default buttons that reset brightness or toner density.
constexpr ButtonItem PDLSvPB_ColorDefault{"Color$Default", ItemId::ColorDefault, IDC_DEFAULTS};

}  // namespace vms
