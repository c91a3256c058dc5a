/*
 * Writes the summary lines for the page ranges that have settings of their own.
 * AppendExceptionPages walks the model's records and hands them one at a time to a short-lived
 * RangeLines, whose Write puts out the page numbers first and then a caption and a value for each
 * setting the range changes. A setting that still follows the job writes nothing, so a short
 * listing means few changes. A caption goes out before its value, and the order of the blocks in
 * Write is the order of the lines. Only the page text and the image shift can end a range early.
 */
#include "summary/lines/exception_lines.h"

#include <string>

#include "base/lengths.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "context/printer_traits.h"
#include "psmodel/profiles/color_profile_names.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/postscript/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/quality_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_model_values.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// A range's lines stand one space in, its image shifts three.
constexpr std::wstring_view kRangeIndent = L" ";
constexpr std::wstring_view kShiftIndent = L"   ";
// The pages of a range are shown in a field of this many characters.
constexpr std::size_t kRangeTextLength = 31;

// "Same as the job" has no entry here, because Write tests for it before it looks a name up. The
// same holds for the printing, colour mode, matching and grey profile tables below.
constexpr ValueName kSelectByNames[] = {
    {static_cast<int>(ExceptionSelectBy::PaperSource), IDS_SELECT_BY_SOURCE},
    {static_cast<int>(ExceptionSelectBy::PaperType), IDS_SELECT_BY_TYPE},
};
constexpr ValueName kPrintingNames[] = {
    {static_cast<int>(ExceptionPrinting::OneSided), IDS_ONE_SIDED},
    {static_cast<int>(ExceptionPrinting::TwoSided), IDS_TWO_SIDED},
};
// The field holds the resolution number itself, so the table is keyed by 600 and 1200. A 0 follows
// the job and never reaches the lookup.
constexpr ValueName kResolutionNames[] = {{600, IDS_RESOLUTION_600}, {1200, IDS_RESOLUTION_1200}};
// The screens that a range's listing names; unlike the job's page it has no "Printer default".
constexpr ValueName kHalftoneNames[] = {
    {static_cast<int>(MonoHalftone::Resolution), IDS_HALFTONE_RESOLUTION},
    {static_cast<int>(MonoHalftone::Gradation), IDS_HALFTONE_GRADATION},
    {static_cast<int>(MonoHalftone::Legacy), IDS_HALFTONE_FINE_GRAIN},
    {static_cast<int>(MonoHalftone::Pattern1), IDS_PATTERN_1},
    {static_cast<int>(MonoHalftone::Pattern2), IDS_PATTERN_2},
    {static_cast<int>(MonoHalftone::Pattern3), IDS_PATTERN_3},
    {static_cast<int>(MonoHalftone::Pattern4), IDS_PATTERN_4},
    {static_cast<int>(MonoHalftone::Pattern5), IDS_PATTERN_5},
    {static_cast<int>(MonoHalftone::Pattern6), IDS_PATTERN_6},
    {static_cast<int>(MonoHalftone::Pattern7), IDS_PATTERN_7},
    {static_cast<int>(MonoHalftone::Custom), IDS_HALFTONE_CUSTOM},
    {static_cast<int>(MonoHalftone::HighResolution), IDS_HALFTONE_HIGH_RESOLUTION},
};
constexpr ValueName kColourModeNames[] = {
    {static_cast<int>(ExceptionColourMode::Mono), IDS_COLOR_MODE_MONO},
    {static_cast<int>(ExceptionColourMode::Auto), IDS_COLOR_MODE_AUTO},
};
// RGB and CMYK matching share one set of codes but have different strings, hence two tables with
// the same keys.
constexpr ValueName kRgbMatchingNames[] = {
    {static_cast<int>(ExceptionMatching::Icc), IDS_RGB_MATCHING_ICC},
    {static_cast<int>(ExceptionMatching::DeviceLink), IDS_RGB_MATCHING_DEVICE_LINK},
};
constexpr ValueName kCmykMatchingNames[] = {
    {static_cast<int>(ExceptionMatching::Icc), IDS_CMYK_MATCHING_ICC},
    {static_cast<int>(ExceptionMatching::DeviceLink), IDS_CMYK_MATCHING_DEVICE_LINK},
};
// The sheet's smoothing list; 0 is the job's smoothing. Only the low byte of the field counts.
constexpr ValueName kSmoothingNames[] = {
    {static_cast<int>(Smoothing::Off), IDS_OFF_2},
    {static_cast<int>(Smoothing::Smooth1), IDS_SMOOTH_1},
    {static_cast<int>(Smoothing::Smooth2), IDS_SMOOTH_2},
};
constexpr ValueName kGreyProfileNames[] = {
    {static_cast<int>(ExceptionGreyProfile::On), IDS_ON_3},
    {static_cast<int>(ExceptionGreyProfile::Off), IDS_OFF_2},
};
// Under-colour removal by the output profile keeps its own two codes.
constexpr ValueName kUcrNames[] = {{2, IDS_OFF_2}, {4, IDS_ON_2}};

// Holds references only, so the writer and the record must outlive the object.
// AppendExceptionRange builds it as a temporary and runs Write within the same expression.
class RangeLines {
public:
    RangeLines(SummaryWriter& writer, const ExceptionRecord& range) : w_(writer), r_(range) {}

    void Write() {
        // A range from 3 to 3 takes the single-page text with one number; a range from 3 to 7
        // takes the text with both.
        const std::wstring pages = r_.firstPage == r_.lastPage
                                       ? w_.Format(IDS_SUMMARY_EXCEPTION_PAGE, r_.firstPage)
                                       : w_.Format(IDS_SUMMARY_EXCEPTION_PAGES, r_.firstPage, r_.lastPage);
        // This comes before any other output, so a range that fails here leaves no stray lines
        // behind. A text of 31 characters still passes; one of 32 drops the whole range.
        if (pages.size() > kRangeTextLength || !w_.ValueText(pages)) return;

        // A range that follows the job takes the job's own choice from the SelectByType flag. At
        // most one of bySource and byType is true, so a paper source kept in the record is not
        // listed while paper is chosen by type, and the other way round.
        const bool bySource =
            r_.selectBy == ExceptionSelectBy::PaperSource ||
            (r_.selectBy == ExceptionSelectBy::SameAsJob && !w_.Model().source.flags.Has(SourceFlag::SelectByType));
        const bool byType =
            r_.selectBy == ExceptionSelectBy::PaperType ||
            (r_.selectBy == ExceptionSelectBy::SameAsJob && w_.Model().source.flags.Has(SourceFlag::SelectByType));
        // This line appears only when the range makes the choice itself. The source or type line
        // below can appear without it, when the range follows the job's way of choosing but names
        // another paper.
        if (r_.selectBy != ExceptionSelectBy::SameAsJob) {
            Caption(IDS_SUMMARY_SELECT_PAPER_BY);
            w_.MappedValue(static_cast<int>(r_.selectBy), kSelectByNames);
        }
        // A zero bin means that the range sets no source, so no line is written.
        if (bySource && r_.paperSource != BinId{}) {
            Caption(IDS_SUMMARY_PAPER_SOURCE);
            w_.ValueText(GetPaperDisplayName(w_.Context(), r_.paperSource));
        }
        if (byType && r_.paperType != kMediaSameAsJob) {
            Caption(IDS_SUMMARY_PAPER_TYPE);
            // The media type is looked up by library and type together, so both fields of the
            // record have to be passed.
            w_.ValueText(GetMediaTypeName(w_.Context(), {r_.mediaLibraryId, r_.paperType}).name);
        }
        if (r_.outputSize != PaperId::None) {
            Caption(IDS_SUMMARY_OUTPUT_SIZE);
            w_.ValueText(PaperNameOrUnknown(w_, r_.outputSize));
        }
        if (r_.printing != ExceptionPrinting::SameAsJob) {
            Caption(IDS_SUMMARY_PRINT_STYLE);
            w_.MappedValue(static_cast<int>(r_.printing), kPrintingNames);
        }
        // A false result drops every line below, from the resolution to the grey profile. A range
        // without its own shift returns true and goes on.
        if (!WriteShift()) return;
        if (r_.resolution != 0) {
            Caption(IDS_SUMMARY_RESOLUTION);
            w_.MappedValue(r_.resolution, kResolutionNames);
        }
        // The mask comes before the test for zero. A field of 0x0100 has a low byte of 0 and
        // writes no line, while 0x0102 is looked up as 2.
        if (const int smoothing = r_.advancedSmoothing & 0xFF; smoothing != 0) {
            Caption(IDS_SUMMARY_EXCEPTION_SMOOTHING);
            w_.MappedValue(smoothing, kSmoothingNames);
        }
        WriteHalftoning();
        // Levels are passed as the distance from the middle. A sharpness level of 5 becomes 2, a
        // level of 3 becomes 0 and a level of 1 becomes -2; density is counted from 2 in the same
        // way.
        WriteLevel(IDS_SUMMARY_SHARPNESS, r_.sharpness, r_.sharpnessLevel - kSharpnessMiddle, IDS_SUMMARY_LEVEL_SOFTER,
                   IDS_SUMMARY_LEVEL_SHARPER);
        WriteLevel(IDS_SUMMARY_DENSITY, r_.densityFine, r_.densityFineLevel - kDensityMiddle, IDS_SUMMARY_LEVEL_LIGHTER,
                   IDS_SUMMARY_LEVEL_DARKER);
        if (r_.colourMode != ExceptionColourMode::SameAsJob) {
            Caption(IDS_SUMMARY_COLOR_MODE);
            w_.MappedValue(static_cast<int>(r_.colourMode), kColourModeNames);
        }
        if (r_.rgbMatching != ExceptionMatching::SameAsJob) {
            Caption(IDS_SUMMARY_RGB_MATCHING);
            w_.MappedValue(static_cast<int>(r_.rgbMatching), kRgbMatchingNames);
        }
        Profile(IDS_SUMMARY_SOURCE_PROFILE, ProfileList::RgbSource, r_.sourceProfile);
        if (r_.matchingMethod != kMatchingMethodSameAsJob) {
            Caption(IDS_SUMMARY_MATCHING_METHOD);
            w_.MappedValue(r_.matchingMethod, MatchingMethodNames());
        }
        // One field carries two switches. The RGB switch is read where it stands; the CMYK switch
        // further down is first shifted into the same place by kCmykPureBlackShift, so that Switch
        // can test both with the same masks.
        Switch(IDS_SUMMARY_RGB_PURE_BLACK, r_.pureBlack);
        Profile(IDS_SUMMARY_RGB_INPUT_PROFILE, ProfileList::RgbIlluminant, r_.rgbInputProfile);
        if (r_.cmykMatching != ExceptionMatching::SameAsJob) {
            Caption(IDS_SUMMARY_CMYK_MATCHING);
            w_.MappedValue(static_cast<int>(r_.cmykMatching), kCmykMatchingNames);
        }
        Profile(IDS_SUMMARY_SIMULATION_PROFILE, ProfileList::Simulation, r_.simulationProfile);
        Switch(IDS_SUMMARY_CMYK_PURE_BLACK, static_cast<std::uint8_t>(r_.pureBlack >> kCmykPureBlackShift));
        Profile(IDS_SUMMARY_CMYK_INPUT_PROFILE, ProfileList::CmykIlluminant, r_.cmykInputProfile);
        // Here the field is compared as a whole value and not bit by bit as in Switch, and its
        // names come from a table of their own.
        if (r_.outputProfileUcr != ExceptionSwitch::SameAsJob) {
            Caption(IDS_SUMMARY_OUTPUT_PROFILE_UCR);
            w_.MappedValue(static_cast<int>(r_.outputProfileUcr), kUcrNames);
        }
        if (r_.useGreyProfile != ExceptionGreyProfile::SameAsJob) {
            Caption(IDS_SUMMARY_EXCEPTION_GREY_PROFILE);
            w_.MappedValue(static_cast<int>(r_.useGreyProfile), kGreyProfileNames);
        }
    }

private:
    static constexpr int kSharpnessMiddle = 3;
    static constexpr int kDensityMiddle = 2;

    // Puts the indent in front of the caption text and returns the writer's result. Only the loop
    // in WriteShift acts on that result; the other callers go straight on to the value.
    bool Caption(UINT id, std::wstring_view indent = kRangeIndent) {
        return w_.CaptionText(std::wstring(indent) + CaptionOf(w_, id));
    }

    // A switch of three bits: "same as the job" writes no line.
    void Switch(UINT caption, std::uint8_t bits) {
        // The order of the tests decides when several bits are set: "same as the job" wins over
        // Off, and Off wins over On. With none of the three set, the caption still gets a value,
        // an empty one.
        if (bits & static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob)) return;
        Caption(caption);
        if (bits & static_cast<std::uint8_t>(ExceptionSwitch::Off)) {
            w_.Value(IDS_OFF);
        } else if (bits & static_cast<std::uint8_t>(ExceptionSwitch::On)) {
            w_.Value(IDS_ON);
        } else {
            w_.ValueText({});
        }
    }

    void Profile(UINT caption, ProfileList list, int position) {
        // Position 0 means that the range names no profile of its own.
        if (position == 0) return;
        Caption(caption);
        const auto name =
            GetColorProfileName(w_.Context().GetModelNumber(), w_.Context().GetPrinterHandle(), list, position);
        // A profile whose name can't be found still gets an empty value, so the caption is not
        // left without one.
        w_.ValueText(name.value_or(std::wstring()));
    }

    // Whole millimetres, or inches to a tenth.
    std::wstring Offset(int mm) const {
        if (!w_.ShowsInches()) return std::to_wstring(mm) + L" " + w_.Load(IDS_SUMMARY_UNIT_MM);
        // The helper turns tenths of a millimetre into hundredths of an inch. Given whole
        // millimetres, its result is ten times larger in unit as well, that is tenths of an inch:
        // 127 mm gives 50, which Decimal divides by 10 to show 5.0 inches.
        const int tenths = SignedTenthsMmToHundredthsInch(mm);
        return w_.Decimal(IDS_FORMAT_TENTHS, tenths, 10) + L" " + w_.Load(IDS_SUMMARY_UNIT_INCH);
    }

    // False when the rest of the range is left out.
    bool WriteShift() {
        const auto bits = r_.drawingShift;
        if (bits & static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob)) return true;
        Caption(IDS_SUMMARY_IMAGE_SHIFT);
        if (bits & static_cast<std::uint8_t>(ExceptionSwitch::Off)) {
            // A range with the shift off reads "Printer default" when the device has the front and
            // back shift function. The option words can be null, and then it reads Off.
            const PsOptionBlock* options = w_.OptionWords();
            const bool deviceShift = options && options->functions.Has(DeviceFunction::FrontBackImageShift);
            return w_.Value(deviceShift ? IDS_PRINTER_DEFAULT : IDS_OFF);
        }
        if (!(bits & static_cast<std::uint8_t>(ExceptionSwitch::On))) return w_.ValueText({});
        if (!w_.Value(IDS_ON)) return false;
        // The rightward values are negated, so a stored shiftFrontRight of -5 is shown as 5 mm.
        // The upward values are shown as they are stored.
        const struct {
            UINT caption;
            int mm;
        } shifts[] = {
            {IDS_SUMMARY_FRONT_UPWARDS, r_.shiftFrontTop},
            {IDS_SUMMARY_FRONT_RIGHT, -r_.shiftFrontRight},
            {IDS_SUMMARY_BACK_UPWARDS, r_.shiftBackTop},
            {IDS_SUMMARY_BACK_RIGHT, -r_.shiftBackRight},
        };
        for (const auto& shift : shifts) {
            // The first caption or value that fails ends the loop, and the false result makes
            // Write leave out the rest of the range.
            if (!Caption(shift.caption, kShiftIndent) || !w_.ValueText(Offset(shift.mm))) return false;
        }
        return true;
    }

    void WriteHalftoning() {
        // The international variant has no halftone lines, whatever the record holds.
        if (MatchesVariantString(w_.Context(), Variant::International)) return;
        if (r_.halftoning == kHalftoningSameAsJob) return;
        Caption(IDS_SUMMARY_HALFTONES);
        w_.MappedValue(r_.halftoning, kHalftoneNames);
        // Frequency and angle belong to the custom screen only, and each is shown only when its
        // own setting is Specified. Both are kept in tenths, so an angle of 450 stands for 45.0.
        if (r_.halftoning != static_cast<int>(MonoHalftone::Custom)) return;
        if (r_.halftoneFrequencySetting == ExceptionScreenSetting::Specified) {
            Caption(IDS_SUMMARY_HALFTONE_FREQUENCY);
            w_.ValueText(w_.Decimal(IDS_SUMMARY_FORMAT_FREQUENCY, r_.halftoneFrequency, 10));
        }
        if (r_.halftoneAngleSetting == ExceptionScreenSetting::Specified) {
            Caption(IDS_SUMMARY_HALFTONE_ANGLE);
            w_.ValueText(w_.Decimal(IDS_SUMMARY_FORMAT_ANGLE, r_.halftoneAngle, 10));
        }
    }

    // A level around its middle: below, at and above it read differently.
    void WriteLevel(UINT caption, ExceptionSwitch bits, int step, UINT below, UINT above) {
        const auto value = static_cast<std::uint8_t>(bits);
        if (value & static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob)) return;
        Caption(caption);
        if (value & static_cast<std::uint8_t>(ExceptionSwitch::Off)) {
            w_.Value(IDS_OFF);
        } else if (value & static_cast<std::uint8_t>(ExceptionSwitch::On)) {
            // The sign of the step picks the text and the step itself is passed to it: -2 takes
            // the `below` text, 0 the unchanged text and 2 the `above` text.
            w_.ValueText(w_.Format(step < 0 ? below : step == 0 ? IDS_SUMMARY_UNCHANGED : above, step));
        } else {
            w_.ValueText({});
        }
    }

    SummaryWriter& w_;
    const ExceptionRecord& r_;
};

}  // namespace

void AppendExceptionRange(SummaryWriter& writer, const ExceptionRecord& range) {
    RangeLines(writer, range).Write();
}

void AppendExceptionPages(SummaryWriter& writer) {
    // Without a device description no range is listed at all.
    if (!writer.Description()) return;
    // The first record with both pages at 0 ends the list, and records after it are not read even
    // if they are filled. A range that is left out for its page text does not stop the loop. The
    // model's array must hold at least kMaxExceptionRows records, since first() requires it.
    for (const ExceptionRecord& range : std::span(writer.Model().exceptions).first(kMaxExceptionRows)) {
        if (range.firstPage == 0 && range.lastPage == 0) break;
        AppendExceptionRange(writer, range);
    }
}

}  // namespace vms
