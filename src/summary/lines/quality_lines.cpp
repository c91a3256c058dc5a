/*
 * Turns the quality, PostScript and colour settings of a job into caption and value lines of the
 * print summary. The SummaryWriter passed down is both the source of settings, features and device
 * description and the place the text goes, so the order of calls is the order of the lines. Stored
 * numbers become string ids through ValueName maps, often with a fallback for numbers that a map
 * lacks. Small helpers write one line or a group, and many decide for themselves whether it
 * applies; the exported functions string them together for a section. Caption and value are often
 * separate calls, so nothing may be written between them.
 */
#include "summary/lines/quality_lines.h"

#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "resources/color/ids.h"
#include "resources/color_adjustment/ids.h"
#include "resources/common/ids.h"
#include "resources/detail_lists/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/postscript/ids.h"
#include "resources/profiles/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Settings that no page of this driver offers. Without an item manager their lines are written all the same.
constexpr ItemId kGraphicsModeItem{3209};
constexpr ItemId kModeItem{3123};
constexpr ItemId kScreenItem{3129};
constexpr ItemId kPurposeOptionItem{3623};
constexpr ItemId kImageDetailItem{3624};
constexpr ItemId kMonoHalftoneItem{3125};

// The numbers of the colour block's monoHalftone, which are not those of the device halftones
// below. Fine grain is 9 here and 7 there, and high resolution is 22 here and 8 there, so the two
// maps can't stand in for each other.
constexpr ValueName kMonoHalftoneNames[] = {
    {0, IDS_PRINTER_DEFAULT},     {1, IDS_HALFTONE_RESOLUTION}, {22, IDS_HALFTONE_HIGH_RESOLUTION},
    {9, IDS_HALFTONE_FINE_GRAIN}, {2, IDS_HALFTONE_GRADATION},  {11, IDS_PATTERN_1},
    {12, IDS_PATTERN_2},          {13, IDS_PATTERN_3},          {14, IDS_PATTERN_4},
    {15, IDS_PATTERN_5},          {16, IDS_PATTERN_6},          {17, IDS_PATTERN_7},
    {21, IDS_HALFTONE_CUSTOM},
};
// Has no entry for 0 or 3. Both reach the printer default through the fallback that the callers
// give to NameOr.
constexpr ValueName kDeviceHalftoneNames[] = {
    {1, IDS_HALFTONE_RESOLUTION},
    {2, IDS_HALFTONE_GRADATION},
    {4, IDS_HALFTONE_TONE},
    {5, IDS_SUMMARY_HALFTONE_NONE},
    {6, IDS_HALFTONE_SOLID},
    {7, IDS_HALFTONE_FINE_GRAIN},
    {8, IDS_HALFTONE_HIGH_RESOLUTION},
    {11, IDS_PATTERN_1},
    {12, IDS_PATTERN_2},
    {13, IDS_PATTERN_3},
    {14, IDS_PATTERN_4},
    {15, IDS_PATTERN_5},
    {16, IDS_PATTERN_6},
    {17, IDS_PATTERN_7},
    {18, IDS_PATTERN_8},
    {19, IDS_PATTERN_9},
};
// Serves both the gradation smoothing and the advanced smoothing, so a changed word shows up in
// both lines.
constexpr ValueName kSmoothingNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF_2}, {2, IDS_SMOOTH_1}, {3, IDS_SMOOTH_2}};
// The stored order of the PostScript smoothing switches, which differs from the device's.
constexpr ValueName kOnOffDefaultNames[] = {{1, IDS_ON_2}, {2, IDS_OFF_2}};
// Bit 7 of the first byte at 1292: the sharpness is in force.
constexpr std::uint32_t kSharpnessInForce = 0x80;
// Here 1 is off and 2 is on, the reverse of kOnOffDefaultNames. Picking the wrong map swaps the
// answer without any error.
constexpr ValueName kDeviceChoiceNames[] = {{0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF_2}, {2, IDS_ON_2}};
constexpr ValueName kLineControlNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_LINES_RESOLUTION}, {2, IDS_LINES_GRADATION}};
// The keys are the stored figures themselves, not indexes. A figure between them, such as 120,
// gets the standard wording from the caller's fallback.
constexpr ValueName kImageDetailNames[] = {{50, IDS_SUMMARY_DETAIL_50},
                                           {100, IDS_SUMMARY_DETAIL_100},
                                           {150, IDS_SUMMARY_DETAIL_150},
                                           {200, IDS_SUMMARY_DETAIL_200}};
// Zero is automatic here, while in the neighbouring maps it is the printer default.
constexpr ValueName kJpegThroughNames[] = {{0, IDS_AUTO}, {1, IDS_JPEG_THROUGH_ON}, {2, IDS_JPEG_THROUGH_OFF}};
constexpr ValueName kCompressionNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_COMPRESSION_QUALITY}, {2, IDS_COMPRESSION_STANDARD}, {3, IDS_COMPRESSION_SPEED}};
// Zero has no word, which matters little as long as the width is written just for trapping that is
// on.
constexpr ValueName kTrappingWidthNames[] = {
    {1, IDS_TRAPPING_1_PIXEL}, {2, IDS_TRAPPING_2_PIXELS}, {3, IDS_TRAPPING_3_PIXELS}};
constexpr ValueName kTrappingDensityNames[] = {{25, IDS_TRAPPING_25_PERCENT},
                                               {50, IDS_TRAPPING_50_PERCENT},
                                               {75, IDS_TRAPPING_75_PERCENT},
                                               {100, IDS_TRAPPING_100_PERCENT}};
// Lists the two special formats; NameOr's fallback in AppendOutputFormat names any other value as
// optimized.
constexpr ValueName kOutputFormatNames[] = {{static_cast<int>(PsOutputFormat::Eps), IDS_OUTPUT_EPS},
                                            {static_cast<int>(PsOutputFormat::Archive), IDS_OUTPUT_ARCHIVE}};
// Type 1 is left out because AppendPsSwitches passes it as the fallback.
constexpr ValueName kFontTypeNames[] = {{static_cast<int>(FontDownloadType::Type32), IDS_FONT_TYPE_32},
                                        {static_cast<int>(FontDownloadType::Type42), IDS_FONT_TYPE_42}};
constexpr ValueName kTonerVolumeNames[] = {{static_cast<int>(TonerVolume::Normal), IDS_SUMMARY_TONER_NORMAL},
                                           {static_cast<int>(TonerVolume::GradationPriority), IDS_LINES_GRADATION},
                                           {static_cast<int>(TonerVolume::TextPriority), IDS_TONER_TEXT_PRIORITY}};
// sRGB has no entry; AppendGrayAndDotGain supplies it for values other than these two.
constexpr ValueName kGreyConversionNames[] = {{static_cast<int>(GreyConversion::Ntsc), IDS_GRAY_NTSC},
                                              {static_cast<int>(GreyConversion::UniformRgb), IDS_GRAY_UNIFORM_RGB}};
// The standard dot gain is the caller's fallback, so just the four departures from it are listed.
constexpr ValueName kDotGainNames[] = {{static_cast<int>(DotGain::MinusTen), IDS_DOT_GAIN_MINUS_10},
                                       {static_cast<int>(DotGain::MinusFive), IDS_DOT_GAIN_MINUS_5},
                                       {static_cast<int>(DotGain::PlusFive), IDS_DOT_GAIN_PLUS_5},
                                       {static_cast<int>(DotGain::PlusTen), IDS_DOT_GAIN_PLUS_10}};

// The word of a value, or the given one for any value that the map lacks.
UINT NameOr(std::span<const ValueName> names, int value, UINT otherwise) {
    // Zero counts as "not found", so no map used here may hold a real entry whose string id is 0.
    // A caller that passes 0 as the fallback gets 0 back for an unknown value.
    const UINT name = FindValueName(names, value);
    return name ? name : otherwise;
}

// Without a device description the answer is false, so such a device is treated as black-and-white
// and gets the monochrome lines.
bool IsColourDevice(const SummaryWriter& w) {
    return w.Description() && w.Description()->IsColor();
}

// Derives the mode from two depths together: the job's bits per pixel and those of its surface.
// Neither tells enough alone, since 1 bit per pixel occurs with a surface of 1 and of 24.
void AppendModeDetail(SummaryWriter& w) {
    const JobBlock& job = w.Settings().job;
    w.Caption(IDS_SUMMARY_MODE_DETAIL);
    const int a = job.bitsPerPixel;
    const int b = job.surfaceBitsPerPixel;
    if (a == 1 && b == 24) {
        // A 1-bit job on a 24-bit surface is ambiguous by its depths, so the OneBit flag decides
        // between one bit and high speed.
        w.Value(w.Model().quality.flags.Has(QualityFlag::OneBit) ? IDS_MODE_ONE_BIT : IDS_MODE_HIGH_SPEED);
    } else if (a == 1 && b == 1) {
        w.Value(IDS_MODE_ONE_BIT);
    } else if (a == 24 && b == 24) {
        w.Value(IDS_MODE_HIGH_QUALITY);
    } else {
        // Another pair, such as 24 and 1, leaves the caption with an empty value, so that the
        // caption written above is still completed.
        w.ValueText({});
    }
}

void AppendPsResolution(SummaryWriter& w) {
    if (!IsItemShown(w, ItemId::Resolution)) return;
    // Compares with 1200 alone; a stored 300 would therefore be shown as 600.
    w.Line(IDS_SUMMARY_RESOLUTION, w.Model().ps.resolution == 1200 ? IDS_RESOLUTION_1200 : IDS_RESOLUTION_600);
}

// The halftones of colour data, and of black-and-white data in a colour job.
void AppendDeviceHalftones(SummaryWriter& w) {
    // Can write up to two lines: first the colour data's halftone, then the black-and-white one.
    // The two have separate conditions, and the early returns further down concern just the
    // second.
    const QualityPart& quality = w.Model().quality;
    const bool colour = IsColourDevice(w);
    // The universal driver reduces the colour halftone to a switch that is on for the solid one.
    // Its black-and-white line below still follows the common path.
    if (w.Has(Feature::UniversalDriver)) {
        if (IsItemShown(w, ItemId::ColorHalftoningObj)) {
            w.Caption(IDS_SUMMARY_COLOR_HALFTONING);
            w.OnOff(quality.colourHalftone == DeviceHalftone::Solid);
        }
    } else if (colour && !IsVariant(w, Variant::International)) {
        // With ColorHalftones this is the sole halftone line and takes the plain caption. Without
        // it a second line may follow, so the caption says that this one is for colour.
        w.Caption(w.Has(Feature::ColorHalftones) ? IDS_SUMMARY_HALFTONES : IDS_SUMMARY_COLOR_HALFTONES);
        w.Value(NameOr(kDeviceHalftoneNames, quality.colourHalftone.Raw(), IDS_PRINTER_DEFAULT));
    }
    // The international variant loses this line on colour devices but keeps it on black-and-white
    // ones.
    if (!IsItemShown(w, kMonoHalftoneItem) || (colour && IsVariant(w, Variant::International))) return;
    // Must come after the colour line, which this feature keeps; it drops the black-and-white line
    // alone.
    if (w.Has(Feature::ColorHalftones)) return;
    w.Caption(colour && w.Has(Feature::PrinterController) ? IDS_SUMMARY_MONO_HALFTONES : IDS_SUMMARY_HALFTONES);
    const int halftone = quality.halftone.Raw();
    // The map has words for 16 to 19, but here they count as the printer default. So 15 is shown
    // as pattern 5, while 16 is not shown as pattern 6. The colour line above has no such
    // exception.
    w.Value(halftone >= 16 && halftone <= 19 ? IDS_PRINTER_DEFAULT
                                             : NameOr(kDeviceHalftoneNames, halftone, IDS_PRINTER_DEFAULT));
}

// Writes the PostScript form of the halftone line, from the colour block's number rather than the
// device's. Callers pass false for withCustomValues to leave out the frequency and angle.
void AppendMonoHalftones(SummaryWriter& w, bool withCustomValues = true) {
    const PostScriptPart& ps = w.Model().ps;
    const auto halftone = static_cast<int>(w.Model().colour.monoHalftone);
    w.Caption(IDS_SUMMARY_HALFTONES);
    w.MappedValue(halftone, kMonoHalftoneNames);
    // Frequency and angle belong to the custom halftone. With another one they may still hold
    // stored numbers, which would mislead a reader if they were printed.
    if (!withCustomValues || halftone != static_cast<int>(MonoHalftone::Custom)) return;
    w.Text().AppendValue(w.Load(IDS_HALFTONE_CUSTOM));
    w.LineText(IDS_SUMMARY_HALFTONE_FREQUENCY, w.Decimal(IDS_SUMMARY_FORMAT_FREQUENCY, ps.halftoneFrequency, 10));
    w.LineText(IDS_SUMMARY_HALFTONE_ANGLE, w.Decimal(IDS_SUMMARY_FORMAT_ANGLE, ps.halftoneAngle, 10));
}

// Silent for the universal driver and for a hidden item. AppendPostScriptQualityDetails writes its
// own toner save line because it has neither condition.
void AppendTonerSave(SummaryWriter& w) {
    if (w.Has(Feature::UniversalDriver) || !IsItemShown(w, ItemId::TonerSave)) return;
    // The draft wording needs the feature and a variant other than the international one. It
    // changes the caption and not the value.
    const bool draft = w.Has(Feature::DraftModeCaption) && !IsVariant(w, Variant::International);
    w.Caption(draft ? IDS_SUMMARY_DRAFT_MODE : IDS_SUMMARY_TONER_SAVE);
    const auto save = w.Settings().quality.tonerSave.Raw();
    // The raw number 1 means off and 2 means on. Testing it as a plain truth value would show both
    // as on.
    w.Value(save == 1 ? IDS_OFF_2 : save == 2 ? IDS_ON_2 : IDS_PRINTER_DEFAULT);
}

void AppendNegativeAndMirror(SummaryWriter& w) {
    const PostScriptPart& ps = w.Model().ps;
    // Depends on the colour mode of the job, not on the device: a colour printer set to
    // black-and-white also gets the negative line. The mirror line has no condition.
    if (w.Settings().job.colourMode == ColourMode::Mono) {
        w.Caption(IDS_SUMMARY_NEGATIVE);
        w.OnOff(ps.flags.Has(PsFlag::Negative));
    }
    w.Caption(IDS_SUMMARY_MIRROR);
    w.OnOff(ps.flags.Has(PsFlag::Mirror));
}

void AppendGrayMode(SummaryWriter& w) {
    const PostScriptPart& ps = w.Model().ps;
    w.Caption(IDS_SUMMARY_GRAY_MODE);
    // The adjustment percentage takes effect with gray mode, so it gets its own line just when the
    // flag is set.
    if (ps.flags.Has(PsFlag::GreyMode)) {
        w.Value(IDS_SUMMARY_APPLIED);
        w.LineText(IDS_SUMMARY_GRAY_ADJUSTMENT, w.Format(IDS_SUMMARY_FORMAT_PERCENT, ps.greyAdjustment));
    } else {
        w.Value(IDS_SUMMARY_NOT_APPLIED);
    }
}

void AppendOutputFormat(SummaryWriter& w) {
    w.Line(IDS_SUMMARY_OUTPUT_FORMAT,
           NameOr(kOutputFormatNames, static_cast<int>(w.Model().ps.outputFormat), IDS_OUTPUT_OPTIMIZED));
}

// Gray mode is the one conditional call here. A device without a description counts as
// black-and-white and so gets it too.
void AppendPsSwitches(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const PostScriptPart& ps = w.Model().ps;
    AppendNegativeAndMirror(w);
    if (!IsColourDevice(w)) AppendGrayMode(w);
    AppendOutputFormat(w);
    w.Line(IDS_SUMMARY_FONT_DOWNLOAD, NameOr(kFontTypeNames, static_cast<int>(ps.fontDownload), IDS_FONT_TYPE_1));
    // Set means that the printer's own fonts replace TrueType fonts; clear means that the fonts
    // are downloaded.
    w.Line(IDS_SUMMARY_TRUETYPE_FONTS, s.job.renderFlags.Has(RenderFlag::SubstituteFonts)
                                           ? IDS_SUMMARY_USE_PRINTER_FONTS
                                           : IDS_SUMMARY_DOWNLOAD_FONTS);
    w.LineText(IDS_SUMMARY_OUTLINE_THRESHOLD, w.Format(IDS_SUMMARY_FORMAT_PIXELS, ps.outlineThreshold));
}

void AppendGraphicsMode(SummaryWriter& w) {
    // Three independent reasons to stay silent: the universal driver, a device whose graphics mode
    // is fixed, and a hidden item.
    if (w.Has(Feature::UniversalDriver) || w.Has(Feature::FixedGraphicsMode) || !IsItemShown(w, kGraphicsModeItem)) {
        return;
    }
    w.Line(IDS_SUMMARY_GRAPHICS_MODE,
           w.Settings().job.graphicsMode != GraphicsMode::Vector ? IDS_SUMMARY_RASTER : IDS_SUMMARY_VECTOR);
}

void AppendColorDepth(SummaryWriter& w) {
    const DeviceDescription* description = w.Description();
    // The null test must stay first, because the next operand reads through the pointer. After it,
    // one shown item of the two is enough.
    if (!description || !IsSet(description->features.pixelDepthsSupported) ||
        !(IsItemShown(w, ItemId::ColorDepth) || IsItemShown(w, kModeItem))) {
        return;
    }
    w.Caption(IDS_SUMMARY_COLOR_DEPTH);
    const auto depth = w.Settings().quality.pixelDepth.Raw();
    // The known depths are 1, 2 and 4. Depth 2 has a numbered name on colour devices, to set it
    // apart from depth 4, and a plain "high" on the rest. Depth 3 or 0 falls to the printer
    // default.
    w.Value(depth == 1   ? IDS_DEPTH_STANDARD
            : depth == 2 ? (IsColourDevice(w) ? IDS_DEPTH_HIGH_1 : IDS_SUMMARY_DEPTH_HIGH)
            : depth == 4 ? IDS_DEPTH_HIGH_2
                         : IDS_PRINTER_DEFAULT);
}

void AppendScreen(SummaryWriter& w) {
    if (!IsItemShown(w, kScreenItem)) return;
    w.Caption(IDS_SUMMARY_SCREEN);
    const auto screen = static_cast<int>(w.Settings().quality.screenMode);
    // Automatic is the remainder: it covers 2 as well as any number that is not known.
    w.Value(screen == 0 ? IDS_OFF : screen == 1 ? IDS_ON : IDS_AUTO);
}

// The plain sequence for AppendQualityLines. The printer-class details call the three parts one by
// one, because other lines come between them there.
void AppendGraphicsAndDepth(SummaryWriter& w) {
    AppendGraphicsMode(w);
    AppendColorDepth(w);
    AppendScreen(w);
}

void AppendSmoothingLines(SummaryWriter& w) {
    const ModelNumber model = w.Context().GetModelNumber();
    // This list admits a model to both lines, and the list below takes the line refinement away
    // again. Model 1022 gets both, 1046 gets smoothing alone, and 1000 gets neither. A new model
    // has to be added here first; adding it just below has no effect.
    if (!IsModel(model, "95, 1001-1002, 1011-1013, 1021-1026, 1029-1030, 1032, 1042-1043, 1045-1048, 1056-1057"))
        return;
    const OutputPart& output = w.Model().output;
    if (!IsModel(model, "1032, 1045-1047, 1056-1057")) {
        w.Line(IDS_SUMMARY_LINE_REFINE, NameOr(kDeviceChoiceNames, output.lineRefine.Raw(), IDS_PRINTER_DEFAULT));
    }
    // Reads the raw number in the device's order, where 1 is off. AppendSmoothingSwitch reads the
    // same field in the PostScript order.
    w.Line(IDS_SUMMARY_SMOOTHING, NameOr(kDeviceChoiceNames, output.smoothing.Raw(), IDS_PRINTER_DEFAULT));
}

// Declared ahead because AppendQualityDetails calls these four before their definitions.
void AppendImageDetails(SummaryWriter& w);
void AppendSmoothingDetails(SummaryWriter& w);
void AppendGrayAndDotGain(SummaryWriter& w);
void AppendTrapping(SummaryWriter& w);

// Takes the toner volume from the PostScript part and leaves the rest to four groups, which check
// their own features. Calling it for a device with none of them adds nothing.
void AppendQualityDetails(SummaryWriter& w) {
    const ModelNumber model = w.Context().GetModelNumber();
    // The feature alone is not enough: these models have it ignored for this line.
    if (w.Has(Feature::TonerVolumeLine) && !IsModel(model, "95, 1001-1002")) {
        w.Line(IDS_SUMMARY_TONER_VOLUME,
               NameOr(kTonerVolumeNames, static_cast<int>(w.Model().ps.tonerVolume), IDS_PRINTER_DEFAULT));
    }
    AppendImageDetails(w);
    AppendSmoothingDetails(w);
    AppendGrayAndDotGain(w);
    AppendTrapping(w);
}

// Shared by the general quality section, the printer-class details and the printer-class image
// lines. Each entry has its own condition, so a new one appears in all three sections at once.
void AppendImageDetails(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const QualityPart& quality = w.Model().quality;
    if (w.Has(Feature::LineControl)) {
        w.Caption(IDS_SUMMARY_LINE_CONTROL);
        w.MappedValue(static_cast<int>(quality.lineControl), kLineControlNames);
    }
    if (w.Has(Feature::Sharpness)) {
        w.Caption(IDS_SUMMARY_SHARPNESS);
        // Relies on seven consecutive string ids starting at minus 3. Sharpness 0 gives minus 3, 3
        // gives the middle id and 6 the last; 7 would run past them and becomes the printer
        // default. Renumbering the strings breaks this without a compiler error.
        w.Value(quality.sharpness <= 6 ? IDS_SHARPNESS_MINUS_3 + quality.sharpness : IDS_PRINTER_DEFAULT);
    }
    if (IsItemShown(w, kPurposeOptionItem)) {
        w.Caption(IDS_SUMMARY_PURPOSE_OPTION);
        w.Value(s.job.renderFlags.Has(RenderFlag::PurposeOption) ? IDS_ON_2 : IDS_OFF_2);
    }
    if (w.Has(Feature::OneBitSurface)) {
        w.Caption(IDS_SUMMARY_ONE_BIT_SURFACE);
        // Derived from the surface depth, the same field that AppendModeDetail reads, rather than
        // from a flag of its own.
        w.Value(s.job.surfaceBitsPerPixel == 1 ? IDS_ON_2 : IDS_OFF_2);
    }
    if (IsItemShown(w, kImageDetailItem)) {
        w.Caption(IDS_SUMMARY_IMAGE_DETAIL);
        // Figures without an entry read as the standard detail, not as the printer default used by
        // neighbouring lines.
        w.Value(NameOr(kImageDetailNames, s.quality.imageDetail, IDS_SUMMARY_DETAIL_STANDARD));
    }
    if (w.Has(Feature::DensityFineAdjustment)) {
        // The quality details list's words; the exception pages' density is another setting.
        w.Caption(IDS_SUMMARY_FINE_ADJUSTMENT);
        // Indexes five consecutive string ids in the same way: 0 is minus 2, 2 is the middle one
        // and 4 the last. Larger numbers mean the printer default.
        w.Value(quality.densityAdjustment <= 4 ? IDS_FINE_DENSITY_MINUS_2 + quality.densityAdjustment
                                               : IDS_PRINTER_DEFAULT);
    }
    // Both tests are needed, since a shown item does not prove that the device has the feature,
    // nor the reverse.
    if (IsItemShown(w, ItemId::JpegThrough) && w.Has(Feature::JpegThrough)) {
        w.Caption(IDS_SUMMARY_JPEG_THROUGH);
        w.MappedValue(static_cast<int>(s.quality.jpegThrough), kJpegThroughNames);
    }
    if (w.Has(Feature::ImageCollectively) && IsItemShown(w, ItemId::ImageCollectively)) {
        w.Caption(IDS_SUMMARY_IMAGE_COLLECTIVELY);
        w.OnOff(quality.flags.Has(QualityFlag::ImageCollectively));
    }
}

// Kept apart from the image details because the printer-class section writes the gray compensation
// between the two groups.
void AppendSmoothingDetails(SummaryWriter& w) {
    const QualityPart& quality = w.Model().quality;
    if (w.Has(Feature::GradationSmoothing)) {
        w.Caption(IDS_SUMMARY_GRADATION_SMOOTHING);
        w.MappedValue(static_cast<int>(quality.gradationSmoothing), kSmoothingNames);
    }
    if (w.Has(Feature::ColorCorrection)) {
        w.Caption(IDS_SUMMARY_COLOR_CORRECTION);
        w.OnOff(quality.flags.Has(QualityFlag::ColourCorrection));
    }
    if (w.Has(Feature::ImageCompression)) {
        w.Caption(IDS_SUMMARY_IMAGE_COMPRESSION);
        w.MappedValue(static_cast<int>(quality.imageCompression), kCompressionNames);
    }
}

// The two lines are admitted differently, the first by a feature and the second by a list of
// models, so either can appear without the other.
void AppendGrayAndDotGain(SummaryWriter& w) {
    const ModelNumber model = w.Context().GetModelNumber();
    if (w.Has(Feature::GrayscaleLine)) {
        w.Line(IDS_SUMMARY_GRAYSCALE,
               NameOr(kGreyConversionNames, static_cast<int>(w.Model().ps.greyConversion), IDS_GRAY_SRGB));
    }
    if (IsModel(model, "95, 1001-1002, 1021-1026, 1030, 1042-1043, 1056-1057")) {
        w.Line(IDS_SUMMARY_DOT_GAIN,
               NameOr(kDotGainNames, static_cast<int>(w.Model().ps.dotGain), IDS_DOT_GAIN_STANDARD));
    }
}

void AppendTrapping(SummaryWriter& w) {
    const QualityPart& quality = w.Model().quality;
    if (w.Has(Feature::Trapping)) {
        w.Caption(IDS_SUMMARY_TRAPPING);
        const auto trapping = static_cast<DefaultOnOff>(quality.trapping);
        // A stored number outside the three known states yields string id 0 rather than a word
        // that would claim a state.
        w.Value(trapping == DefaultOnOff::PrinterDefault ? IDS_PRINTER_DEFAULT
                : trapping == DefaultOnOff::On           ? IDS_ON
                : trapping == DefaultOnOff::Off          ? IDS_OFF
                                                         : 0);
        // Width and density are written for trapping that is switched on. The printer default ends
        // here as well, because then the stored figures don't say what the printer will use.
        if (trapping != DefaultOnOff::On) return;
        w.Caption(IDS_SUMMARY_TRAPPING_WIDTH, Indent::Sub);
        w.MappedValue(quality.trappingWidth, kTrappingWidthNames);
        w.Caption(IDS_SUMMARY_TRAPPING_DENSITY, Indent::Sub);
        w.MappedValue(quality.trappingDensity, kTrappingDensityNames);
    }
}

// A density step of -9 to 9 around the neutral byte, or a signed fine level.
std::wstring SignedStep(const SummaryWriter& w, int step) {
    // The sign selects the format, and the step goes in with its sign kept: -2 picks the "down"
    // format and is passed as -2, not as 2. Zero has its own format, which receives the 0 too.
    return w.Format(step < 0    ? IDS_SUMMARY_FORMAT_STEP_DOWN
                    : step == 0 ? IDS_SUMMARY_FORMAT_STEP_NONE
                                : IDS_SUMMARY_FORMAT_STEP_UP,
                    step);
}

}  // namespace

// Shares the names of the matching methods with callers elsewhere. The array is static, so the
// returned span stays valid after the call; with an automatic array it would dangle.
std::span<const ValueName> MatchingMethodNames() {
    static constexpr ValueName kNames[] = {
        {static_cast<int>(MatchingMethod::Saturation), IDS_MATCHING_SATURATION},
        {static_cast<int>(MatchingMethod::PerceptualMonitor), IDS_MATCHING_PERCEPTUAL_MONITOR},
        {static_cast<int>(MatchingMethod::PerceptualPhoto), IDS_MATCHING_PERCEPTUAL_PHOTO},
        {static_cast<int>(MatchingMethod::Colorimetric), IDS_MATCHING_COLORIMETRIC},
        {static_cast<int>(MatchingMethod::Vivid), IDS_MATCHING_VIVID},
    };
    return kNames;
}

// Writes the density section in three levels: the switch, one step for each toner, then three fine
// levels for each toner. A line that reports false ends the whole section, not just its own loop.
void AppendTonerDensityLines(SummaryWriter& w) {
    if (!w.Has(Feature::TonerDensityAdjust) || !w.Description()) return;
    const QualityPart& quality = w.Model().quality;
    // A black-and-white job on a colour printer uses black toner alone, so both the device and the
    // job must be in colour for four toners.
    const bool colour = IsColourDevice(w) && w.Settings().job.colourMode != ColourMode::Mono;
    w.Caption(IDS_SUMMARY_TONER_DENSITY);
    if (!quality.flags.Has(kDensityAdjustFlags)) {
        // Where "off" stands for the lowest density on the device, the wording says that the
        // printer adjusts it instead.
        w.Value(w.Has(Feature::DensityOffIsLowest) ? IDS_DENSITY_ADJUST_BY_PRINTER : IDS_DENSITY_ADJUST_OFF);
        return;
    }
    w.Value(IDS_DENSITY_ADJUST_ON);
    const UINT toners[] = {IDS_SUMMARY_CYAN, IDS_SUMMARY_MAGENTA, IDS_SUMMARY_YELLOW, IDS_SUMMARY_BLACK};
    // The toner number indexes both this array and tonerDensity, so the captions must stay in the
    // order from kCyan to kBlack. Without colour the loop starts at kBlack and runs once.
    for (int toner = colour ? kCyan : kBlack; toner <= kBlack; ++toner) {
        // The stored byte is centred on kNeutralTonerDensity; one below it becomes -1, the neutral
        // byte itself 0.
        const int step = quality.tonerDensity[toner] - kNeutralTonerDensity;
        if (!w.LineText(toners[toner], SignedStep(w, step), Indent::Sub)) return;
    }
    w.Line(IDS_SHEET_FINE_ADJUST, IDS_SUMMARY_LEVELS_BELOW);
    // Binds each caption to its levels by reference. The references point into the model, which
    // has to stay unchanged while the rows are written.
    const struct {
        UINT caption;
        const DensityLevels& levels;
    } fine[] = {
        {IDS_SUMMARY_CYAN, quality.fineCyan},
        {IDS_SUMMARY_MAGENTA, quality.fineMagenta},
        {IDS_SUMMARY_YELLOW, quality.fineYellow},
        {IDS_SUMMARY_BLACK, quality.fineBlack},
    };
    for (const auto& [caption, levels] : fine) {
        // Filters by the caption id, so black has to keep its own string.
        if (!colour && caption != IDS_SUMMARY_BLACK) continue;
        w.Line(caption, IDS_SUMMARY_LEVELS_BELOW, Indent::Sub);
        const std::pair<UINT, int> rows[] = {
            {IDS_SUMMARY_HIGH_DENSITY, levels.high},
            {IDS_SUMMARY_MEDIUM_DENSITY, levels.medium},
            {IDS_SUMMARY_LOW_DENSITY, levels.low},
        };
        for (const auto& [row, level] : rows) {
            // The fine levels are signed already, so no neutral value is taken off. The return
            // leaves both loops.
            if (!w.LineText(row, SignedStep(w, level), Indent::SubSub)) return;
        }
    }
}

// The general quality section. Black-and-white devices get the mode, the custom halftone values
// and the toner density on top; colour devices get the device halftones instead.
void AppendQualityLines(SummaryWriter& w) {
    const bool colour = IsColourDevice(w);
    if (!colour) AppendModeDetail(w);
    AppendPsResolution(w);
    // The international variant has no halftone lines in this section, whatever the device.
    // AppendDeviceHalftones has a narrower test of its own for its other caller.
    if (!IsVariant(w, Variant::International)) {
        if (colour) {
            AppendDeviceHalftones(w);
        } else {
            AppendMonoHalftones(w);
        }
    }
    AppendTonerSave(w);
    if (w.Has(Feature::AdvancedSmoothing)) {
        w.Line(IDS_SUMMARY_ADVANCED_SMOOTHING,
               NameOr(kSmoothingNames, static_cast<int>(w.Model().quality.advancedSmoothing), 0));
    }
    AppendPsSwitches(w);
    AppendGraphicsAndDepth(w);
    // Called just for black-and-white devices, so the section it writes is limited to black.
    if (!colour) AppendTonerDensityLines(w);
    AppendSmoothingLines(w);
    AppendQualityDetails(w);
}

namespace {

constexpr ItemId kPurposeColumnItem{3115};
constexpr ItemId kFullColorFixItem{3116};

// Purpose 4 is absent because its name depends on the device; AppendPrinterClassQualityLines
// chooses it. Adding it here would have no effect, as the choice there overwrites the result.
constexpr ValueName kPurposeNames[] = {
    {0, IDS_SUMMARY_PURPOSE_CUSTOM},  {1, IDS_PURPOSE_DOCUMENTS},          {2, IDS_PURPOSE_PUBLICATIONS},
    {3, IDS_PURPOSE_PRESENTATIONS},   {5, IDS_SUMMARY_PURPOSE_PHOTOS},     {6, IDS_SUMMARY_PURPOSE_GRAPHICS},
    {7, IDS_SUMMARY_PURPOSE_GENERAL}, {8, IDS_SUMMARY_PURPOSE_TEXT},       {9, IDS_SUMMARY_PURPOSE_LINES},
    {10, IDS_SUMMARY_PURPOSE_PROOF},  {12, IDS_SUMMARY_PURPOSE_FINE_TEXT}, {256, IDS_SUMMARY_PURPOSE_EDITED},
};
// Column 1 has no entry; the caller's fallback calls it the standard column.
constexpr ValueName kPurposeColumnNames[] = {{0, IDS_SUMMARY_COLUMN_DRAFT}, {2, IDS_HALFTONE_CUSTOM}};
constexpr ValueName kColourModeNames[] = {
    {0, IDS_COLOR_MODE_MONO}, {1, IDS_COLOR_MODE_COLOR}, {2, IDS_COLOR_MODE_AUTO}};
constexpr ValueName kSecondColourNames[] = {
    {0, IDS_SUMMARY_SECOND_RED},  {1, IDS_SUMMARY_SECOND_GREEN},   {2, IDS_SUMMARY_SECOND_BLUE},
    {3, IDS_SUMMARY_SECOND_CYAN}, {4, IDS_SUMMARY_SECOND_MAGENTA}, {5, IDS_SUMMARY_SECOND_YELLOW},
};
constexpr ValueName kPcResolutionNames[] = {
    {300, IDS_SUMMARY_RESOLUTION_300}, {600, IDS_RESOLUTION_600}, {1200, IDS_RESOLUTION_1200}};
constexpr ValueName kToneCurveNames[] = {{0, IDS_SUMMARY_TONE_CURVE_1},
                                         {1, IDS_SUMMARY_TONE_CURVE_2},
                                         {2, IDS_SUMMARY_TONE_CURVE_3},
                                         {3, IDS_SUMMARY_TONE_CURVE_4}};
// The rendering intents of the colour-matching block, in their stored order.
constexpr ValueName kIntentNames[] = {
    {0, IDS_MATCHING_PERCEPTUAL_MONITOR}, {1, IDS_MATCHING_COLORIMETRIC},     {2, IDS_MATCHING_SATURATION},
    {3, IDS_MATCHING_ABSOLUTE},           {4, IDS_MATCHING_PERCEPTUAL_PHOTO}, {5, IDS_MATCHING_VIVID},
};

// For bytes stored around the neutral density. The fine levels must go to SignedStep directly, or
// the neutral value would be subtracted from a number that is already signed.
std::wstring ByteStep(const SummaryWriter& w, int value) {
    return SignedStep(w, value - kNeutralTonerDensity);
}

void AppendPrinterClassResolution(SummaryWriter& w) {
    const DeviceDescription* description = w.Description();
    // With fewer than two resolutions there is no choice to report, so the line is left out. The
    // description is tested before its list is read.
    if (IsItemShown(w, ItemId::Resolution) && description && description->features.resolutions.size() >= 2) {
        w.Caption(IDS_SUMMARY_RESOLUTION);
        w.MappedValue(w.Settings().job.resolutionX, kPcResolutionNames);
    }
    // Independent of the test above, so a device with several resolutions and this feature gets
    // both lines under the same caption.
    if (w.Has(Feature::ResolutionMode)) {
        w.Line(IDS_SUMMARY_RESOLUTION, w.Model().quality.flags.Has(QualityFlag::ResolutionMode)
                                           ? IDS_SUMMARY_RESOLUTION_HIGH
                                           : IDS_SUMMARY_RESOLUTION_NORMAL);
    }
}

void AppendBlackDensity(SummaryWriter& w) {
    // The suppressing feature wins when a device has both.
    if (w.Has(Feature::NoBlackDensityLine) || !w.Has(Feature::BlackDensity)) return;
    const int black = w.Model().quality.tonerDensity[kBlack];
    w.Line(IDS_SUMMARY_BLACK_DENSITY,
           black >= 1 && black <= 17 ? IDS_SUMMARY_BLACK_DENSITY_LEVEL_1 + black - 1 : IDS_PRINTER_DEFAULT);
}

// Tests the TonerDensity flag itself and lists the four toners even for a black-and-white job,
// unlike AppendTonerDensityLines, which narrows the list to black.
void AppendPrinterClassTonerDensity(SummaryWriter& w) {
    const QualityPart& quality = w.Model().quality;
    w.Caption(IDS_SUMMARY_TONER_DENSITY);
    if (!quality.flags.Has(QualityFlag::TonerDensity)) {
        w.Value(IDS_DENSITY_ADJUST_OFF);
        return;
    }
    w.Value(IDS_DENSITY_ADJUST_ON);
    const UINT toners[] = {IDS_SUMMARY_CYAN, IDS_SUMMARY_MAGENTA, IDS_SUMMARY_YELLOW, IDS_SUMMARY_BLACK};
    for (int toner = kCyan; toner <= kBlack; ++toner) {
        if (!w.LineText(toners[toner], ByteStep(w, quality.tonerDensity[toner]), Indent::Sub)) return;
    }
}

// Covers the fine levels of black alone. It has no feature test, so the caption appears whenever
// this is called.
void AppendFineAdjustment(SummaryWriter& w) {
    const QualityPart& quality = w.Model().quality;
    w.Caption(IDS_SUMMARY_FINE_ADJUSTMENT);
    if (!quality.flags.Has(QualityFlag::FineAdjustment)) {
        w.Value(IDS_OFF);
        return;
    }
    w.Value(IDS_ON);
    // The chain is used for its short circuit: once a line returns false, the rows after it are
    // not written. The final result is dropped on purpose, as nothing follows it.
    w.LineText(IDS_SUMMARY_HIGH_DENSITY, SignedStep(w, quality.fineBlack.high), Indent::Sub) &&
        w.LineText(IDS_SUMMARY_MEDIUM_DENSITY, SignedStep(w, quality.fineBlack.medium), Indent::Sub) &&
        w.LineText(IDS_SUMMARY_LOW_DENSITY, SignedStep(w, quality.fineBlack.low), Indent::Sub);
}

// The two sub-switches matter just while the main VeluTone flag is set, so an "off" ends the
// group. The indented form nests them below the main line; the flat form puts them level with it.
void AppendImageEnhancement(SummaryWriter& w, bool indented) {
    const Flags<RenderFlag> flags = w.Settings().job.renderFlags;
    w.Caption(IDS_SUMMARY_IMAGE_ENHANCEMENT);
    // The indented form answers in the words of the device's switches, the other in those of the sub-switches.
    if (!flags.Has(RenderFlag::VeluTone)) {
        w.Value(indented ? IDS_OFF_2 : IDS_OFF);
        return;
    }
    w.Value(indented ? IDS_ON_2 : IDS_ON);
    const Indent indent = indented ? Indent::Sub : Indent::None;
    w.Caption(IDS_SUMMARY_VIVID_TONE_ALL, indent);
    w.OnOff(flags.Has(RenderFlag::VeluToneAll));
    w.Caption(IDS_SUMMARY_VIVID_TONE_VIVID, indent);
    w.OnOff(flags.Has(RenderFlag::VeluToneVivid));
}

}  // namespace

void AppendPrinterClassQualityLines(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const QualityPart& quality = w.Model().quality;
    const bool colour = IsColourDevice(w);
    // Four conditions must hold together. The column is part of the device's purpose list, so
    // without a description there is nothing to relate it to.
    if (!IsVariant(w, Variant::International) && w.Description() && w.Has(Feature::PurposeColumns) &&
        IsItemShown(w, kPurposeColumnItem)) {
        w.Line(IDS_SUMMARY_PURPOSE_COLUMN,
               NameOr(kPurposeColumnNames, static_cast<int>(quality.purposeColumn), IDS_SUMMARY_COLUMN_STANDARD));
    }
    if (!w.Has(Feature::UniversalDriver)) {
        const int purpose = s.quality.PurposeValue();
        UINT name = FindValueName(kPurposeNames, purpose);
        // Replaces whatever the map gave for 4. A colour device without BasicPurposes names it as
        // colour CAD, the others as designs.
        if (purpose == 4) {
            name = colour && !w.Has(Feature::BasicPurposes) ? IDS_SUMMARY_PURPOSE_CAD_COLOR : IDS_PURPOSE_DESIGNS;
        }
        // A purpose without a name, such as 11, is reported as unknown, so that the line never
        // lacks a value.
        w.Line(IDS_SUMMARY_PURPOSE, name ? name : IDS_SUMMARY_UNKNOWN);
    }
    if (colour) {
        w.Caption(IDS_SUMMARY_COLOR_MODE);
        w.MappedValue(static_cast<int>(s.job.colourMode), kColourModeNames);
    }
    const PsOptionBlock* options = w.OptionWords();
    // The driver's feature and the device's option words must both allow two-colour printing. The
    // words can be absent, hence the null test before they are read.
    if (w.Has(Feature::TwoColorPrinting) && options && options->functions.Has(DeviceFunction::TwoColorPrinting)) {
        w.Caption(IDS_SUMMARY_TWO_COLOR);
        if (quality.flags.Has(QualityFlag::TwoColour)) {
            w.Value(IDS_ON_2);
            w.Caption(IDS_SUMMARY_SECOND_COLOR, Indent::Sub);
            // The second colour is written just under an "on", because it has no meaning for a job
            // printed without it.
            w.MappedValue(quality.secondColour, kSecondColourNames);
        } else {
            w.Value(IDS_OFF_2);
        }
    }
    if (w.Has(Feature::HighSpeedColor) && IsItemShown(w, kFullColorFixItem)) {
        w.Caption(IDS_SUMMARY_PRINT_HIGH_SPEED);
        w.OnOff(w.Model().output.flags.Has(OutputFlag::FullColourFix));
    }
    // A missing description would make IsColourDevice answer false and choose the gray caption
    // wrongly, so the line is skipped instead.
    if (w.Description()) {
        w.Line(colour ? IDS_SUMMARY_COLOR_MATCHING_BY_USER : IDS_SUMMARY_GRAY_MATCHING_BY_USER,
               s.job.renderFlags.Has(RenderFlag::ManualColour) ? IDS_SUMMARY_APPLIED : IDS_SUMMARY_NOT_APPLIED);
    }
}

void AppendPrinterClassColorMatching(SummaryWriter& w) {
    const ColourMatching& matching = w.Settings().colour;
    w.Heading(IDS_SUMMARY_COLOR_MATCHING);
    // Fixes the reading order of the section. The slot constants find each entry in the block, so
    // the rows can be reordered without touching how the slots are stored.
    const std::pair<UINT, int> slots[] = {
        {IDS_SUMMARY_MATCHING_GRAPHICS, kGraphicsSlot},
        {IDS_SUMMARY_MATCHING_TEXT, kTextSlot},
        {IDS_SUMMARY_MATCHING_IMAGES, kImageSlot},
    };
    for (const auto& [caption, slot] : slots) {
        w.Caption(caption, Indent::Sub);
        // Intents have their own numbering, which is why kIntentNames is used and not the names
        // from MatchingMethodNames.
        w.MappedValue(static_cast<int>(matching.slots[slot].icc.intent), kIntentNames);
    }
}

// The long printer-class section, which mixes shared helpers with lines of its own. The sequence
// of calls is the visible order, so moving a call moves its lines in the summary.
void AppendPrinterClassQualityDetails(SummaryWriter& w) {
    const DeviceDescription* description = w.Description();
    // Returns before the first line is written, so a missing description yields an empty section
    // rather than half of one.
    if (!description) return;
    const FullDevmode& s = w.Settings();
    const QualityPart& quality = w.Model().quality;
    const bool colour = description->IsColor();
    AppendGraphicsMode(w);
    AppendModeDetail(w);
    AppendPrinterClassResolution(w);
    AppendColorDepth(w);
    AppendDeviceHalftones(w);
    AppendScreen(w);
    if (w.Has(Feature::CalibrationTables)) {
        w.Caption(IDS_SUMMARY_TEXT_ENHANCEMENT);
        w.OnOff(quality.flags.Has(QualityFlag::TextEnhancement));
    }
    AppendTonerSave(w);
    AppendBlackDensity(w);
    AppendFineAdjustment(w);
    AppendTonerDensityLines(w);
    if (w.Has(Feature::EdgeEnhancement)) {
        w.Caption(IDS_SUMMARY_EDGE_ENHANCEMENT);
        w.Value(quality.flags.Has(QualityFlag::EdgeEnhancement) ? IDS_ON_2 : IDS_OFF_2);
    }
    if (w.Has(Feature::AdvancedSmoothing)) {
        w.Line(IDS_SUMMARY_ADVANCED_SMOOTHING, NameOr(kSmoothingNames, static_cast<int>(quality.advancedSmoothing), 0));
    }
    AppendImageDetails(w);
    AppendPrinterClassTonerDensity(w);
    if (colour && !IsVariant(w, Variant::International)) {
        const int compensation = s.quality.greyCompensation.Raw();
        w.Caption(IDS_SUMMARY_GRAY_COMPENSATION);
        // Zero is the printer default, and 1 to 9 index nine consecutive string ids: 1 gives the
        // first and 9 the id 8 above it. A number above 9 gives id 0 instead of an unrelated
        // string.
        w.Value(compensation == 0   ? IDS_PRINTER_DEFAULT
                : compensation <= 9 ? IDS_SUMMARY_GRAY_COMPENSATION_1 + compensation - 1
                                    : 0);
    }
    AppendSmoothingDetails(w);
    if (w.Has(Feature::UniversalDriver) && description->identity.pageLanguage.family == PdlFamily::TorvLx) {
        w.Caption(IDS_SUMMARY_TONE_CURVE);
        // Here the gamma field of the image slot is read as a curve number from 0 to 3, not as a
        // gamma value.
        w.MappedValue(s.colour.slots[kImageSlot].icc.gamma, kToneCurveNames);
    }
    AppendTrapping(w);
    if (w.Has(Feature::ImageEnhancement)) AppendImageEnhancement(w, true);
}

// For PostScript settings, where 1 is on and 2 is off. Zero is missing from the map and becomes
// the printer default.
void AppendSmoothingSwitch(SummaryWriter& w) {
    w.Line(IDS_SUMMARY_SMOOTHING, NameOr(kOnOffDefaultNames, w.Model().output.smoothing.Raw(), IDS_PRINTER_DEFAULT));
}

// The counterpart of AppendSmoothingSwitch for line refinement. Neither checks the model, so the
// caller decides whether the line applies.
void AppendLineRefineSwitch(SummaryWriter& w) {
    w.Line(IDS_SUMMARY_LINE_REFINE, NameOr(kOnOffDefaultNames, w.Model().output.lineRefine.Raw(), IDS_PRINTER_DEFAULT));
}

void AppendSharpnessLevel(SummaryWriter& w) {
    w.Caption(IDS_SUMMARY_SHARPNESS);
    // The sharpness number alone can't show that it is unused, so the bit is tested first. With it
    // clear, the stored number is ignored and the line says off.
    if ((w.Model().ps.flags.Raw() & kSharpnessInForce) == 0) {
        w.Value(IDS_SUMMARY_GRAYSCALE_PROFILE_OFF);
        return;
    }
    // Centres the stored number on 3: 1 becomes -2 and reads as softer, 3 becomes 0 and reads as
    // unchanged, 5 becomes 2 and reads as sharper. AppendImageDetails has the same middle.
    const int step = w.Model().quality.sharpness - 3;
    w.ValueText(w.Format(step < 0    ? IDS_SUMMARY_LEVEL_SOFTER
                         : step == 0 ? IDS_SUMMARY_LEVEL_AS_IS
                                     : IDS_SUMMARY_LEVEL_SHARPER,
                         step));
}

// A shorter section with fewer conditions than AppendQualityLines: the toner save line ignores the
// item and the driver kind, and gray mode is written for colour devices too.
void AppendPostScriptQualityDetails(SummaryWriter& w) {
    AppendModeDetail(w);
    AppendPsResolution(w);
    w.Caption(IDS_SUMMARY_TONER_SAVE);
    const auto save = w.Settings().quality.tonerSave.Raw();
    w.Value(save == 1 ? IDS_OFF_2 : save == 2 ? IDS_ON_2 : IDS_PRINTER_DEFAULT);
    AppendNegativeAndMirror(w);
    AppendGrayMode(w);
}

// Colour devices get the halftone without its custom frequency and angle, and the international
// variant drops it. Black-and-white devices get gray mode and the full halftone in each variant.
void AppendColorDetailsOfQuality(SummaryWriter& w) {
    if (IsColourDevice(w)) {
        if (!IsVariant(w, Variant::International)) AppendMonoHalftones(w, false);
    } else {
        AppendGrayMode(w);
        AppendMonoHalftones(w);
    }
    AppendNegativeAndMirror(w);
    AppendOutputFormat(w);
}

// Has none of the conditions of AppendGraphicsMode and a different word for vector, so the caller
// must know that the line belongs in its section.
void AppendRasterGraphicsMode(SummaryWriter& w) {
    w.Line(IDS_SUMMARY_GRAPHICS_MODE,
           w.Settings().job.graphicsMode != GraphicsMode::Vector ? IDS_SUMMARY_RASTER : IDS_SUMMARY_VECTOR_2);
}

void AppendFontsAsGraphics(SummaryWriter& w) {
    w.Caption(IDS_SUMMARY_FONTS_AS_GRAPHICS);
    w.OnOff(w.Settings().job.renderFlags.Has(RenderFlag::FontsAsGraphics));
}

// Gives callers elsewhere the flat form of the image enhancement group, whose helper is local to
// this part of the code.
void AppendVividToneSwitches(SummaryWriter& w) {
    AppendImageEnhancement(w, false);
}

// A subset of the printer-class details, in the same order, for a section about images. The shared
// helpers keep the wording of the two alike.
void AppendPrinterClassImageLines(SummaryWriter& w) {
    // Some of the helpers would still write lines without a description, so the test has to be
    // made here.
    if (!w.Description()) return;
    AppendImageDetails(w);
    AppendSmoothingDetails(w);
    AppendTrapping(w);
    if (w.Has(Feature::ImageEnhancement)) AppendImageEnhancement(w, true);
}

}  // namespace vms
