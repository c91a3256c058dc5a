/*
 * Decides whether the model part of a DEVMODE can be used, by testing its fields against the
 * values the driver knows. There is one check for each group of fields, and IsPsModelPartValid
 * joins them, so a single bad value rejects the whole part. Nothing is repaired or changed here.
 * Several fields do not accept zero, which means that a part filled with zeros fails until the
 * defaults have been set. Limits that are also written in the item tables must be kept equal to
 * them.
 */
#include "psmodel/devmode/model_checks.h"

#include <algorithm>

#include "core/devmode/devmode_checks.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

// The overloads of IsChoice are picked by the type of the field. This one relies on On being the
// largest value.
bool IsChoice(DeviceChoice choice) {
    return choice <= DeviceChoice::On;
}
bool IsChoice(DefaultOnOff choice) {
    return IsBetween(choice, DefaultOnOff::PrinterDefault, DefaultOnOff::Off);
}
// PrinterDefault is the last value here, whereas in DefaultOnOff it is the first, so the two types
// cannot share a test.
bool IsChoice(OffOnDefault choice) {
    return choice <= OffOnDefault::PrinterDefault;
}
// Takes 64 bits so that a wider field is not cut before the test: 256 must not turn into 0 and
// pass.
bool IsSwitch(int64_t value) {
    return IsBetween(value, 0, 1);
}

// Tests the copy of the settings that RememberAsCustomQuality fills. The purpose may be negative
// for the universal driver alone, which is why this check needs the model. The last purpose may
// not be negative for any model.
bool CheckCustomQuality(const QualityPart& quality, ModelNumber model) {
    // This raw value lies outside the PixelDepth range but is accepted as well.
    constexpr uint8_t kNoPixelDepth = 255;
    return IsKnownBitsPerPixel(quality.customBitsPerPixel) &&
           IsKnownSurfaceBitsPerPixel(quality.customSurfaceBitsPerPixel) &&
           IsKnownResolution(quality.customResolution) &&
           (quality.customPixelDepth <= PixelDepth::High2 || quality.customPixelDepth.Raw() == kNoPixelDepth) &&
           quality.customHalftone <= DeviceHalftone::Pattern9 && quality.customScreenMode <= ScreenMode::Auto &&
           IsChoice(quality.customTonerSave) && quality.lastPurpose >= 0 &&
           (quality.customPurpose >= 0 || TestModelFeature(model, Feature::UniversalDriver));
}

// For density adjustment and sharpness the value for off is the upper limit, so it has to stay
// above the real steps. The toner densities are tested through their maximum: if the largest is at
// most 17, so are the others.
bool Check(const QualityPart& quality) {
    constexpr uint8_t kMaxTonerDensity = 17;
    return quality.halftone <= DeviceHalftone::Pattern9 && quality.gradationSmoothing <= Smoothing::Smooth2 &&
           quality.advancedSmoothing <= Smoothing::Smooth2 && quality.imageCompression <= ImageCompression::Speed &&
           quality.densityAdjustment <= kDensityAdjustmentOff && quality.sharpness <= kSharpnessOff &&
           quality.lineControl <= LineControl::Gradation &&
           std::ranges::max(quality.tonerDensity) <= kMaxTonerDensity && IsChoice(quality.trapping) &&
           quality.trappingWidth <= 3 && IsOneOf(quality.trappingDensity, {0, 25, 50, 75, 100});
}

// Called first by the check of the output part. Data compression starts at 1, so zero is refused.
// The special service has a run of modes up to Mode4, with Off and On tested by name beside it.
bool CheckDeviceFunctions(const OutputPart& output) {
    return IsBetween(output.dataCompression, 1, 3) && IsChoice(output.smoothing) && output.specialPrintMode <= 4 &&
           output.skipWhitePage <= SkipWhitePage::Auto2 && IsChoice(output.lineRefine) &&
           IsChoice(output.faceOfOutputCopies) && IsChoice(output.heavyPaperMode) && IsChoice(output.roughPaperMode) &&
           IsChoice(output.specialFeedMode) && output.thinPaperMode <= 3 &&
           output.specialImageProcessing <= SpecialImageProcessing::Level2 &&
           output.plainPaperMode <= PlainPaperMode::On &&
           (output.specialService <= SpecialService::Mode4 ||
            IsOneOf(output.specialService, {SpecialService::Off, SpecialService::On})) &&
           output.specialServiceB <= 3 && output.transparencyPrinting <= TransparencyPrinting::Reflective &&
           output.specialImage <= 6;
}

// Texts must have their NUL within the array, since later readers would otherwise run past its
// end.
bool Check(const OutputPart& output) {
    constexpr PunchKind kLastStoredPunch{5};
    // Zero is a valid extent; just negative ones are refused.
    const auto isSize = [](PaperExtent size) { return size.width >= 0 && size.length >= 0; };
    return CheckDeviceFunctions(output) && output.mixedPaperPattern <= 4 && IsTerminated(output.jobName) &&
           IsTerminated(output.applicationText) && output.outputTray <= 30 &&
           output.creepSetting <= CreepSetting::PerPage && output.coverPrinting <= CoverPrinting::CoverPage &&
           output.frontCoverSides <= PrintedSides::Both && output.backCoverSides <= PrintedSides::Both &&
           output.foldPattern <= 3 && output.punch <= kLastStoredPunch && isSize(output.customCoverSize) &&
           isSize(output.customBodySize) && isSize(output.customFinishedSize);
}

// Both ends of the insertion count are allowed, so a job may have no insertions or exactly
// kMaxInsertions.
bool Check(const SourcePart& source) {
    return source.createdTabShiftUnit <= ShiftUnit::Inches && source.insertedTabShiftUnit <= ShiftUnit::Inches &&
           IsBetween(source.insertionCount, 0, kMaxInsertions);
}

// Covers the texts that identify the owner of the job and the name of the form, together with the
// modes that go with them.
bool CheckOwnerAndForm(const PsModelPart& part) {
    const AccountPart& account = part.account;
    return IsTerminated(part.securedJob.userName) && IsTerminated(part.securedJob.password) &&
           account.mode <= JobAccountMode::FromJob && IsSwitch(account.confirm) && IsTerminated(account.departmentId) &&
           IsTerminated(account.pin) && IsBetween(part.form.style, OverlayStyle::AllPages, OverlayStyle::BackOnly) &&
           IsTerminated(part.form.name);
}

// Flags of zero fail, because at least one of the defined bits has to be set. The resolution must
// equal 600 or 1200, so 900 fails although it lies between them.
bool Check(const PostScriptPart& ps) {
    // 0xFF7 stands for bits 0 to 11 without bit 3.
    constexpr auto kDefinedFlags = Flags<PsFlag>::FromRaw(0xFF7);
    return ps.flags.HasAny(kDefinedFlags) &&
           IsOneOf(ps.fontDownload, {FontDownloadType::Type1, FontDownloadType::Type32, FontDownloadType::Type42}) &&
           IsBetween(ps.outlineThreshold, 0, 3000) &&
           IsBetween(ps.outputFormat, PsOutputFormat::Optimised, PsOutputFormat::Archive) &&
           IsBetween(ps.halftoneFrequency, 400, 1500) && IsBetween(ps.halftoneAngle, 0, 900) &&
           IsBetween(ps.greyAdjustment, -50, 50) && IsChoice(ps.colourCombine) && IsOneOf(ps.resolution, {600, 1200}) &&
           IsChoice(ps.spotColourMatching) && IsChoice(ps.compositeOverprint) &&
           ps.greyConversion <= GreyConversion::UniformRgb && ps.dotGain <= DotGain::PlusTen &&
           IsSwitch(ps.tonerDensityAdjustment) &&
           IsBetween(ps.tonerVolume, TonerVolume::PrinterDefault, TonerVolume::TextPriority);
}

bool Check(const JobOptionPart& options) {
    // A subset has either a real staple position or the special value for no staple, which is
    // tested apart from the range.
    const auto isPosition = [](StapleLocation position) {
        return position <= StapleLocation::BottomRightTwo || position == kSubsetNotStapled;
    };
    const Flags definedFlags = {JobOptionFlag::BindingPaperByType, JobOptionFlag::FinishByTrimming,
                                JobOptionFlag::JobNote};
    // The two media numbers must fit into a signed 16-bit number, so 32767 passes and 32768 fails.
    return IsTerminated(options.noteTitle) && IsTerminated(options.noteText) &&
           ToRaw(options.bindingMedia) <= INT16_MAX && options.bindingMediaLibraryId <= INT16_MAX &&
           (options.flags.None() || options.flags.HasAny(definedFlags)) &&
           std::ranges::all_of(options.subsetStaples, isPosition);
}

// The question is put to the constant: the stored units must be among the bits of 0x2F, which are
// 0 to 3 and 5. A value of 0x10 therefore fails.
bool Check(const PreferencePart& preferences) {
    constexpr auto kDefinedFlags = Flags<UnitFlag>::FromRaw(0x2F);
    return kDefinedFlags.Has(preferences.units) && IsSwitch(preferences.formChosen);
}

// The flags must be zero, and the variant must be 1 or 2; SetJobDefaults writes 2.
bool Check(const DirectPrintPart& direct) {
    return IsSwitch(direct.enabled) && direct.flags == 0 && IsTerminated(direct.firstName) &&
           IsTerminated(direct.secondName) && direct.valueCount <= 15 &&
           IsBetween(direct.mode, DirectPrintMode::PostScript, DirectPrintMode::Ppml) &&
           IsBetween(direct.variant, 1, 2);
}

bool Check(const PsColourPart& colour) {
    using enum MonoHalftone;
    // Brightness moves in steps of five from 85 to 115, so 100 passes and 102 fails. The mono
    // halftone takes two tests because its values do not form one run. Legacy passes too, although
    // the halftone combo box has no row for it.
    return IsBetween(colour.matchingMethod, MatchingMethod::PrinterDefault, MatchingMethod::Vivid) &&
           IsChoice(colour.pureBlackText) && IsChoice(colour.blackOverprint) && IsSwitch(colour.greyCompensation) &&
           IsSwitch(colour.useBrightness) && IsOneOf(colour.brightness, {85, 90, 95, 100, 105, 110, 115}) &&
           IsBetween(colour.colourHalftone, 0, 4) &&
           (IsOneOf(colour.monoHalftone, {PrinterDefault, Resolution, Gradation, Legacy}) ||
            IsBetween(colour.monoHalftone, Pattern1, Last)) &&
           IsChoice(colour.advancedOption) && IsSwitch(colour.detectColour) && IsChoice(colour.useGreyProfile) &&
           IsChoice(colour.rgbPureBlack) && IsChoice(colour.cmykPureBlack) &&
           colour.rgbMatching <= ProfileMatching::DeviceLink && colour.cmykMatching <= ProfileMatching::DeviceLink &&
           IsTerminated(colour.sourceProfile) && IsTerminated(colour.simulationProfile) &&
           IsTerminated(colour.outputProfile) && IsTerminated(colour.rgbInputProfile) &&
           IsTerminated(colour.cmykInputProfile);
}

// The byte mixes three kinds of value: the mark for the job's own halftone, one device halftone,
// and the mono halftones. The first two are compared as raw numbers, the rest after the cast.
bool IsExceptionHalftone(uint8_t value) {
    using enum MonoHalftone;
    const auto halftone = static_cast<MonoHalftone>(value);
    return value == kHalftoningSameAsJob || value == ToRaw(DeviceHalftone::FineGrain) ||
           IsOneOf(halftone, {Resolution, Gradation, Custom, HighResolution}) ||
           IsBetween(halftone, Pattern1, Pattern7);
}

// Most choices have an extra value for keeping what the job uses. The resolution may also be 0,
// which the job's own resolution may not.
bool CheckException(const ExceptionRecord& record) {
    return record.firstPage >= 0 && record.lastPage >= 0 && record.selectBy <= ExceptionSelectBy::PaperType &&
           record.printing <= ExceptionPrinting::TwoSided &&
           IsOneOf(record.colourMode,
                   {ExceptionColourMode::Mono, ExceptionColourMode::Auto, ExceptionColourMode::SameAsJob}) &&
           IsExceptionHalftone(record.halftoning) &&
           IsOneOf(record.useGreyProfile,
                   {ExceptionGreyProfile::Off, ExceptionGreyProfile::On, ExceptionGreyProfile::SameAsJob}) &&
           IsOneOf(record.outputProfileUcr, {ExceptionSwitch::SameAsJob, ExceptionSwitch::Off, ExceptionSwitch::On}) &&
           IsOneOf(record.resolution, {0, 600, 1200}) &&
           IsBetween(record.advancedSmoothing, 0, ToRaw(Smoothing::Smooth2));
}

}  // namespace

// Stops at the first check that fails. The exception records are all tested, whether in use or
// not, so unused ones must hold valid values too. A new field is not covered until one of these
// checks names it.
bool IsPsModelPartValid(const PsModelPart& part, ModelNumber model) {
    return Check(part.quality) && CheckCustomQuality(part.quality, model) && Check(part.output) && Check(part.source) &&
           CheckOwnerAndForm(part) && Check(part.ps) && Check(part.jobOptions) && Check(part.preferences) &&
           Check(part.directPrint) && Check(part.colour) && std::ranges::all_of(part.exceptions, CheckException);
}

}  // namespace vms
