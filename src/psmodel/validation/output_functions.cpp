// The functions of the finishing details and advanced settings, most of which only some models have.

#include <algorithm>

#include "base/lengths.h"
#include "base/text.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/media/media_table.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/validation/output_context.h"
#include "vocabulary/output_tray.h"

namespace vms {
namespace {

// LimitForeEdgeTrim clears both flags together when nothing can be trimmed. LimitTopBottomTrim
// runs after it and may set the manual width again.
constexpr Flags<OutputFlag> kTrimFlags = {OutputFlag::Trim, OutputFlag::ManualTrimWidth};

/// What a model without the feature holds. These depend on no other setting, and no rule reads them.
struct PlainFunction {
    // The model must have this feature to keep the setting; without it, reset runs.
    Feature feature;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // That lets the whole table be constexpr.
    void (*reset)(OutputPart&);
};

// Each row touches a field or flag of its own, so the rows may stand in any order. The neutral
// value is not zero throughout: data compression, for one, falls back to 1. A function whose reset
// depends on another setting needs a rule of its own.
constexpr PlainFunction kPlainFunctions[] = {
    {Feature::LineRefine, [](OutputPart& o) { o.lineRefine = DeviceChoice::PrinterDefault; }},
    {Feature::FixingBoost, [](OutputPart& o) { o.flags.Clear(OutputFlag::FixingBoost); }},
    {Feature::HeavyPaperMode, [](OutputPart& o) { o.heavyPaperMode = DeviceChoice::PrinterDefault; }},
    {Feature::ThinPaperMode, [](OutputPart& o) { o.thinPaperMode = 0; }},
    {Feature::RoughPaperMode, [](OutputPart& o) { o.roughPaperMode = DeviceChoice::PrinterDefault; }},
    {Feature::SpecialPrintMode, [](OutputPart& o) { o.specialPrintMode = 0; }},
    {Feature::DataCompression, [](OutputPart& o) { o.dataCompression = 1; }},
    {Feature::TraySizeCheck, [](OutputPart& o) { o.flags.Clear(OutputFlag::SkipTraySizeCheck); }},
    {Feature::TransparencyPrinting, [](OutputPart& o) { o.transparencyPrinting = TransparencyPrinting::Transmissive; }},
    {Feature::SpecialFeedMode, [](OutputPart& o) { o.specialFeedMode = DefaultOnOff::PrinterDefault; }},
    {Feature::WrinkleEscape, [](OutputPart& o) { o.wrinkleEscape = 0; }},
    {Feature::CurlPaperAdjust, [](OutputPart& o) { o.finishing.Clear(FinishingFlag::CurlAdjustment); }},
    {Feature::QuietOutput, [](OutputPart& o) { o.finishing.Clear(FinishingFlag::QuietOutput); }},
};

void DropMissingPlainFunctions(OutputContext& c) {
    for (const PlainFunction& function : kPlainFunctions) {
        if (!c.Has(function.feature)) function.reset(c.output);
    }
    // Paper saving has no fixed neutral value. A model that cannot switch it gets the flag set or
    // cleared to match its built-in behaviour, whatever the job asked for.
    if (!c.Has(Feature::PaperSaving)) c.flags.Set(OutputFlag::PaperSaving, c.Has(Feature::PaperSavingOnByDefault));
}

// Ends in one of three ways: the banner settings stay, only the media type is replaced, or source
// and media fall back to automatic and plain. The last happens both when banners are not offered
// and when no replacement media is found.
void LimitBanner(OutputContext& c) {
    using enum MediaType;
    OutputPart& output = c.output;
    const MediaSet& available = c.v.options.availableMedia;
    if (!c.Has(Feature::Banner) || !c.v.international) {
        output.bannerFlags.Clear({BannerFlag::On, BannerFlag::PrintedByComposer});
        output.bannerPaperFlags = {};
    } else {
        // The media type matters only when the banner is selected by type. Otherwise the source
        // and the media are left alone, even if that media is not available.
        if (!output.bannerPaperFlags.Has(BannerPaperFlag::SelectByType) ||
            IsMediaAllowed(available, output.bannerMedia)) {
            return;
        }
        // The first match in the order of the device's own media table wins, not the first in the
        // list of plain kinds below. The banner source is kept in this case.
        for (const MediaEntry& entry : c.v.device.mediaTypes) {
            if (IsMediaAllowed(available, entry.id) &&
                IsOneOf(entry.id, {Plain, Plain2, Plain3, Color, Recycled, Recycled2, Recycled5, Recycled7})) {
                output.bannerMedia = entry.id;
                return;
            }
        }
        // Reached only when none of the plain kinds is available. The banner itself stays on, but
        // is no longer selected by type, and the shared reset below applies.
        output.bannerPaperFlags.Clear(BannerPaperFlag::SelectByType);
    }
    output.bannerSource = BinId::Auto;
    output.bannerMedia = Plain;
}

// The number counts the sets, so the job must be collated.
void LimitDocumentNumber(OutputContext& c) {
    const ValidationContext& v = c.v;
    // A bound job is judged by the paper of its body, any other job by the paper of the context.
    const PaperId paper = c.IsBinding() ? c.output.bodyPaper : c.paper;
    // Only a model without the feature loses the number itself. The other reasons below clear just
    // the flag and leave the number as it was.
    if (!c.Has(Feature::EmbedDocument)) c.output.documentNumber = 1;
    if (!c.Has(Feature::EmbedDocument) || (paper == PaperId::Custom && !c.freeSize) ||
        (v.SpoolsInPrinter() && v.IsBooklet() && !c.Has(Feature::EmbedInSpooledBooklet)) ||
        c.finisher.Has(FinisherFlag::Group) || !c.HasOutputMethod() ||
        (v.job.operation.Has(JobOperation::Store) && !c.Has(Feature::EmbedInMailbox)) || c.LacksDiskForOffset()) {
        c.flags.Clear(OutputFlag::EmbedDocumentNumber);
    }
}

// A fold pattern decides which way round the sheets come out.
void LimitOutputFace(OutputContext& c) {
    // The pattern number is dropped when the device has no patterns, but it is kept when the job
    // merely does not fold. The rotation is cleared only when a pattern really decides, while the
    // face is also reset on models that do not offer it.
    const bool hasPatterns = c.v.Has(DeviceFunction::FoldPatterns);
    const bool patternDecides = hasPatterns && c.FoldsSheets();
    if (!hasPatterns) c.output.foldPattern = 0;
    if (patternDecides) c.flags.Clear(OutputFlag::Rotate180);
    if (patternDecides || !c.Has(Feature::OutputFace)) c.output.faceOfOutputCopies = DeviceChoice::PrinterDefault;
}

void LimitImageFunctions(OutputContext& c) {
    OutputPart& output = c.output;
    if (!c.Has(Feature::SpecialImageProcessing)) {
        output.specialImageProcessing = SpecialImageProcessing::Panel;
    } else if (c.Has(Feature::ImageProcessingWithoutDefault)) {
        // Relies on the order of the enum: a value that sorts below None is raised to None, and
        // higher ones stay.
        output.specialImageProcessing = std::max(output.specialImageProcessing, SpecialImageProcessing::None);
    }
    if (!c.Has(Feature::SpecialImage)) {
        output.specialImage = 0;
    } else if (c.Has(Feature::SpecialImageWithoutDefault) && output.specialImage == 0) {
        // Zero is not a valid choice on these models, so it becomes the first real one.
        output.specialImage = 1;
    }
    if (!c.Has(Feature::FullColorFix) || c.v.job.colourMode == ColourMode::Mono)
        c.flags.Clear(OutputFlag::FullColourFix);
}

// The tests go from the strongest reason to the weakest. On a model that needs Pattern2, another
// halftone turns smoothing off even if the model has it on by default.
void LimitSmoothing(OutputContext& c) {
    InByte<DeviceChoice>& smoothing = c.output.smoothing;
    if (!IsSet(c.v.device.smoothingSupported)) {
        smoothing = DeviceChoice::PrinterDefault;
    } else if (c.Has(Feature::SmoothingNeedsPattern2) && c.v.part.quality.halftone != DeviceHalftone::Pattern2) {
        smoothing = DeviceChoice::Off;
    } else if (c.Has(Feature::SmoothingOnByDefault) && smoothing == DeviceChoice::PrinterDefault) {
        // Only an undecided setting is turned on; an explicit Off stays Off.
        smoothing = DeviceChoice::On;
    }
}

void LimitFineRegistration(OutputContext& c) {
    if (!c.Has(Feature::FineRegistration)) return c.flags.Clear(OutputFlag::FineRegistration);
    // Must come before the raster test: a model that does not need vector mode loses the marker
    // here, so raster mode cannot take its fine registration away.
    if (!c.Has(Feature::RegistrationNeedsVector)) c.finishing.Clear(FinishingFlag::RegistrationNeedsVector);
    if (c.v.IsRasterMode() && c.finishing.Has(FinishingFlag::RegistrationNeedsVector)) {
        c.flags.Clear(OutputFlag::FineRegistration);
        c.finishing.Clear(FinishingFlag::RegistrationNeedsVector);
    }
}

// Models with a mere on/off switch refuse the numbered modes, and all others refuse On. Mode2 on
// an on/off model therefore gives false, and LimitPaperModes puts the printer default in its
// place. Mode3 is also refused where there are only two modes.
bool HasPlainPaperMode(const OutputContext& c, PlainPaperMode mode) {
    using enum PlainPaperMode;
    if (!c.Has(Feature::PlainPaperMode)) return false;
    if (c.Has(Feature::PlainPaperModeOnOff)) return !IsOneOf(mode, {Mode1, Mode2, Mode3});
    return mode != On && !(mode == Mode3 && c.Has(Feature::PlainPaperTwoModes));
}

void LimitPaperModes(OutputContext& c) {
    OutputPart& output = c.output;
    if (!HasPlainPaperMode(c, output.plainPaperMode)) output.plainPaperMode = PlainPaperMode::PrinterDefault;
    // The resolution mode excludes only special paper mode 1; other values survive it if the model
    // has the feature.
    const bool resolutionMode =
        c.Has(Feature::ResolutionMode) && c.v.part.quality.flags.Has(QualityFlag::ResolutionMode);
    if (!c.Has(Feature::SpecialPaperMode) || (resolutionMode && output.specialPaperMode == 1))
        output.specialPaperMode = 0;
}

// A DEVMODE of another model may hold the shift in the other unit.
void ConvertOriginShift(OutputContext& c, std::int8_t& millimetres, std::int16_t& tenths) {
    if (c.Has(Feature::FineShiftOrigin)) {
        if (millimetres != 0) tenths = static_cast<std::int16_t>(std::exchange(millimetres, 0) * 10);
    } else if (!c.Has(Feature::FrontBackImageShift) && tenths != 0) {
        millimetres = static_cast<std::int8_t>(std::clamp(std::exchange(tenths, 0) / 10, INT8_MIN, +INT8_MAX));
    }
}

void LimitOriginShift(OutputContext& c) {
    OutputPart& output = c.output;
    ConvertOriginShift(c, output.coarseShiftX, output.fineShiftX);
    ConvertOriginShift(c, output.coarseShiftY, output.fineShiftY);
    // Clears the flag and both units, so no shift is left behind in the unit that the model does
    // not use.
    if (c.Has(Feature::NoShiftOrigin) || (c.v.IsRasterMode() && !c.Has(Feature::ShiftOriginInRasterMode))) {
        c.flags.Clear(OutputFlag::ShiftOrigin);
        output.fineShiftX = output.fineShiftY = 0;
        output.coarseShiftX = output.coarseShiftY = 0;
    }
}

// Settles whether the device, the application or the driver puts the booklet pages on the sheets.
// Later rules on front and back shift, copies per stack and centre fold depend on the answer, so
// this one has to run before them.
void DecideWhoImposesBooklet(OutputContext& c) {
    ValidationContext& v = c.v;
    // With both flags clear, neither the device nor the application is asked to impose.
    const auto leaveToDriver = [&] {
        c.flags.Clear(OutputFlag::BookletInDevice);
        c.finishing.Clear(FinishingFlag::BookletInApplication);
    };
    if (!c.Has(Feature::BookletProcess)) return leaveToDriver();

    // The order matters: an explicit layout flag first wipes the old choice, and spooling in the
    // printer may then hand the booklet to the device again.
    if (v.job.generalFlags.HasAny({GeneralFlag::LayoutUnited, GeneralFlag::LayoutNotUnited})) leaveToDriver();
    if (v.SpoolsInPrinter() && !c.ApplicationImposes()) c.flags.Set(OutputFlag::BookletInDevice);
    if (!v.IsBooklet()) return;
    // Comes after the spooling test, so it overrides even the choice just made for the device.
    if (v.job.operation.Has(JobOperation::Foliamixer)) leaveToDriver();
    // Here the device may not impose at this resolution. A job spooled in the printer passes the
    // work to the application, any other job to the driver through the print flag.
    if (c.Has(Feature::NoDriverBookletAt1200) && v.IsSuperFine() && c.flags.Has(OutputFlag::BookletInDevice)) {
        c.flags.Clear(OutputFlag::BookletInDevice);
        if (v.SpoolsInPrinter()) {
            c.finishing.Set(FinishingFlag::BookletInApplication);
        } else {
            c.printFlags.Set(PrintFlag::PcBooklet);
        }
    }
}

void LimitCreepCorrection(OutputContext& c) {
    // Creep belongs to the booklet process, so a model without that process loses it too, even if
    // it is not marked as lacking the correction.
    if (c.Has(Feature::BookletProcess) && !c.Has(Feature::NoCreepCorrection)) return;
    c.flags.Clear(OutputFlag::CreepCorrection);
    c.output.creepWidth = 0;
    c.output.creepSetting = CreepSetting::Device;
}

// With spooling in the printer, a model that can shift in raster mode loses the shift unless the
// application imposes; other models lose it from function version V2 on. Without such spooling,
// only a booklet made in the device rules it out.
bool BookletRulesOutShift(const OutputContext& c) {
    const ValidationContext& v = c.v;
    const bool shiftsAnyMode = c.Has(Feature::ShiftOriginInRasterMode);
    if (v.SpoolsInPrinter()) return shiftsAnyMode ? !c.ApplicationImposes() : v.options.version >= FunctionVersion::V2;
    return shiftsAnyMode && c.Has(Feature::BookletProcess) &&
           v.source.model.output.flags.Has(OutputFlag::BookletInDevice);
}

void LimitFrontBackShift(OutputContext& c) {
    OutputPart& output = c.output;
    // The two cases clear different things. A missing feature zeroes the four amounts but leaves
    // the ShiftOrigin flag, while a booklet clears the flag and keeps the amounts.
    if (!c.Has(Feature::FrontBackImageShift)) {
        output.shiftFrontRight = output.shiftFrontTop = output.shiftBackRight = output.shiftBackTop = 0;
    } else if (c.v.IsBooklet() && BookletRulesOutShift(c)) {
        c.flags.Clear(OutputFlag::ShiftOrigin);
    }
}

// The limits are in bytes. A name of 20 bytes passes on a model with long names, even with the
// limit of 22, but fails on others, which take 16 bytes of printable text without quotes.
bool TakesJobName(const OutputContext& c, std::string_view name) {
    if (!c.Has(Feature::JobName)) return false;
    if (c.Has(Feature::LongJobName)) return !c.Has(Feature::JobName22) || name.size() <= 22;
    return name.size() <= 16 && IsValidAnsiText(name, AnsiTextKind::PrintableUnquoted);
}

void LimitJobName(OutputContext& c) {
    // A name that does not fit is dropped whole, never shortened.
    if (!TakesJobName(c, FieldText(c.output.jobName))) c.output.jobName[0] = '\0';
}

void LimitCopiesPerBatch(OutputContext& c) {
    using enum OutputTray;
    if (!c.Has(Feature::CopiesPerOffset) || c.LacksDiskForOffset()) c.output.copiesPerShift = 1;

    // Both the model and the installed device must support counting by stack.
    const bool countsStacks = c.Has(Feature::CopiesPerStack) && c.v.Has(DeviceFunction::CopiesPerStack);
    // Reads the tray after LimitOutputTray has run. A stacker that was refused there has become
    // Auto by now, and the flag below is cleared.
    const bool stacks =
        IsOneOf(OutputTray{c.output.outputTray}, {Stacker, StackerA, StackerB, StackerAThenB, StackerBThenA});
    if (!countsStacks) c.output.copiesPerStack = 1;
    // A job that goes to another tray, is grouped or is imposed by the device loses only the flag;
    // its copy count stays for models that can count.
    if (!countsStacks || !stacks || c.finisher.Has(FinisherFlag::Group) || c.DeviceImposesBooklet()) {
        c.finishing.Clear(FinishingFlag::StackByCopies);
    }
}

void LimitCentreFold(OutputContext& c) {
    // Only a booklet that the device does not impose is checked against the fold switch of the
    // output size.
    if (c.abilities.Has(OutputAbility::SaddleFold) && !c.v.SpoolsInPrinter() && c.Has(Feature::BookletProcess) &&
        !c.flags.Has(OutputFlag::BookletInDevice) && c.Denies(c.outputSize, &FinishingSwitches::fold)) {
        c.DropSaddleStitch();
    }
    // A centre fold needs a reason to exist: a device that folds without staples, a saddle stitch,
    // or trimming. The Trim flag is read here before LimitForeEdgeTrim may clear it.
    const bool foldsUnstapled = c.Has(Feature::FoldSheetCount) && c.v.Has(DeviceFunction::FoldWithoutStaple);
    if (!foldsUnstapled && !c.SaddleStitches() && !c.flags.Has(OutputFlag::Trim)) {
        c.finishing.Clear(FinishingFlag::CentreFold);
    }

    std::uint8_t& sheets = c.output.saddleSheetsPerSet;
    const bool singly = c.Has(Feature::SingleSheetFold) || !c.Has(Feature::FoldSheetCount);
    // Without a sheet count, or with single-sheet folding, the value is forced to 1. Otherwise it
    // is capped: 7 sheets become 3 on a model with the three-sheet fold and 5 on others.
    sheets = singly ? 1 : std::min<std::uint8_t>(sheets, c.Has(Feature::ThreeSheetFold) ? 3 : 5);
}

// Trimming.

TrimmerKind TrimmerOf(const OutputContext& c) {
    return c.IsBinding() ? TrimmerKind::PerfectBinding : TrimmerKind::Booklet;
}

// The monochrome presses also trim what is folded without staples.
bool HasSomethingToTrim(const OutputContext& c) {
    return c.SaddleStitches() || IsModel(c.v.model, "95, 1001-1002");
}

/// The width is kept in tenths of a millimetre, but must lie in the range that the user sees.
void LimitTrimWidth(const OutputContext& c, const TrimRanges& ranges, std::int16_t& width) {
    const bool inches = c.Has(Feature::TopBottomTrim) && !c.flags.Has(OutputFlag::TrimInMillimetres);
    const TrimRange& range = inches ? ranges.hundredthsInch : ranges.tenthsMm;
    const int shown = inches ? SignedTenthsMmToHundredthsInch(width) : width;
    if (shown < range.min) width = ranges.tenthsMm.min;
    if (shown > range.max) width = ranges.tenthsMm.max;
}

void LimitForeEdgeTrim(OutputContext& c) {
    // The unit must be settled before LimitTrimWidth reads it, here and again in
    // LimitTopBottomTrim.
    if (c.Has(Feature::Trimmer) && c.Has(Feature::TopBottomTrim))
        c.flags.Set(OutputFlag::TrimInMillimetres, !c.v.american);
    const TrimRanges ranges = GetTrimmerSizeRanges(TrimmerOf(c), c.v.model);
    // A bound job counts as having a trimmer, whatever finishers are installed.
    const bool fitted = c.IsBinding() || c.v.HasAny({Finisher::Trimmer, Finisher::InnerBookletTrimmer});
    if (!c.Has(Feature::Trimmer) || !fitted || !HasSomethingToTrim(c)) {
        c.flags.Clear(kTrimFlags);
        c.output.foreEdgeTrim = ranges.tenthsMm.initial;
    }
    // Also runs after the reset above, so the width stored here has passed the range check in
    // either case.
    LimitTrimWidth(c, ranges, c.output.foreEdgeTrim);
}

void LimitTopBottomTrim(OutputContext& c) {
    const TrimRanges ranges = GetBindTrimmerSizeRanges(TrimmerOf(c), c.v.model);
    const bool fitted = c.IsBinding() || c.v.options.finishers.Has({Finisher::Trimmer, Finisher::TopBottomTrimmer});
    if (c.Has(Feature::TopBottomTrim) && fitted && HasSomethingToTrim(c)) {
        // Sets the flag again even if LimitForeEdgeTrim has just cleared it, which is why this
        // rule has to come second.
        c.flags.Set(OutputFlag::ManualTrimWidth);
    } else {
        c.output.topBottomTrim = ranges.tenthsMm.initial;
    }
    LimitTrimWidth(c, ranges, c.output.topBottomTrim);

    // Depends on the manual width flag as it stands after the block above. If the top and bottom
    // trimmer is fitted and the sheet is not the excepted size, the user's choice is kept.
    if (!c.Has(Feature::SeparateTrimmers) || !c.flags.Has(OutputFlag::ManualTrimWidth)) {
        c.finishing.Clear(FinishingFlag::TrimForeEdgeOnly);
    } else if (!c.v.HasAny(Finisher::TopBottomTrimmer) ||
               (c.Has(Feature::LargestSheetSkipsTopBottomTrim) && c.outputSize == PaperId::ArchBExtra)) {
        c.finishing.Set(FinishingFlag::TrimForeEdgeOnly);
    }
}

// The rest of the advanced settings.

void LimitSkipBlankPages(OutputContext& c) {
    SkipWhitePage& skip = c.output.skipWhitePage;
    // Auto is never kept, not even on a model that can skip blank pages.
    if (!c.Has(Feature::SkipBlankPages) || skip == SkipWhitePage::Auto) skip = SkipWhitePage::Panel;
}

void LimitDuplexCheck(OutputContext& c) {
    const bool offered = c.Has(Feature::DuplexCheck);
    // All three must say one-sided. A booklet, for instance, counts as two-sided here even if
    // dmDuplex is simplex.
    const bool oneSided = c.v.job.pageLayout == PageLayout::Normal && !c.printFlags.Has(PrintFlag::TwoSided) &&
                          c.v.pub.dmDuplex == DMDUP_SIMPLEX;
    if (offered && !oneSided) return;
    c.flags.Clear(OutputFlag::DuplexCheckOn);
    // Only a model without the feature leaves the check to the panel. A model that has it but
    // prints on one side ends with both flags off.
    c.finishing.Set(FinishingFlag::DuplexCheckByPanel, !offered);
}

// The tests run from special cases to general ones and rely on the modes being consecutive in the
// enum.
SpecialService NearestSpecialService(const OutputContext& c, SpecialService asked) {
    using enum SpecialService;
    const bool fourModes = c.Has(Feature::SpecialServiceFourModes);
    const SpecialService last = fourModes ? Mode4 : c.Has(Feature::SpecialServiceThreeModes) ? Mode3 : Mode2;
    // These models get no nearest mode: a value out of range falls straight back to the printer
    // default.
    if (c.Has(Feature::PrinterController)) return asked <= last || (fourModes && asked == Off) ? asked : PrinterDefault;
    if (asked == Off) return Off;
    if (c.Has(Feature::SpecialServiceOnOff)) return On;
    if (asked >= Mode1 && asked <= last) return asked;
    // Anything else lands on a middle or first mode. Mode3 on a model with two modes gives Mode1,
    // not Mode2.
    return fourModes ? Mode2 : Mode1;
}

void LimitSpecialService(OutputContext& c) {
    OutputPart& output = c.output;
    if (!c.Has(Feature::SpecialService)) {
        output.specialService = SpecialService::PrinterDefault;
        output.specialServiceB = 0;
        return;
    }
    const bool savesToner =
        c.Has(Feature::NoSpecialServiceWithTonerSave) && c.v.part.quality.customTonerSave == DeviceChoice::On;
    // Toner saving wins over whatever mode was asked for, so the search for a near mode is
    // skipped.
    output.specialService = savesToner ? SpecialService::Off : NearestSpecialService(c, output.specialService);
    if (!c.Has(Feature::SpecialServiceB)) output.specialServiceB = 0;
    if (!c.Has(Feature::SpecialServiceC)) output.specialServiceC = 0;
}

// The universal driver may offer the watermark without the device option. On models that allow it
// only for held jobs that exception does not help: the option must be enabled and the job held.
void LimitSecureWatermark(OutputContext& c) {
    const bool enabled = c.v.Has(DeviceOption::SecureWatermark);
    if (!c.Has(Feature::SecureWatermark) || !(enabled || c.Has(Feature::UniversalDriver)) || c.DeviceImposesBooklet() ||
        c.IsBinding() ||
        (c.Has(Feature::SecureWatermarkOnlyWhenHeld) && !(enabled && c.v.job.operation.Has(JobOperation::Hold)))) {
        c.flags.Clear(OutputFlag::SecureWatermark);
    }
}

// The order is part of the logic. The tray is settled before copies per stack, the booklet before
// shift, stacking and fold, the saddle stitch before trimming, and the fore edge before top and
// bottom.
constexpr Rule<OutputContext> kRules[] = {
    DropMissingPlainFunctions, LimitBanner,          LimitDocumentNumber,   LimitOutputTray,     LimitOutputFace,
    LimitImageFunctions,       LimitSmoothing,       LimitFineRegistration, LimitPaperModes,     LimitOriginShift,
    DecideWhoImposesBooklet,   LimitCreepCorrection, LimitFrontBackShift,   LimitJobName,        LimitCopiesPerBatch,
    LimitCentreFold,           LimitForeEdgeTrim,    LimitTopBottomTrim,    LimitSkipBlankPages, LimitDuplexCheck,
    LimitSpecialService,       LimitSecureWatermark,
};

}  // namespace

// Adjusts the settings in place and reports nothing: a value that the model or the job rules out
// is replaced without a message. Rules that read a setting changed by another rule count on its
// position in the table.
void ValidateOutputFunctions(OutputContext& context) {
    ApplyRules(context, kRules);
}

}  // namespace vms
