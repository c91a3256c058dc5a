// The colour lines of the PostScript printers: the profiles and matching of RGB and CMYK data, and the printer's
// colour switches.
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "psmodel/profiles/profile_name_tables.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/postscript/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/quality_lines.h"
#include "summary/lines/section_lines.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/shared_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Codes other than these two are shown as the printer's default by the callers.
constexpr ValueName kSpotColorNames[] = {{1, IDS_ON_3}, {2, IDS_OFF_2}};
// The brightness in steps of five percent around 100.
constexpr ValueName kBrightnessSteps[] = {{85, -3}, {90, -2}, {95, -1}, {100, 0}, {105, 1}, {110, 2}, {115, 3}};

// A stored profile name as the user knows it: the word of a built-in profile, else the name itself.
std::wstring ProfileLabel(const SummaryWriter& w, std::span<const ProfileNameRow> table,
                          std::span<const wchar_t> field) {
    // Rows are compared with the exact stored text and the first hit wins. A name that is in no
    // row, such as that of a profile the user has added, is shown unchanged.
    const std::wstring_view stored = FieldText(field);
    for (const ProfileNameRow& row : table) {
        if (row.name == stored) return w.Load(row.stringId);
    }
    return std::wstring(stored);
}

// Turns an array member of any size into a span with its length, so that ProfileLabel can read
// fields of different sizes.
template <std::size_t N>
std::span<const wchar_t> Field(const wchar_t (&field)[N]) {
    return field;
}

// Code 1 is on and 2 is off; every other code, 0 included, reads as the printer's default.
bool DefaultOnOffValue(SummaryWriter& w, int value) {
    return w.Value(value == 1 ? IDS_ON : value == 2 ? IDS_OFF : IDS_PRINTER_DEFAULT);
}

// The three-way switches of the colour page, whose codes run the other way.
bool OffOnDefaultValue(SummaryWriter& w, OffOnDefault value, UINT on, UINT off) {
    // Here an unknown code falls to the `off` text, not to the printer's default as in
    // DefaultOnOffValue. The caller gives the words, since some lines do not say plain on and off.
    return w.Value(value == OffOnDefault::On ? on : value == OffOnDefault::PrinterDefault ? IDS_PRINTER_DEFAULT : off);
}

void AppendOutputProfile(SummaryWriter& w) {
    w.LineText(IDS_SUMMARY_OUTPUT_PROFILE, ProfileLabel(w, kOutputProfileNames, Field(w.Model().colour.outputProfile)));
}

// The stored percentage counts only while useBrightness is not 0; otherwise the line says normal,
// whatever the percentage is.
void AppendBrightness(SummaryWriter& w) {
    const PsColourPart& colour = w.Model().colour;
    w.Caption(IDS_SUMMARY_PRINTER_BRIGHTNESS);
    if (colour.useBrightness == 0) {
        w.Value(IDS_SUMMARY_BRIGHTNESS_NORMAL);
        return;
    }
    const int percent = colour.brightness;
    // The table turns a percentage into a signed step, hence the cast to int: 90 gives -2 and 115
    // gives 3.
    const int step = static_cast<int>(FindValueName(kBrightnessSteps, percent));
    // The text follows the percentage, and the step fills it in. So 90 takes the darker text with
    // -2, 110 the lighter text with 2, and exactly 100 the unchanged one.
    const UINT format =
        percent >= 100 ? (percent == 100 ? IDS_SUMMARY_UNCHANGED : IDS_SUMMARY_LIGHTER) : IDS_SUMMARY_DARKER;
    w.ValueText(w.Format(format, step));
}

void AppendTonerAdjustment(SummaryWriter& w) {
    const QualityPart& quality = w.Model().quality;
    w.Caption(IDS_SUMMARY_TONER_DENSITY);
    // Only the value 1 means that the user sets the densities. With any other value the toner
    // lines are left out, as the printer decides.
    if (w.Model().ps.tonerDensityAdjustment != 1) {
        w.Value(IDS_DENSITY_ADJUST_BY_PRINTER);
        return;
    }
    w.Value(IDS_DENSITY_ADJUST_ON);
    // Indexed by the toner code in the loop below, so the order must stay that of kCyan to kBlack.
    const UINT toners[] = {IDS_SUMMARY_CYAN, IDS_SUMMARY_MAGENTA, IDS_SUMMARY_YELLOW, IDS_SUMMARY_BLACK};
    const bool colour = w.Settings().job.colourMode != ColourMode::Mono;
    // A mono job starts at kBlack and so gets a single line; any other colour mode gets all four.
    for (int toner = colour ? kCyan : kBlack; toner <= kBlack; ++toner) {
        // Densities are stored as absolute values but shown as distances from the neutral one: a
        // density two above neutral gives step 2 and the "up" text, one below gives -1 and the
        // "down" text.
        const int step = quality.tonerDensity[toner] - kNeutralTonerDensity;
        const UINT format = step < 0    ? IDS_SUMMARY_FORMAT_STEP_DOWN
                            : step == 0 ? IDS_SUMMARY_FORMAT_STEP_NONE
                                        : IDS_SUMMARY_FORMAT_STEP_UP;
        // Once the writer refuses a line, the remaining toners are not tried.
        if (!w.LineText(toners[toner], w.Format(format, step), Indent::Sub)) return;
    }
}

// The feature changes only the wording of the caption. The single adjustments follow only when
// manual colour is on, since they have no effect to report otherwise.
void AppendColorAdjustment(SummaryWriter& w) {
    w.Caption(w.Has(Feature::ColorAdjustmentTitle) ? IDS_SUMMARY_COLOR_ADJUSTMENT_2 : IDS_SUMMARY_COLOR_ADJUSTMENT);
    if (w.Settings().job.renderFlags.Has(RenderFlag::ManualColour)) {
        w.Value(IDS_ON);
        AppendColorAdjustments(w);
    } else {
        w.Value(IDS_OFF);
    }
}

// The two finer vivid-tone switches are written only when vivid tone itself is on. Colour
// detection counts as on for the value 1 alone.
void AppendColorAdjustmentLines(SummaryWriter& w) {
    const Flags<RenderFlag> flags = w.Settings().job.renderFlags;
    AppendColorAdjustment(w);
    w.Caption(IDS_SUMMARY_VIVID_TONE);
    if (!flags.Has(RenderFlag::VeluTone)) {
        w.Value(IDS_OFF_2);
    } else {
        w.Value(IDS_ON_2);
        w.Caption(IDS_SUMMARY_VIVID_TONE_ALL);
        w.OnOff(flags.Has(RenderFlag::VeluToneAll));
        w.Caption(IDS_SUMMARY_VIVID_TONE_VIVID);
        w.OnOff(flags.Has(RenderFlag::VeluToneVivid));
    }
    w.Caption(IDS_SUMMARY_DETECT_COLOR);
    w.OnOff(w.Model().colour.detectColour == 1);
}

// Lines inside an IsItemShown test appear only if that item is shown for this printer. The source
// profile, matching method, RGB pure black, output profile and GCR lines are written without such
// a test.
void AppendColorManagementLines(SummaryWriter& w) {
    const PsColourPart& colour = w.Model().colour;
    if (IsItemShown(w, ItemId::RgbMatching)) {
        // Every matching other than DeviceLink is named as ICC; the CMYK line below follows the
        // same rule.
        w.Line(IDS_SUMMARY_RGB_MATCHING,
               colour.rgbMatching == ProfileMatching::DeviceLink ? IDS_RGB_MATCHING_DEVICE_LINK : IDS_RGB_MATCHING_ICC);
    }
    w.LineText(IDS_SUMMARY_SOURCE_PROFILE, ProfileLabel(w, kSourceProfileNames, Field(colour.sourceProfile)));
    w.Caption(IDS_SUMMARY_MATCHING_METHOD);
    // FindValueName answers 0 for a code that it has no name for, and 0 is then replaced by the
    // printer's default.
    const UINT method = FindValueName(MatchingMethodNames(), static_cast<int>(colour.matchingMethod));
    w.Value(method ? method : IDS_PRINTER_DEFAULT);
    w.Caption(IDS_SUMMARY_RGB_PURE_BLACK);
    OffOnDefaultValue(w, colour.rgbPureBlack, IDS_ON, IDS_OFF);
    if (IsItemShown(w, ItemId::RgbInput)) {
        w.LineText(IDS_SUMMARY_RGB_INPUT_PROFILE,
                   ProfileLabel(w, kRgbInputProfileNames, Field(colour.rgbInputProfile)));
    }
    if (IsItemShown(w, ItemId::CmykMatching)) {
        w.Line(IDS_SUMMARY_CMYK_MATCHING, colour.cmykMatching == ProfileMatching::DeviceLink
                                              ? IDS_CMYK_MATCHING_DEVICE_LINK
                                              : IDS_CMYK_MATCHING_ICC);
    }
    if (IsItemShown(w, ItemId::SimulationProfile)) {
        w.LineText(IDS_SUMMARY_SIMULATION_PROFILE,
                   ProfileLabel(w, kSimulationProfileNames, Field(colour.simulationProfile)));
    }
    if (IsItemShown(w, ItemId::CmykPureBlackProcess)) {
        w.Caption(IDS_SUMMARY_CMYK_PURE_BLACK);
        OffOnDefaultValue(w, colour.cmykPureBlack, IDS_ON, IDS_OFF);
    }
    if (IsItemShown(w, ItemId::CmykInput)) {
        w.LineText(IDS_SUMMARY_CMYK_INPUT_PROFILE,
                   ProfileLabel(w, kCmykInputProfileNames, Field(colour.cmykInputProfile)));
    }
    AppendOutputProfile(w);
    w.Caption(IDS_SUMMARY_FULL_GCR);
    w.OnOff(colour.greyCompensation != 0);
}

// This and the next two functions write their line without testing features or items. The caller
// has to decide whether the line belongs in the summary, as AppendColorDetails does.
void AppendColorCombine(SummaryWriter& w) {
    w.Caption(IDS_SUMMARY_COLOR_COMBINE);
    DefaultOnOffValue(w, static_cast<int>(w.Model().ps.colourCombine));
}

void AppendCompositeOverprint(SummaryWriter& w) {
    w.Caption(IDS_SUMMARY_COMPOSITE_OVERPRINT);
    DefaultOnOffValue(w, static_cast<int>(w.Model().ps.compositeOverprint));
}

void AppendSpotColorMatching(SummaryWriter& w) {
    w.Caption(IDS_SUMMARY_SPOT_COLOR_MATCHING);
    const UINT name = FindValueName(kSpotColorNames, static_cast<int>(w.Model().ps.spotColourMatching));
    w.Value(name ? name : IDS_PRINTER_DEFAULT);
}

// The order of the calls is the order of the lines in the summary. The international variant
// leaves out pure black text, black overprint and the greyscale profile.
void AppendColorQualityLines(SummaryWriter& w) {
    const PsColourPart& colour = w.Model().colour;
    const PostScriptPart& ps = w.Model().ps;
    const bool international = IsVariant(w, Variant::International);
    if (!international) {
        w.Caption(IDS_SUMMARY_PURE_BLACK_TEXT);
        DefaultOnOffValue(w, static_cast<int>(colour.pureBlackText));
        // This feature is a negative one: a model that has it loses the line. The composite
        // overprint test below works the same way.
        if (!w.Has(Feature::NoBlackOverprint) && IsItemShown(w, ItemId::BlackOverprint)) {
            w.Caption(IDS_SUMMARY_BLACK_OVERPRINT);
            DefaultOnOffValue(w, static_cast<int>(colour.blackOverprint));
        }
    }
    if (w.Has(Feature::ColorCombine) && IsItemShown(w, ItemId::ColorCombine)) {
        w.Caption(IDS_SUMMARY_COLOR_COMBINE);
        DefaultOnOffValue(w, static_cast<int>(ps.colourCombine));
    }
    if (!w.Has(Feature::NoCompositeOverprint) && IsItemShown(w, ItemId::CompositeOverprint)) {
        w.Caption(IDS_SUMMARY_COMPOSITE_OVERPRINT);
        DefaultOnOffValue(w, static_cast<int>(ps.compositeOverprint));
    }
    const PsOptionBlock* options = w.OptionWords();
    // The model must know the function and the printer's option block must report it. Without an
    // option block the line is left out.
    if (w.Has(Feature::SpotColorMatching) && options && options->functions.Has(DeviceFunction::SpotColorMatching)) {
        w.Caption(IDS_SUMMARY_SPOT_COLOR_MATCHING);
        const UINT name = FindValueName(kSpotColorNames, static_cast<int>(ps.spotColourMatching));
        w.Value(name ? name : IDS_PRINTER_DEFAULT);
    }
    if (w.Has(Feature::TonerAdjustment)) AppendTonerAdjustment(w);
    // Called for every model, also after AppendTonerAdjustment has written its own lines.
    AppendTonerDensityLines(w);
    if (w.Has(Feature::BrightnessInColorDetails)) AppendBrightness(w);
    if (!international) {
        w.Caption(IDS_SUMMARY_GRAYSCALE_PROFILE);
        // The printer's default has a word of its own here, whereas AppendColorMatchingDetails
        // shows everything except On as off.
        OffOnDefaultValue(w, colour.useGreyProfile, IDS_ADVANCED_OPTION_ON, IDS_SUMMARY_GRAYSCALE_PROFILE_OFF);
    }
    AppendColorAdjustmentLines(w);
    if (w.Has(Feature::HighSpeedColor)) {
        w.Caption(IDS_SUMMARY_PRINT_HIGH_SPEED);
        w.OnOff(ps.flags.Has(PsFlag::HighSpeed));
    }
}

}  // namespace

// Management comes before quality, which fixes the order of the two groups. Neither function looks
// at the description.
void AppendColorLines(SummaryWriter& w) {
    AppendColorManagementLines(w);
    AppendColorQualityLines(w);
}

// A shorter form of the colour lines, grouped under an RGB and a CMYK heading. It tests no items,
// so both groups appear for every printer.
void AppendColorMatchingDetails(SummaryWriter& w) {
    const PsColourPart& colour = w.Model().colour;
    const DeviceDescription* description = w.Description();
    // This goes by the language in the description, not by the variant as elsewhere; without a
    // description the two lines are left out.
    if (description && description->identity.language == Language::Japanese) {
        w.Caption(IDS_SUMMARY_PURE_BLACK_TEXT);
        DefaultOnOffValue(w, static_cast<int>(colour.pureBlackText));
        w.Caption(IDS_SUMMARY_BLACK_OVERPRINT);
        DefaultOnOffValue(w, static_cast<int>(colour.blackOverprint));
    }
    w.Heading(IDS_SUMMARY_RGB_DATA);
    w.LineText(IDS_SUMMARY_SOURCE_PROFILE, ProfileLabel(w, kSourceProfileNames, Field(colour.sourceProfile)),
               Indent::Sub);
    w.Caption(IDS_SUMMARY_MATCHING_METHOD, Indent::Sub);
    const UINT method = FindValueName(MatchingMethodNames(), static_cast<int>(colour.matchingMethod));
    w.Value(method ? method : IDS_PRINTER_DEFAULT);
    w.Heading(IDS_SUMMARY_CMYK_DATA);
    w.LineText(IDS_SUMMARY_SIMULATION_PROFILE,
               ProfileLabel(w, kSimulationProfileNames, Field(colour.simulationProfile)), Indent::Sub);
    if (!IsVariant(w, Variant::International)) {
        w.Line(IDS_SUMMARY_GRAYSCALE_PROFILE,
               colour.useGreyProfile == OffOnDefault::On ? IDS_ADVANCED_OPTION_ON : IDS_SUMMARY_GRAYSCALE_PROFILE_OFF);
    }
    AppendOutputProfile(w);
    AppendBrightness(w);
}

// Nothing is written without a description, because the colour test below reads it.
void AppendColorDetails(SummaryWriter& w) {
    if (!w.Description()) return;
    // A model without the colour page gets its three PostScript switches here, each only if its
    // item is shown.
    if (!w.Has(Feature::ColorPage)) {
        if (IsItemShown(w, ItemId::ColorCombine)) AppendColorCombine(w);
        if (IsItemShown(w, ItemId::CompositeOverprint)) AppendCompositeOverprint(w);
        if (IsItemShown(w, ItemId::SpotColorMatching)) AppendSpotColorMatching(w);
    }
    if (w.Description()->IsColor()) AppendColorAdjustment(w);
    // Runs for mono and colour printers alike, after the lines of this function.
    AppendColorDetailsOfQuality(w);
}

}  // namespace vms
