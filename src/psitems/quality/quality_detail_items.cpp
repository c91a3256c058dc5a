/*
 * Describes the PostScript rows in the list of quality details: constant tables of choices, and
 * combo boxes that link each table to one field of model.ps. A choice carries the keyword, the
 * value that is stored and the text that is shown. The values must stay within what the check of
 * PostScriptPart accepts, or a saved choice would make the whole model part invalid.
 */
#include "psitems/quality/quality_detail_items.h"

#include "resources/common/ids.h"
#include "resources/postscript/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// The check accepts the run from Optimised to Archive, so a format added outside that run needs a
// wider check.
constexpr Choice kOutputFormats[] = {
    {"OPTIMIZE", PsOutputFormat::Optimised, IDS_OUTPUT_OPTIMIZED},
    {"EPS", PsOutputFormat::Eps, IDS_OUTPUT_EPS},
    {"ARCHIVE", PsOutputFormat::Archive, IDS_OUTPUT_ARCHIVE},
};

// The row only leads to the TrueType settings.
constexpr Choice kThresholdOn[] = {{"ON", PsFlag::Threshold, IDS_SEE_SETTINGS}};

// Ntsc is the value that SetPostScriptImagingDefaults picks, although it is not the first row.
constexpr Choice kGrayConversions[] = {
    {"SRGB", GreyConversion::Srgb, IDS_GRAY_SRGB},
    {"NTSC", GreyConversion::Ntsc, IDS_GRAY_NTSC},
    {"RGB", GreyConversion::UniformRgb, IDS_GRAY_UNIFORM_RGB},
};

// Runs from the lowest gain to the highest with the default, Standard, in the middle. The check
// takes PlusTen as the highest value.
constexpr Choice kDotGains[] = {
    {"MTEN", DotGain::MinusTen, IDS_DOT_GAIN_MINUS_10}, {"MFIV", DotGain::MinusFive, IDS_DOT_GAIN_MINUS_5},
    {"STD", DotGain::Standard, IDS_DOT_GAIN_STANDARD},  {"PFIV", DotGain::PlusFive, IDS_DOT_GAIN_PLUS_5},
    {"PTEN", DotGain::PlusTen, IDS_DOT_GAIN_PLUS_10},
};

// Printers with the feature TonerVolumeOnByDefault start at Normal instead of leaving the volume
// to the printer.
constexpr Choice kTonerVolumes[] = {
    {"PRINTDEFAULT", TonerVolume::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"NORMAL", TonerVolume::Normal, IDS_NORMAL},
    {"GRADATIONPRIORITY", TonerVolume::GradationPriority, IDS_TONER_GRADATION_PRIORITY},
    {"TEXTPRIORITY", TonerVolume::TextPriority, IDS_TONER_TEXT_PRIORITY},
};

}  // namespace

constexpr ComboItem PDLSvCB_OutPutFormat{
    .key = "Quality$OutFormat",
    .id = ItemId::OutFormat,
    .control = IDC_OUT_FORMAT,
    .related = {IDC_OUT_FORMAT_LABEL},
    .storage = IN_DEVMODE(model.ps.outputFormat),
    .choices = kOutputFormats,
};

// Bits narrows the storage to one flag, so the other switches kept in model.ps.flags are left
// alone. SetPostScriptDefaults sets this flag, which makes the single choice the current one.
constexpr ComboItem PDLSvCB_Threshold{
    .key = "Quality$ThresholdCB",
    .id = ItemId::ThresholdCombo,
    .control = IDC_THRESHOLD,
    .storage = IN_DEVMODE(model.ps.flags).Bits(PsFlag::Threshold),
    .choices = kThresholdOn,
};

constexpr ComboItem PDLSvCB_Grayscale{
    .key = "Quality$GrayscaleCB",
    .id = ItemId::Grayscale,
    .control = IDC_GRAYSCALE,
    .storage = IN_DEVMODE(model.ps.greyConversion),
    .choices = kGrayConversions,
};

constexpr ComboItem PDLSvCB_Dotgain{
    .key = "Quality$DotgainCB",
    .id = ItemId::Dotgain,
    .control = IDC_DOTGAIN,
    .storage = IN_DEVMODE(model.ps.dotGain),
    .choices = kDotGains,
};

constexpr ComboItem PDLSvCB_TonerVolumeAdjustment{
    .key = "Quality$TonerVolumeAdjustment",
    .id = ItemId::TonerVolumeAdjustment,
    .control = IDC_TONER_VOLUME_ADJUSTMENT,
    .related = {IDC_TONER_VOLUME_ADJUSTMENT_LABEL},
    .storage = IN_DEVMODE(model.ps.tonerVolume),
    .choices = kTonerVolumes,
};

constexpr ButtonItem PDLSvPB_Qual_Default{"QualAdv$Default", ItemId::QualityDetailsDefault, IDC_DEFAULTS};

}  // namespace vms
