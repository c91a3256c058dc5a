// The colour mode, the resolution and the quality settings.

#include <algorithm>

#include "psmodel/devmode/model_defaults.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/quality/setting_record.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

// SuperFineNeedsMemory compares for equality, so a device must report exactly this amount to keep
// super fine.
constexpr std::uint32_t kLargestMemory = 0x0FA00000;
constexpr std::uint8_t kMaxTonerDensity = 17;
constexpr std::int16_t kMaxFineAdjustment = 8;

// Shared state for the rules. Apart from purpose, the members are references, so a change made
// through one is seen at once by the next rule. Each initialiser uses members above it, so the
// declaration order must stay: v first, then block and part, then flags and depth. The purpose
// record is fetched once, before the first rule, and does not follow a later change of
// block.purpose.
struct QualityContext {
    ValidationContext& v;

    JobBlock& job = v.job;
    QualityBlock& block = v.target.quality;
    QualityPart& part = v.part.quality;
    Flags<QualityFlag>& flags = part.flags;
    InByte<PixelDepth>& depth = block.pixelDepth;
    /// What takes the place of a value that has to go.
    const ModelSettingRecord purpose =
        GetModelSettingRecord(v.model, block.PurposeValue(), v.description.identity.language);

    bool Has(Feature feature) const { return v.Has(feature); }
    bool InColor() const { return job.colourMode != ColourMode::Mono; }
    // Tests the horizontal resolution alone.
    bool IsFine() const { return job.resolutionX == ValidationContext::kFineResolution; }
    bool IsHighDepth() const { return depth == PixelDepth::High || depth == PixelDepth::High2; }

    // Writes the public print quality and the job's resolution together so that they agree.
    // IsFine() holds afterwards, so later rules treat the job as a fine one.
    void LeaveSuperFine() {
        if (v.IsSuperFine()) v.pub.dmPrintQuality = job.resolutionX = ValidationContext::kFineResolution;
    }
    void LeaveRasterMode() {
        if (v.IsRasterMode()) job.graphicsMode = GraphicsMode::Vector;
    }
    // The one-bit flag and both bit depths have to change together; rules further on take a depth
    // of 1 with the flag set as a one-bit job.
    void RenderTrueColor() {
        flags.Clear(QualityFlag::OneBit);
        job.bitsPerPixel = job.surfaceBitsPerPixel = kTrueColourBits;
    }
    // Colour is recorded in four places, and rules read different ones: InColor() looks at the
    // job, LimitDeviceMatching at dmColor. Change it through here to keep them in step.
    void SetColor(bool color) {
        job.colourMode = color ? ColourMode::Auto : ColourMode::Mono;
        v.pub.dmColor = color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
        job.renderFlags.Set(RenderFlag::AutoColour, color);
        v.target.colour.monochrome = !color;
    }
    // Moves Standard alone; PrinterDefault stays, as it leaves the depth to the printer.
    void RaiseStandardDepth() {
        if (depth == PixelDepth::Standard) depth = PixelDepth::High;
    }
    /// Fine grain is a one-bit screen; every other wants more.
    void FitDepthTo(DeviceHalftone halftone) {
        // A halftone other than FineGrain turns Standard into High. FineGrain turns High or High2
        // into Standard. PrinterDefault passes through both ways unchanged.
        if (halftone != DeviceHalftone::FineGrain) return RaiseStandardDepth();
        if (IsHighDepth()) depth = PixelDepth::Standard;
    }
    // The replacement is the standard colour halftone of the job's purpose, so the result depends
    // on the purpose record and is not a fixed pattern.
    void RefuseColorHalftones(std::initializer_list<DeviceHalftone> refused) {
        if (IsOneOf<DeviceHalftone>(part.colourHalftone, refused)) part.colourHalftone = purpose.colorHalftone.standard;
    }
    void TurnScreenOff() {
        job.renderFlags.Clear(RenderFlag::ScreenInUse);
        block.screenMode = ScreenMode::Off;
    }
};

using Q = QualityContext;

void Replace(InByte<DeviceHalftone>& halftone, DeviceHalftone from, DeviceHalftone to) {
    if (halftone == from) halftone = to;
}

// The universal models, which are set up for one kind of device.

void ResetColorOnNewDevice(Q& q) {
    // The end of every validation notes the kind of device in the same byte, which is no change of device.
    const PsOptionBlock& options = q.v.options;
    // The reset runs once per device: the serial is stored below, so the next validation with the
    // same device stops here and keeps what the user has since chosen.
    if (!q.Has(Feature::UniversalDriver) ||
        IsOneOf(q.part.seenColourOption, {options.universalDeviceSerial, options.universalDevice.Raw()})) {
        return;
    }
    q.part.seenColourOption = options.universalDeviceSerial;
    q.job.renderFlags.Clear(RenderFlag::ManualColour);
    q.part.purposeColumn = PurposeColumn::Standard;
    if (options.universalDevice.HasAny(UniversalDevice::AnyColor)) {
        q.SetColor(true);
    } else {
        q.job.bitsPerPixel = 1;
        q.job.surfaceBitsPerPixel = kTrueColourBits;
        q.flags.Set(QualityFlag::OneBit);
    }
    // PCL 6 does not keep the one-bit flag, whichever branch ran. On a monochrome device the flag
    // is set just above and cleared again here, while the one-bit depth stays.
    if (q.v.language == PdlFamily::Pcl6) q.flags.Clear(QualityFlag::OneBit);
}

void FitColorToUniversalDevice(Q& q) {
    if (!q.Has(Feature::UniversalDriver)) return;
    const bool pcl6 = q.v.language == PdlFamily::Pcl6;
    // A monochrome device forces the job to mono. On other devices a colour job with a depth of 1
    // is raised to true colour, under PCL 6 always and otherwise only if the one-bit flag is set.
    if (q.v.options.universalDevice.HasAny(UniversalDevice::AnyMonochrome)) {
        if (q.InColor()) q.SetColor(false);
    } else {
        if (pcl6 && q.job.colourMode == ColourMode::Auto && !q.v.SpoolsInPrinter()) q.v.RequireHostProcessing();
        if (q.InColor() && q.job.bitsPerPixel == 1 && (pcl6 || q.flags.Has(QualityFlag::OneBit))) {
            q.flags.Clear(QualityFlag::OneBit);
            q.job.bitsPerPixel = kTrueColourBits;
        }
    }

    // Universal models leave matching to the device: ICM and each profile slot are switched off,
    // device matching is switched on, and raster mode is left.
    q.v.pub.dmICMMethod = DMICMMETHOD_NONE;
    for (ProfileSlot& slot : q.v.target.colour.slots) slot.icc.mode = MatchingMode::Off;
    q.flags.Set(QualityFlag::DeviceMatching);
    q.flags.Clear(QualityFlag::DeviceLinkMatching);
    q.LeaveRasterMode();
}

// Rendering and matching.

void KeepFixedModeAndDepth(Q& q) {
    if (q.Has(Feature::RasterModeOnly) && q.job.graphicsMode == GraphicsMode::Vector) {
        q.job.graphicsMode = GraphicsMode::Raster;
    }
    if (!q.Has(Feature::ColorDepth)) q.depth = PixelDepth::Standard;
}

// An unsupported correction is dropped first, so that it cannot switch off ICM. If correction
// remains, system and driver ICM are turned off to keep colours from being converted twice.
void ColorCorrectionEndsIcm(Q& q) {
    if (!q.Has(Feature::ColorCorrection)) q.flags.Clear(QualityFlag::ColourCorrection);
    DWORD& method = q.v.pub.dmICMMethod;
    if (q.flags.Has(QualityFlag::ColourCorrection) && IsOneOf(method, {DMICMMETHOD_SYSTEM, DMICMMETHOD_DRIVER})) {
        method = DMICMMETHOD_NONE;
    }
}

// A job that may prompt the user has to be rendered in the user's own process.
void NoMetafileForPromptingJobs(Q& q) {
    const JobAccountMode account = q.v.part.account.mode;
    // Department accounting counts only if the option is installed; accounting from the job, and
    // held or secured jobs, count regardless.
    if ((account == JobAccountMode::FromPrinter && q.v.Has(DeviceOption::DepartmentManagement)) ||
        account == JobAccountMode::FromJob || q.job.operation.HasAny({JobOperation::Hold, JobOperation::Secured})) {
        q.job.renderFlags.Clear(kMetafileFlags);
    }
}

// A monochrome device loses the whole flag group. A colour device loses it only when VeluTone
// itself is set and the job is mono or spooled in the printer.
void EnhanceImagesOnlyInColorOnHost(Q& q) {
    const bool ruledOut = (q.v.SpoolsInPrinter() || !q.InColor()) && q.job.renderFlags.Has(RenderFlag::VeluTone);
    if (ruledOut || !q.v.description.IsColor()) q.job.renderFlags.Clear(kVeluToneFlags);
}

void LimitDeviceMatching(Q& q) {
    if (q.v.pub.dmColor == DMCOLOR_COLOR) {
        // Manual colour keeps the matching flags even where the model lacks the features.
        if (!q.job.renderFlags.Has(RenderFlag::ManualColour)) {
            if (!q.Has(Feature::DeviceColorMatching)) q.flags.Clear(QualityFlag::DeviceMatching);
            if (!q.Has(Feature::DeviceCmsMatching)) q.flags.Clear(QualityFlag::DeviceLinkMatching);
        }
        if (q.job.bitsPerPixel == 1) q.flags.Clear(QualityFlag::OneBit);
    }
    // Without the purpose method, each matching flag is set except PurposeIntents, whatever the
    // job asked for.
    if (!q.Has(Feature::PurposeMatchingMethod) || !q.v.international) {
        q.part.matchingFlags = Flags<MatchingFlag>::FromRaw(UINT32_MAX).Without(MatchingFlag::PurposeIntents);
    }
    // Must come before the next line, which may clear the matching flags: KeepIcmMethod goes even
    // if raster mode then ends the matching as well.
    if (q.flags.HasAny(kDeviceMatchingFlags)) q.job.renderFlags.Clear(RenderFlag::KeepIcmMethod);
    if (q.v.description.IsColor() && q.v.IsRasterMode()) q.flags.Clear(kDeviceMatchingFlags);
}

// Acts only on one-bit jobs whose surface is the opposite of the wanted one. If a one-bit surface
// is wanted and the surface is true colour, it becomes 1; if it is not wanted and the surface is
// 1, it becomes true colour. A surface that already fits leaves the one-bit flag untouched.
void ChooseOneBitSurface(Q& q) {
    const bool oneBitSurface = q.Has(Feature::OneBitSurface) && q.flags.Has(QualityFlag::OneBitSurface);
    const std::uint8_t wrongSurface = oneBitSurface ? kTrueColourBits : 1;
    if (q.job.bitsPerPixel != 1 || q.job.surfaceBitsPerPixel != wrongSurface) return;
    q.job.surfaceBitsPerPixel = oneBitSurface ? 1 : kTrueColourBits;
    q.flags.Set(QualityFlag::OneBit);
}

void NoSuperFineDrawings(Q& q) {
    if (IsOneOf(q.job.pageSize.id, {PaperId::A0, PaperId::A1, PaperId::JisB1, PaperId::JisB2})) q.LeaveSuperFine();
}

// Halftones and depth.

void LimitSolidHalftone(Q& q) {
    using enum DeviceHalftone;
    const bool raster = q.v.IsRasterMode();
    // One-bit data on a true-colour surface, in raster mode at fine resolution and High depth.
    // High2 does not count here.
    const bool fastRasterAtHighDepth = raster && q.IsFine() && q.depth == PixelDepth::High && q.job.bitsPerPixel == 1 &&
                                       q.job.surfaceBitsPerPixel == kTrueColourBits;
    // Only the first matching branch applies, so a model with HalftoneByColorMode skips the
    // regional checks, and an international one skips those for colour halftones.
    if (q.Has(Feature::HalftoneByColorMode)) {
        if (q.InColor()) q.RefuseColorHalftones({Solid});
        if (q.IsHighDepth()) q.RefuseColorHalftones({FineGrain});
    } else if (q.v.international) {
        if (q.job.graphicsMode == GraphicsMode::Vector || q.flags.Has(QualityFlag::OneBit) || fastRasterAtHighDepth) {
            Replace(q.part.halftone, Solid, Pattern1);
        }
    } else if (q.Has(Feature::ColorHalftones)) {
        if (q.InColor() || raster) q.RefuseColorHalftones({Solid});
    } else if ((raster && q.Has(Feature::NoBlackHalftoneInRasterMode)) ||
               (fastRasterAtHighDepth && !q.v.description.IsColor())) {
        Replace(q.part.halftone, Solid, Pattern1);
    }
}

void KeepToListedValues(Q& q) {
    using enum DeviceHalftone;
    const DeviceDescription& description = q.v.description;
    // A value missing from the model's lists gives way to the purpose's standard one. The named
    // halftone bans and the grey compensation check apply outside the international region only.
    if (q.Has(Feature::CheckQualityLists)) {
        if (!HasPixelDepth(description, q.depth)) q.depth = q.purpose.pixelDepth.standard;
        if (!HasTonerSaveChoice(description, q.block.tonerSave)) q.block.tonerSave = q.purpose.tonerSave;
        if (!q.v.international) {
            if (q.Has(Feature::NoDefaultColorHalftone)) q.RefuseColorHalftones({PrinterDefault});
            if (q.Has(Feature::NoHalftonePattern7)) q.RefuseColorHalftones({Pattern7});
            if (IsModel(q.v.model, "1058-1059")) q.RefuseColorHalftones({Pattern8, Pattern9});
            if (!HasGrayCompensation(description, q.block.greyCompensation)) {
                q.block.greyCompensation = q.purpose.grayCompensation;
            }
        }
    }
    // Stands outside the list check, so patterns 8 and 9 are refused even on models whose lists
    // are not checked.
    if (q.Has(Feature::ColorHalftones) && !q.Has(Feature::AllHalftonePatterns)) {
        q.RefuseColorHalftones({Pattern8, Pattern9});
    }
}

void FullColorFixFollowsColorMode(Q& q) {
    if (!q.Has(Feature::HighSpeedColor)) return;
    // This changes the asked output flags in v.source, not the result, so code that reads them
    // afterwards sees the correction. ColourMode::Auto leaves the flag as it was; only an explicit
    // Colour sets it, and only if some output flag is already set.
    Flags<OutputFlag>& asked = q.v.source.model.output.flags;
    if (!q.InColor()) asked.Clear(OutputFlag::FullColourFix);
    if (q.job.colourMode == ColourMode::Colour && asked.Any()) asked.Set(OutputFlag::FullColourFix);
}

void NoSuperFineLongPaper(Q& q) {
    if (q.Has(Feature::LongPaper) && !q.Has(Feature::LongPaperAt1200) && IsLongCustomPaper(q.v, q.v.target)) {
        q.LeaveSuperFine();
    }
}

// In raster mode the depth follows the halftones; in vector mode the depth is settled first and
// the halftones give way to it.
void FitEarlyColorModels(Q& q) {
    if (!IsModel(q.v.model, "4, 32, 43-44")) return;
    if (q.v.IsRasterMode()) {
        if (q.job.bitsPerPixel == 1 && q.flags.Has(QualityFlag::OneBit)) q.RenderTrueColor();
        if (q.IsFine()) {
            // The second call has the last word when the two halftones disagree. With depth
            // Standard, a Pattern1 halftone raises it to High, and a FineGrain colour halftone
            // then brings it back to Standard.
            q.FitDepthTo(q.part.halftone);
            q.FitDepthTo(q.part.colourHalftone);
        }
    } else {
        // Raising the depth first matters: a fine job at Standard becomes High and therefore loses
        // FineGrain in the test below.
        if (q.IsFine()) q.RaiseStandardDepth();
        if (q.IsHighDepth() || q.depth == PixelDepth::PrinterDefault) {
            q.RefuseColorHalftones({DeviceHalftone::FineGrain});
            Replace(q.part.halftone, DeviceHalftone::FineGrain, q.purpose.colorHalftone.standard);
        }
    }
    // The screen stays available only to mono vector jobs at super fine resolution.
    if (q.InColor() || !q.v.IsSuperFine() || q.job.graphicsMode != GraphicsMode::Vector) q.TurnScreenOff();
    if (q.v.IsSuperFine()) q.flags.Clear(QualityFlag::ColourCorrection);
}

void SuperFineNeedsMemory(Q& q) {
    if (q.Has(Feature::FineResolutionNeedsMemory) && q.v.options.memorySize != kLargestMemory) q.LeaveSuperFine();
}

// Any depth other than true colour is raised here, not just one-bit, and the one-bit flag goes
// with it.
void RasterizeInTrueColor(Q& q) {
    if (q.Has(Feature::SeparateGraphicsMode) && q.v.IsRasterMode() && q.job.bitsPerPixel != kTrueColourBits) {
        q.RenderTrueColor();
    }
}

void DropCatalogLayout(Q& q) {
    if (q.job.pageLayout == PageLayout::Catalog) q.job.pageLayout = PageLayout::Normal;
}

void LimitTonerSave(Q& q) {
    // The second test covers High but not High2. The last one covers both Standard and
    // PrinterDefault at fine resolution, since neither is a high depth. The depth judged is the
    // one before FitDepthToResolutionAndHalftone has its turn.
    if ((q.Has(Feature::NoTonerSaveAt1200) && q.v.IsSuperFine()) ||
        (q.Has(Feature::NoTonerSaveAtHighDepth) && q.depth == PixelDepth::High) ||
        (q.Has(Feature::NoTonerSaveAtDefaultDepth) && q.depth == PixelDepth::PrinterDefault) ||
        (q.Has(Feature::NoTonerSaveAtStandardDepth) && q.IsFine() && !q.IsHighDepth())) {
        q.block.tonerSave = DeviceChoice::Off;
    }
}

void CompensateGrayInRasterMode(Q& q) {
    if (q.Has(Feature::RasterModeGrayCompensation) && q.v.IsRasterMode() &&
        q.block.greyCompensation == GrayCompensation::PrinterDefault) {
        q.block.greyCompensation = GrayCompensation::TextAndGraphics;
    }
}

// The steps build on each other, and a later one overrides an earlier one, so their order decides
// the final depth.
void FitDepthToResolutionAndHalftone(Q& q) {
    if (q.Has(Feature::HighDepthByGraphicsMode)) {
        if (q.job.graphicsMode == GraphicsMode::Vector) {
            if (q.IsFine()) q.RaiseStandardDepth();
        } else if (q.job.bitsPerPixel == 1 && !q.flags.Has(QualityFlag::OneBit)) {
            q.depth = PixelDepth::High;
        }
    }
    if (q.Has(Feature::HighDepthAt600) && q.IsFine() && q.v.language != PdlFamily::PostScript3) q.RaiseStandardDepth();
    if (q.Has(Feature::StandardDepthOutside600) && IsOneOf(q.job.resolutionX, {300, 1200})) {
        q.depth = PixelDepth::Standard;
    }
    // This result survives the last step: for FineGrain, FitDepthTo lowers only High and High2, so
    // PrinterDefault stays.
    if (q.Has(Feature::FineGrainNeedsDefaultDepth) && q.part.colourHalftone == DeviceHalftone::FineGrain) {
        q.depth = PixelDepth::PrinterDefault;
    }
    if (q.Has(Feature::DepthFollowsHalftone)) q.FitDepthTo(q.part.colourHalftone);
}

void LimitScreenAndDensity(Q& q) {
    if (q.Has(Feature::NoScreenMode) && q.block.screenMode != ScreenMode::Off) q.TurnScreenOff();
    if (q.Has(Feature::DensityFineAdjustment) && q.IsFine()) q.flags.Clear(QualityFlag::DensityFine);
}

// Here the resolution wins and raster mode goes. Jobs that earlier rules have taken off super fine
// keep their raster mode.
void NoSuperFineRasterMode(Q& q) {
    if (q.Has(Feature::NoRasterModeAt1200) && q.v.IsSuperFine()) q.LeaveRasterMode();
}

void NoSuperFineOnHardToFixPaper(Q& q) {
    if (!IsModel(q.v.model, "1058-1059")) return;
    const PaperSourceBlock& paper = q.v.target.paperSource;
    // One failing condition is enough: transparencies, a size outside the wide range, or a media
    // type not allowed at the current resolution.
    if (paper.selection == PaperSelection::Transparency ||
        !IsCustomSizeInWideRange(q.v.model, SizeOf(q.job.outputSize.extent)) ||
        !IsMediaAllowedForResolution(q.v.model, q.job.resolutionX, paper.mediaType)) {
        q.LeaveSuperFine();
    }
}

// The driver screens a raster page itself, so it cannot leave the choice to the printer.
void NameHalftonesInRasterMode(Q& q) {
    using enum DeviceHalftone;
    // Models with a separate graphics mode are exempt. The black halftone is named on every other
    // model, the colour one on colour devices only.
    if (q.Has(Feature::SeparateGraphicsMode) || !q.v.IsRasterMode()) return;
    Replace(q.part.halftone, PrinterDefault, Pattern1);
    if (q.v.description.IsColor()) {
        Replace(q.part.colourHalftone, PrinterDefault, q.Has(Feature::RasterHalftonePattern5) ? Pattern5 : Pattern3);
    }
}

// Functions that only some models have.

void LimitLineControl(Q& q) {
    // Without the feature the value is forced to PrinterDefault; a model that has the feature but
    // no default gets Resolution instead.
    LineControl& control = q.part.lineControl;
    if (!q.Has(Feature::LineControl)) {
        control = LineControl::PrinterDefault;
    } else if (q.Has(Feature::LineControlWithoutDefault) && control == LineControl::PrinterDefault) {
        control = LineControl::Resolution;
    }
}

void LimitJpegThrough(Q& q) {
    JpegThrough& through = q.block.jpegThrough;
    const bool tooOld = q.Has(Feature::JpegThroughNeedsVersion2) && q.v.options.version == FunctionVersion::V1;
    if (!q.Has(Feature::JpegThrough) || tooOld) {
        // Raster mode replaces whatever was asked, even Off, by the model's default of Off or
        // Auto. The Foliamixer operation replaces On alone.
        through = JpegThrough::Off;
    } else if (q.v.IsRasterMode() || (q.job.operation.Has(JobOperation::Foliamixer) && through == JpegThrough::On)) {
        through = q.Has(Feature::JpegThroughOffByDefault) ? JpegThrough::Off : JpegThrough::Auto;
    }
}

void NoSuperFineFineGrain(Q& q) {
    using enum DeviceHalftone;
    if (!q.v.IsSuperFine()) return;
    for (InByte<DeviceHalftone>* halftone : {&q.part.halftone, &q.part.colourHalftone}) {
        // If a model has both features, HighResolution wins, because the second replacement then
        // finds no FineGrain left.
        if (q.Has(Feature::FineGrainBecomesHighResolution)) Replace(*halftone, FineGrain, HighResolution);
        if (q.Has(Feature::NoFineGrainAt1200)) Replace(*halftone, FineGrain, PrinterDefault);
    }
}

void LimitImageCollectively(Q& q) {
    if (!q.Has(Feature::ImageCollectively) || !q.v.Has(DeviceFunction::ImageCollectively)) {
        q.flags.Clear(QualityFlag::ImageCollectively);
    }
}

void LimitTonerDensity(Q& q) {
    // Black density derives its flag from the value: toner save sets the densities to 0, and that
    // switches the flag off. LimitTonerSave has to run earlier so that toner save is final here.
    // Models with one of the other two adjustments keep their values.
    if (q.Has(Feature::BlackDensity)) {
        if (q.block.tonerSave == DeviceChoice::On) std::ranges::fill(q.part.tonerDensity, 0);
        q.flags.Set(QualityFlag::TonerDensity, q.part.tonerDensity[kBlack] != 0);
    } else if (!q.Has(Feature::TonerAdjustment) && !q.Has(Feature::TonerDensityAdjust)) {
        std::ranges::fill(q.part.tonerDensity, 0);
        q.flags.Clear(QualityFlag::TonerDensity);
    }
}

// Runs before NoManualColorInOneBitRaster, which then no longer sees raster mode for such a job.
void ColorCorrectionEndsRasterMode(Q& q) {
    if (q.Has(Feature::ColorCorrectionEndsRasterMode) && q.flags.Has(QualityFlag::ColourCorrection)) {
        q.LeaveRasterMode();
    }
}

void SuperFineNeedsOption(Q& q) {
    if (!q.Has(Feature::FineResolutionOption) || !q.v.international || q.v.Has(DeviceOption::Resolution1200)) return;
    // The fine text purpose is replaced even if the job is not at super fine resolution.
    if (q.block.PurposeValue() == kFineTextPurpose) q.block.purpose = kGeneralPurpose;
    q.LeaveSuperFine();
}

void LimitTrapping(Q& q) {
    if (!q.Has(Feature::Trapping)) {
        q.part.trapping = DefaultOnOff::PrinterDefault;
        q.part.trappingWidth = q.part.trappingDensity = 0;
        return;
    }
    // Trapping is switched off, not reset, so its width and density are kept for a job that can
    // use them.
    if (!q.InColor() || q.v.IsSuperFine() || q.flags.Has(QualityFlag::ImageCollectively) ||
        q.v.part.output.flags.HasAny({OutputFlag::SecureWatermark, OutputFlag::EmbedDocumentNumber}) ||
        q.job.operation.Has(JobOperation::Store)) {
        q.part.trapping = DefaultOnOff::Off;
    }
    // Zero is not kept for a model with trapping: the width becomes 1 and the density 100, even
    // when trapping has just been turned off.
    if (q.part.trappingWidth == 0) q.part.trappingWidth = 1;
    if (q.part.trappingDensity == 0) q.part.trappingDensity = 100;
}

void LimitSharpness(Q& q) {
    if (!q.Has(Feature::Sharpness)) q.part.sharpness = kSharpnessOff;
}

void NoManualColorInOneBitRaster(Q& q) {
    if (!q.Has(Feature::HostRendering) && q.job.bitsPerPixel == 1 && q.flags.Has(QualityFlag::OneBit) &&
        q.v.IsRasterMode()) {
        q.job.renderFlags.Clear(RenderFlag::ManualColour);
    }
}

void ResolutionModeNeedsTrueColor(Q& q) {
    // The flag is cleared first on models without the mode, so that a stale flag cannot force true
    // colour.
    if (!q.Has(Feature::ResolutionMode)) q.flags.Clear(QualityFlag::ResolutionMode);
    if (q.flags.Has(QualityFlag::ResolutionMode)) q.RenderTrueColor();
}

void LimitTwoColorPrinting(Q& q) {
    const Flags<JobOperation> operation = q.job.operation;
    // Both the model and the device must offer two-colour printing. Held jobs never keep it, and
    // stored ones need the mailbox feature.
    if (!q.Has(Feature::TwoColorPrinting) || !q.v.Has(DeviceFunction::TwoColorPrinting) ||
        operation.Has(JobOperation::Hold) ||
        (operation.Has(JobOperation::Store) && !q.Has(Feature::TwoColorInMailbox))) {
        q.flags.Clear(QualityFlag::TwoColour);
    }
}

void LimitFineAdjustment(Q& q) {
    const bool adjustable = q.Has(Feature::DensityBalance) || q.Has(Feature::TonerDensityAdjust);
    // The black levels are zeroed only together with a flag that was set; without the flag they
    // are left as they are.
    if (!adjustable && q.flags.Has(QualityFlag::FineAdjustment)) {
        q.flags.Clear(QualityFlag::FineAdjustment);
        q.part.fineBlack = {};
    }
    if (!q.Has(Feature::TonerDensityAdjust) && q.flags.Has(kDensityAdjustFlags)) q.flags.Clear(kDensityAdjustFlags);
    // Densities are limited to 1 to 17 while the adjustment flags remain, so 0 becomes 1 and 20
    // becomes 17.
    if (q.flags.Has(kDensityAdjustFlags)) {
        for (std::uint8_t& density : q.part.tonerDensity)
            density = std::clamp<std::uint8_t>(density, 1, kMaxTonerDensity);
    }
    if (!adjustable) return;
    // Each toner has three levels, held between -8 and 8; a level of -12 becomes -8.
    for (DensityLevels* toner : {&q.part.fineBlack, &q.part.fineCyan, &q.part.fineMagenta, &q.part.fineYellow}) {
        for (std::int16_t* level : {&toner->high, &toner->medium, &toner->low}) {
            *level = std::clamp<std::int16_t>(*level, -kMaxFineAdjustment, kMaxFineAdjustment);
        }
    }
}

// Later rules rely on earlier ones: colour and graphics mode are settled first, then resolution,
// halftones and depth, and the model functions last. Several rules can still lower the resolution
// or leave raster mode, so moving one changes what those after it see.
constexpr Rule<QualityContext> kRules[] = {
    ResetColorOnNewDevice,
    FitColorToUniversalDevice,
    KeepFixedModeAndDepth,
    ColorCorrectionEndsIcm,
    NoMetafileForPromptingJobs,
    EnhanceImagesOnlyInColorOnHost,
    LimitDeviceMatching,
    ChooseOneBitSurface,
    NoSuperFineDrawings,
    LimitSolidHalftone,
    KeepToListedValues,
    FullColorFixFollowsColorMode,
    NoSuperFineLongPaper,
    FitEarlyColorModels,
    SuperFineNeedsMemory,
    RasterizeInTrueColor,
    DropCatalogLayout,
    LimitTonerSave,
    CompensateGrayInRasterMode,
    FitDepthToResolutionAndHalftone,
    LimitScreenAndDensity,
    NoSuperFineRasterMode,
    NoSuperFineOnHardToFixPaper,
    NameHalftonesInRasterMode,
    LimitLineControl,
    LimitJpegThrough,
    NoSuperFineFineGrain,
    LimitImageCollectively,
    LimitTonerDensity,
    ColorCorrectionEndsRasterMode,
    SuperFineNeedsOption,
    LimitTrapping,
    LimitSharpness,
    NoManualColorInOneBitRaster,
    ResolutionModeNeedsTrueColor,
    LimitTwoColorPrinting,
    LimitFineAdjustment,
};

}  // namespace

// The asked quality settings are copied before the rules run, because the rules correct the copy
// through the context's references.
void ValidateQualityColor(ValidationContext& v) {
    v.part.quality = v.source.model.quality;
    QualityContext context{v};
    ApplyRules(context, kRules);
}

}  // namespace vms
