/*
 * Defines tables of choices and the constant rows that tie a dialog control to a field of the
 * print settings. In most rows a table gives the values that the row's storage keeps in its field,
 * so a table and its row have to be changed together. The mode detail has no field of its own:
 * three functions list, load and store it, and its value is worked out from the colour depth and a
 * flag. Sharpness has three rows, two of which share one number and two of which share one
 * control.
 */
#include "pcitems/quality/quality_items.h"

#include "core/description/device_description.h"
#include "pcitems/choice_rules.h"
#include "pcitems/quality/field_slider.h"
#include "psmodel/devmode/model_defaults.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// The last number of a row does not follow the row order: PRINTDEFAULT comes first but has 2,
// while OFF has 0 and ON has 1. Moving rows must not renumber them.
constexpr Choice kTonerSave[] = {
    {"PRINTDEFAULT", DeviceChoice::PrinterDefault, IDS_PRINTER_DEFAULT, 2},
    {"OFF", DeviceChoice::Off, IDS_OFF_2, 0},
    {"ON", DeviceChoice::On, IDS_ON_2, 1},
};

// Two combo boxes use this table, PCSvCB_AdvancedSmooth and PCSvCB_GradationSmoothing, so a row
// added or removed here changes both.
constexpr Choice kSmoothing[] = {
    {"PRINTDEFAULT", Smoothing::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", Smoothing::Off, IDS_OFF_2},
    {"SMOOTH1", Smoothing::Smooth1, IDS_SMOOTH_1},
    {"SMOOTH2", Smoothing::Smooth2, IDS_SMOOTH_2},
};

constexpr Choice kImageCompression[] = {
    {"PRINTDEFAULT", ImageCompression::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"QUALITY", ImageCompression::Quality, IDS_COMPRESSION_QUALITY},
    {"STANDARD", ImageCompression::Standard, IDS_COMPRESSION_STANDARD},
    {"SPEED", ImageCompression::Speed, IDS_COMPRESSION_SPEED},
};

constexpr Choice kJpegThrough[] = {
    {"AUTO", JpegThrough::Auto, IDS_AUTO},
    {"OFF", JpegThrough::Off, IDS_JPEG_THROUGH_OFF},
    {"ON", JpegThrough::On, IDS_JPEG_THROUGH_ON},
};

constexpr Choice kLineControl[] = {
    {"PRINTDEFAULT", LineControl::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"RESOLUTION", LineControl::Resolution, IDS_LINES_RESOLUTION},
    {"GRADATION", LineControl::Gradation, IDS_LINES_GRADATION},
};

// The stored number is the step plus 2, which keeps it from being negative: MS2 is 0, ZERO is 2
// and PS1 is 3. OFF is a separate value shown with the printer default's text, and is not the same
// as ZERO, which asks for a density of its own.
constexpr Choice kFineDensity[] = {
    {"OFF", kDensityAdjustmentOff, IDS_PRINTER_DEFAULT},
    {"MS2", 0, IDS_FINE_DENSITY_MINUS_2},
    {"MS1", 1, IDS_FINE_DENSITY_MINUS_1},
    {"ZERO", 2, IDS_FINE_DENSITY_ZERO},
    {"PS1", 3, IDS_FINE_DENSITY_PLUS_1},
    {"PS2", 4, IDS_FINE_DENSITY_PLUS_2},
};

// The stored sharpness that stands for no change, the middle of 0 to 6. The combo box's table and
// the slider both take it from here, so they agree on which number is zero.
constexpr int kNeutralSharpness = 3;

// Stored as the step plus kNeutralSharpness: MS3 is 0, ZERO is 3 and PS2 is 5. The numbers from 0
// to 6 are also the range of PCSvTB_Sharpness, which writes the same field, so a new step needs a
// change in both places.
constexpr Choice kSharpness[] = {
    {"OFF", kSharpnessOff, IDS_PRINTER_DEFAULT},
    {"MS3", 0, IDS_SHARPNESS_MINUS_3},
    {"MS2", 1, IDS_SHARPNESS_MINUS_2},
    {"MS1", 2, IDS_SHARPNESS_MINUS_1},
    {"ZERO", kNeutralSharpness, IDS_SHARPNESS_ZERO},
    {"PS1", 4, IDS_SHARPNESS_PLUS_1},
    {"PS2", 5, IDS_SHARPNESS_PLUS_2},
    {"ZO3", 6, IDS_SHARPNESS_PLUS_3},
};

// ON is the flag itself and not 1, because PCSvCB_ImageCollectively keeps its value in the bits of
// that flag.
constexpr Choice kImageCollectively[] = {
    {"OFF", 0, IDS_OFF},
    {"ON", QualityFlag::ImageCollectively, IDS_ON},
};

// The four bitmaps of a row are the picture, its mask, the greyed picture and its mask. The three
// real depths share IDB_SAMPLE_MASK for the normal picture, so a new picture must have the same
// outline or bring its own mask.
constexpr Choice kColorDepths[] = {
    {"PANEL",
     PixelDepth::PrinterDefault,
     IDS_DEPTH_PANEL,
     0,
     0,
     {IDB_SAMPLE_PRINTER_DEFAULT, IDB_SAMPLE_PRINTER_DEFAULT_MASK, IDB_SAMPLE_PRINTER_DEFAULT_GREYED,
      IDB_SAMPLE_PRINTER_DEFAULT_GREYED_MASK}},
    {"STD",
     PixelDepth::Standard,
     IDS_DEPTH_STANDARD,
     1,
     0,
     {IDB_DEPTH_STANDARD, IDB_SAMPLE_MASK, IDB_DEPTH_STANDARD_GREYED, IDB_DEPTH_STANDARD_GREYED_MASK}},
    {"HQ1",
     PixelDepth::High,
     IDS_DEPTH_HIGH_1,
     2,
     0,
     {IDB_DEPTH_HIGH_1, IDB_SAMPLE_MASK, IDB_HALFTONE_RESOLUTION_GREYED, IDB_HALFTONE_RESOLUTION_GREYED_MASK}},
    {"HQ2",
     PixelDepth::High2,
     IDS_DEPTH_HIGH_2,
     3,
     0,
     {IDB_DEPTH_HIGH_2, IDB_SAMPLE_MASK, IDB_DEPTH_HIGH_2_GREYED, IDB_DEPTH_HIGH_2_GREYED_MASK}},
};

constexpr Choice kTrapping[] = {
    {"PRINTDEFAULT", DefaultOnOff::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DefaultOnOff::Off, IDS_OFF},
    {"ON", DefaultOnOff::On, IDS_ON},
};

// The stored value is the width in pixels itself, so a new width needs no conversion elsewhere in
// this table.
constexpr Choice kTrappingWidths[] = {
    {"PIXEL1", 1, IDS_TRAPPING_1_PIXEL},
    {"PIXEL2", 2, IDS_TRAPPING_2_PIXELS},
    {"PIXEL3", 3, IDS_TRAPPING_3_PIXELS},
};

// The stored value is the percentage itself, not the position in the list: the second row stores
// 50.
constexpr Choice kTrappingDensities[] = {
    {"DENSITY25", 25, IDS_TRAPPING_25_PERCENT},
    {"DENSITY50", 50, IDS_TRAPPING_50_PERCENT},
    {"DENSITY75", 75, IDS_TRAPPING_75_PERCENT},
    {"DENSITY100", 100, IDS_TRAPPING_100_PERCENT},
};

/// These values are never stored. Two of them are the ids of their usual texts.
enum class ModeDetail { OneBit = 1, HighSpeed = IDS_MODE_HIGH_SPEED, HighQuality = IDS_MODE_HIGH_QUALITY };

// The printer's language family changes the texts of two modes but never their keys or values, so
// loading and storing work alike for both families.
void ListModeDetails(CmSvMulti& item, const FullDevmode&) {
    // An item without a device description gets the ordinary texts.
    const bool torv = item.Description() && item.Description()->identity.pageLanguage.family == PdlFamily::Torv4;
    const Choice modes[] = {
        {"BPP1", ModeDetail::OneBit, IDS_MODE_ONE_BIT},
        {"HIGHSPEED", ModeDetail::HighSpeed, static_cast<unsigned>(torv ? IDS_MODE_HIGH_SPEED_2 : IDS_MODE_HIGH_SPEED)},
        {"HIGHQUARITY", ModeDetail::HighQuality,
         static_cast<unsigned>(torv ? IDS_MODE_HIGH_QUALITY_2 : IDS_MODE_HIGH_QUALITY)},
    };
    item.SetChoices(modes);
}

// The colour depth decides first, and the OneBit flag counts only at one bit per pixel. With the
// flag set, 1 bit gives OneBit; without it, HighSpeed. At true colour the result is HighQuality
// even if the flag is set. Any other depth returns false and selects nothing.
bool LoadModeDetail(CmSvMulti& item, const FullDevmode& devmode) {
    if (devmode.job.bitsPerPixel == kTrueColourBits) return item.SelectValue(ModeDetail::HighQuality);
    const bool oneBit = devmode.model.quality.flags.Has(QualityFlag::OneBit);
    return devmode.job.bitsPerPixel == 1 && item.SelectValue(oneBit ? ModeDetail::OneBit : ModeDetail::HighSpeed);
}

// Writes what LoadModeDetail reads back: HighQuality gives true colour with the flag clear,
// HighSpeed gives 1 bit with the flag clear, and OneBit gives 1 bit with the flag set.
bool StoreModeDetail(CmSvMulti& item, FullDevmode& devmode) {
    devmode.job.bitsPerPixel = item.Is(ModeDetail::HighQuality) ? kTrueColourBits : 1;
    // The surface stays at true colour in all three modes; the choice changes the depth of the job
    // alone.
    devmode.job.surfaceBitsPerPixel = kTrueColourBits;
    // Set also clears the flag for the other two modes. A flag left over from OneBit would make a
    // later HighSpeed load as OneBit.
    devmode.model.quality.flags.Set(QualityFlag::OneBit, item.Is(ModeDetail::OneBit));
    return true;
}

/// Can be reset while it is disabled.
class TonerSaveItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The request's id and buffer are not looked at. A reset aims at Off, not at PrinterDefault,
    // although that is the first row of the table.
    SdkResult ResetValue(SdkId, SdkBuffer) override { return SelectUsableValue(*this, DeviceChoice::Off); }
};

}  // namespace

// Toner save, JPEG pass-through and colour depth are kept in `quality`, while the other stored
// fields of this file are in `model.quality`. The two paths are easily mistaken for each other.
constexpr ComboItem PCSvCB_TonerSave{
    .key = "Quality$TonerSave",
    .id = ItemId::TonerSave,
    .control = IDC_TONER_SAVE,
    .related = {IDC_TONER_SAVE_LABEL},
    .storage = IN_DEVMODE(quality.tonerSave),
    .choices = kTonerSave,
    .sdk = {.ids = {SdkId::TonerSave}},
    .make = Make<TonerSaveItem>,
};

// There is no storage and no fixed table here: the value comes from two fields together, and the
// texts depend on the printer, so the three functions take their place.
constexpr ComboItem PCSvCB_ModeDetail{
    .key = "Quality$ModeDetail",
    .id = ItemId::ModeDetail,
    .control = IDC_MODE_DETAIL,
    .related = {IDC_MODE_DETAIL_LABEL},
    .load = LoadModeDetail,
    .store = StoreModeDetail,
    .init = ListModeDetails,
};

// Keeps on and off in a flag, apart from the number that the slider sets, so clearing the box does
// not by itself change that number. PCSvCB_Sharpness names the same control, IDC_SHARPNESS, but as
// a combo box.
constexpr CheckItem PCSvCK_Sharpness{
    .key = "Quality$SharpnessCK",
    .id = ItemId::SharpnessCheck,
    .control = IDC_SHARPNESS,
    .storage = IN_DEVMODE(model.quality.flags).Bits(QualityFlag::Sharpness),
};

// The range must match the numbers from 0 to 6 in kSharpness. The slider is given
// kNeutralSharpness as its zero, so a stored 5 is two steps above neutral.
constexpr SliderItem PCSvTB_Sharpness{
    .key = "Quality$Sharpness",
    .id = ItemId::SharpnessSlider,
    .control = IDC_SHARPNESS_SLIDER,
    .related = {IDC_SHARPNESS_VALUE, IDC_SHARPNESS_MIN_LABEL, IDC_SHARPNESS_MAX_LABEL},
    .storage = IN_DEVMODE(model.quality.sharpness),
    .range = {0, 6},
    .make = Make<FieldSlider, IDC_SHARPNESS_VALUE, kNeutralSharpness>,
};

constexpr ComboItem PCSvCB_AdvancedSmooth{
    .key = "Quality$AdvancedSmooth",
    .id = ItemId::AdvancedSmooth,
    .control = IDC_ADVANCED_SMOOTH,
    .related = {IDC_ADVANCED_SMOOTH_LABEL},
    .storage = IN_DEVMODE(model.quality.advancedSmoothing),
    .choices = kSmoothing,
};

constexpr ComboItem PCSvCB_GradationSmoothing{
    .key = "Quality$GradationSmoothing",
    .id = ItemId::GradationSmoothing,
    .control = IDC_GRADATION_SMOOTHING,
    .related = {IDC_GRADATION_SMOOTHING_LABEL},
    .storage = IN_DEVMODE(model.quality.gradationSmoothing),
    .choices = kSmoothing,
};

constexpr ComboItem PCSvCB_ImageCompression{
    .key = "Quality$ImageCompression",
    .id = ItemId::ImageCompression,
    .control = IDC_IMAGE_COMPRESSION,
    .related = {IDC_IMAGE_COMPRESSION_LABEL},
    .storage = IN_DEVMODE(model.quality.imageCompression),
    .choices = kImageCompression,
};

constexpr ComboItem PCSvCB_JpegThrough{
    .key = "Quality$JpegThrough",
    .id = ItemId::JpegThrough,
    .control = IDC_JPEG_THROUGH,
    .related = {IDC_JPEG_THROUGH_LABEL},
    .storage = IN_DEVMODE(quality.jpegThrough),
    .choices = kJpegThrough,
};

constexpr ComboItem PCSvCB_LineControl{
    .key = "Quality$LineControl",
    .id = ItemId::LineControl,
    .control = IDC_LINE_CONTROL,
    .related = {IDC_LINE_CONTROL_LABEL},
    .storage = IN_DEVMODE(model.quality.lineControl),
    .choices = kLineControl,
};

constexpr ComboItem PCSvCB_DensityAdjustment{
    .key = "Quality$DensityAdjustCB",
    .id = ItemId::DensityAdjustment,
    .control = IDC_DENSITY_ADJUSTMENT,
    .storage = IN_DEVMODE(model.quality.densityAdjustment),
    .choices = kFineDensity,
};

constexpr ComboItem PCSvCB_Trapping{
    .key = "Quality$Trapping",
    .id = ItemId::Trapping,
    .control = IDC_TRAPPING,
    .related = {IDC_TRAPPING_LABEL},
    .storage = IN_DEVMODE(model.quality.trapping),
    .choices = kTrapping,
};

constexpr ComboItem PCSvCB_ImageCollectively{
    .key = "Quality$ImageCollectivelyCB",
    .id = ItemId::ImageCollectively,
    .control = IDC_IMAGE_COLLECTIVELY,
    .storage = IN_DEVMODE(model.quality.flags).Bits(QualityFlag::ImageCollectively),
    .choices = kImageCollectively,
};

// Needs no check box, since kSharpnessOff is one of its values. It shares its field with
// PCSvTB_Sharpness: a 3 stored by the slider is the ZERO row here.
constexpr ComboItem PCSvCB_Sharpness{
    .key = "Quality$SharpnessCB",
    .id = ItemId::SharpnessCombo,
    .control = IDC_SHARPNESS,
    .storage = IN_DEVMODE(model.quality.sharpness),
    .choices = kSharpness,
};

// The look draws the small bitmaps, so a row of kColorDepths needs its pictures as well as its
// text.
constexpr ComboItem PCSvCB_ColorDepth{
    .key = "Quality$ColorDepth",
    .id = ItemId::ColorDepth,
    .control = IDC_COLOR_DEPTH,
    .related = {IDC_COLOR_DEPTH_LABEL},
    .look = kSmallBitmapsInLine,
    .storage = IN_DEVMODE(quality.pixelDepth),
    .choices = kColorDepths,
};

constexpr ComboItem PCSvCB_TrappingWidth{
    .key = "Quality$TrappingWidth",
    .id = ItemId::TrappingWidth,
    .control = IDC_TRAPPING_WIDTH,
    .related = {IDC_TRAPPING_WIDTH_LABEL},
    .storage = IN_DEVMODE(model.quality.trappingWidth),
    .choices = kTrappingWidths,
};

constexpr ComboItem PCSvCB_TrappingDensity{
    .key = "Quality$TrappingDensity",
    .id = ItemId::TrappingDensity,
    .control = IDC_TRAPPING_DENSITY,
    .related = {IDC_TRAPPING_DENSITY_LABEL},
    .storage = IN_DEVMODE(model.quality.trappingDensity),
    .choices = kTrappingDensities,
};

constexpr ButtonItem PCSvPB_TrappingDetl_Default{"Trapping$Default", ItemId::TrappingDefault, IDC_DEFAULTS};

}  // namespace vms
