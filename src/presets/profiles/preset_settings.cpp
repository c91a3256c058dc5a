/*
 * Overwrites a DEVMODE group by group with the values from which a built-in profile starts.
 * PrepareBuiltInDevmode sets the values common to all printers. ResetPresetDevmode then resets the
 * other groups from the printer's features, lays the HighQuality or Photo values over them and
 * closes with FinishPreset. AdjustPresetToModel replaces some of those results for PostScript. The
 * functions share no state but the DEVMODE, and later ones overwrite or read what earlier ones
 * wrote, so the order of calls decides the result.
 */
#include "presets/profiles/preset_settings.h"

#include <algorithm>

#include "base/text.h"
#include "context/user_data.h"
#include "presets/preset_printer.h"
#include "presets/purposes/objective.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/quality/setting_record.h"
#include "psmodel/sizes/size_ranges.h"
#include "resources/defaults/ids.h"
#include "resources/profiles/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The starting value for every preset; SetFinestImages later raises it to 200 or 150 for
// HighQuality and Photo.
constexpr std::uint8_t kNormalImageDetail = 100;
// Keeps the low 24 bits of the finisher options. Bits above them do not count as a finisher in
// ResetBooklet.
constexpr std::uint32_t kFinisherUnits = 0xFFFFFF;

// A switch value above On leaves the DEVMODE untouched. Otherwise the DM_COLLATE bit, dmCollate
// and the Sort flag are set together, so that the public and the private part agree.
void ResetCollation(const PresetPrinter& printer, FullDevmode& devmode) {
    const FeatureSwitch collate = printer.features.finishing.collate;
    if (collate > FeatureSwitch::On) return;
    const bool on = collate == FeatureSwitch::On;
    devmode.pub.dmFields = on ? devmode.pub.dmFields | DM_COLLATE : devmode.pub.dmFields & ~DM_COLLATE;
    devmode.pub.dmCollate = on ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    // All finisher flags go first, so Sort is the only one that can be set afterwards. With
    // collation off the set stays empty until AdjustPresetToModel adds Group.
    devmode.finisher.flags = {};
    devmode.finisher.flags.Set(FinisherFlag::Sort, on);
}

// The sheets in a set come from the saddle entry of the fold list, but only when the printer can
// fold and at least one finisher unit is installed; otherwise kUsualSaddleSheets applies.
// Dereferences printer.options, which ResetPresetDevmode has tested before the call.
void ResetBooklet(const PresetPrinter& printer, LayoutBlock& layout) {
    const FinishingGroup& finishing = printer.features.finishing;
    const bool folds = IsPresent(finishing.fold) && (printer.options->finishers.Raw() & kFinisherUnits) != 0;
    const FoldEntry* saddle = folds ? FindById(finishing.folds, FoldKind::Saddle) : nullptr;
    layout.sheetsPerSet = saddle ? static_cast<std::uint8_t>(saddle->maxSheets) : kUsualSaddleSheets;
    SetBookletMarginDefault(printer.model, layout);
}

void ResetPaperSources(const PresetPrinter& printer, bool inches, FullDevmode& devmode) {
    // A printer that cannot select by paper type gets the model's fallback medium instead of
    // Plain. The value is used again below for the page media.
    const MediaType media =
        printer.Has(Feature::SelectByPaperType) ? MediaType::Plain : GetFallbackMedia(printer.model);
    devmode.paperSource.mediaType = media;
    devmode.paperSource.transparencyBin = BinId::Manual;
    devmode.pub.dmDefaultSource = DMBIN_AUTO;

    SourcePart& source = devmode.model.source;
    source.flags.Clear({SourceFlag::SelectByType, SourceFlag::InsertedTabNotShifted, SourceFlag::CreatedTabNotShifted});
    // Without a list of supported media these selections keep what they held; otherPages is set in
    // either case.
    if (IsSet(printer.features.mediaSupported)) {
        // Here Plain wins over the model's fallback medium when the printer has no default paper
        // type of its own, while mediaType and otherPages still take the fallback.
        source.firstPage.media = source.secondPage.media = source.lastPage.media =
            printer.Has(Feature::NoPrinterDefaultPaperType) ? MediaType::Plain : media;
        source.interleaf.media = MediaType::Plain;
        source.transparency.media = MediaType::Transparency;
    }
    source.otherPages.media = media;
    source.sheets = SheetFlag::InsertionPaper;
    // The unit follows the user's choice of inches, not the printer's region. The shift itself is
    // the same constant for both units.
    source.createdTabShiftUnit = source.insertedTabShiftUnit = inches ? ShiftUnit::Inches : ShiftUnit::Millimetres;
    source.createdTabShift = source.insertedTabShift = kDefaultTabShift;
    source.frontCoverSides = source.backCoverSides = PrintedSides::None;
    source.frontCoverSource = source.backCoverSource = BinId::Cassette1;
    source.frontCover.media = source.backCover.media = MediaType::Plain;
    source.insertionCount = 0;
    source.tabCount = 5;
    // One tab medium in the description is not enough: a count of 1 gives PrinterDefault, a count
    // of 2 gives kFirstIndexPaperType.
    source.tabPaper.media = CountTabMedia(printer.description) >= 2 ? kFirstIndexPaperType : MediaType::PrinterDefault;
    source.spareTabValue = 0;
    source.insertedTabPaper = source.createdTabPaper = printer.features.defaultPaper;
}

// The preset outranks the printer: Monochrome gives Mono even on a printer that defaults to
// colour. After that the printer's default colour mode decides, and the features are asked only
// where it settles nothing.
ColourMode ChooseColourMode(const PresetPrinter& printer, PresetId preset) {
    if (preset == PresetId::Monochrome) return ColourMode::Mono;
    switch (printer.features.defaultColorMode) {
        case DeviceColorMode::None:
            // Every switch value above Off counts as colour here, not On alone.
            return printer.features.color > FeatureSwitch::Off ? ColourMode::Colour : ColourMode::Mono;
        case DeviceColorMode::Monochrome: return ColourMode::Mono;
        default: return printer.Has(Feature::FullColorByDefault) ? ColourMode::Colour : ColourMode::Auto;
    }
}

// DM_COLOR is set for a colour printer and cleared for one without colour whose default mode is
// None. In the remaining case, no colour but some default mode, the bit stays as it came.
void ResetColourMode(const PresetPrinter& printer, PresetId preset, FullDevmode& devmode) {
    if (printer.canColour) {
        devmode.pub.dmFields |= DM_COLOR;
    } else if (printer.features.defaultColorMode == DeviceColorMode::None) {
        devmode.pub.dmFields &= ~DM_COLOR;
    }
    devmode.job.colourMode = ChooseColourMode(printer, preset);
    // Windows knows no automatic mode, so Auto is reported as DMCOLOR_COLOR; only Mono becomes
    // monochrome.
    devmode.pub.dmColor = devmode.job.colourMode == ColourMode::Mono ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    // Reads job.colourMode, so it must follow the assignment above.
    NoteMonochrome(devmode);
}

void ResetQuality(const PresetPrinter& printer, FullDevmode& devmode) {
    // Takes back the flags that PrepareBuiltInDevmode set for every printer.
    devmode.job.renderFlags.Clear(kMetafileFlags);
    QualityPart& quality = devmode.model.quality;
    quality.flags = {};
    quality.fineBlack = {};
    if (printer.Has(Feature::TonerDensityAdjust)) {
        std::ranges::fill(quality.tonerDensity, kNeutralTonerDensity);
        quality.fineCyan = quality.fineMagenta = quality.fineYellow = {};
    }
    quality.sharpness = kSharpnessOff;
    if (printer.Has(Feature::Trapping)) {
        quality.trapping = DefaultOnOff::PrinterDefault;
        quality.trappingWidth = 1;
        quality.trappingDensity = 100;
    }

    // A universal driver has no fixed printer behind it, so its colour ability is asked of the
    // universal device; any other driver goes by colourByDefault.
    const bool universal = printer.Has(Feature::UniversalDriver);
    const bool trueColour = universal ? printer.IsUniversal(UniversalDevice::AnyColor) : printer.colourByDefault;
    const bool pcl6 = printer.description.identity.pageLanguage.family == PdlFamily::Pcl6;
    devmode.job.surfaceBitsPerPixel = kTrueColourBits;
    devmode.job.bitsPerPixel = trueColour ? kTrueColourBits : 1;
    // The surface is true colour in every case; only the output depth varies. A printer without
    // colour by default gets bitsPerPixel 1 and OneBit. A universal PCL6 driver without colour
    // also gets bitsPerPixel 1, but OneBit stays off.
    quality.flags.Set(QualityFlag::OneBit, !trueColour && !(universal && pcl6));
}

// Fills fields of the same output block as ResetOutput but none that ResetOutput writes, so the
// two may run in either order.
void ResetDeviceFunctions(const PresetPrinter& printer, OutputPart& output) {
    output.dataCompression = 1;
    output.smoothing = printer.Has(Feature::SmoothingOnByDefault) ? DeviceChoice::On : DeviceChoice::PrinterDefault;
    output.specialPrintMode = 0;
    output.skipWhitePage = SkipWhitePage::Panel;
    output.lineRefine = output.faceOfOutputCopies = DeviceChoice::PrinterDefault;
    output.heavyPaperMode = output.roughPaperMode = DeviceChoice::PrinterDefault;
    output.thinPaperMode = 0;
    output.plainPaperMode = PlainPaperMode::PrinterDefault;
    output.specialImageProcessing = printer.Has(Feature::ImageProcessingWithoutDefault) ? SpecialImageProcessing::None
                                                                                        : SpecialImageProcessing::Panel;
    // PrinterDefault from the model means that there is nothing to impose, and the DEVMODE's own
    // specialService stays.
    if (const auto service = GetDefaultSpecialService(printer.model); service != SpecialService::PrinterDefault) {
        output.specialService = service;
    }
    if (printer.Has(Feature::SpecialImageWithoutDefault)) output.specialImage = 1;
    output.wrinkleEscape = output.specialServiceC = 0;
    if (printer.Has(Feature::SaddlePress)) output.saddlePress = 0;
}

// Must run before FinishPreset and AdjustPresetToModel, which add flags of their own to
// output.flags; the assignment to that set here would wipe them.
void ResetOutput(const PresetPrinter& printer, bool inches, OutputPart& output) {
    // This is added to the finishing flags already there, whereas output.flags is replaced as a
    // whole.
    output.finishing.Set(FinishingFlag::DuplexCheckByPanel);
    output.flags = OutputFlag::Shift;
    // Trimming is marked as metric only if the printer has a trimmer and the user does not work in
    // inches. The binding margin flag below goes by the printer's region instead.
    output.flags.Set(OutputFlag::TrimInMillimetres, printer.Has(Feature::Trimmer) && !inches);
    output.flags.Set(OutputFlag::BindMarginInch, printer.american);
    output.flags.Set(OutputFlag::PaperSaving, printer.Has(Feature::PaperSavingOnByDefault));

    output.mixedPaper = {};
    output.mixedPaperSize = MixedPaperSize::None;
    output.mixedPaperPattern = 0;
    // Ending both texts at their first character makes them empty; the characters behind it are
    // not cleared.
    output.jobName[0] = output.applicationText[0] = 0;
    output.coarseShiftX = output.coarseShiftY = 0;
    output.shiftFrontRight = output.shiftFrontTop = output.shiftBackRight = output.shiftBackTop = 0;
    output.documentNumber = 1;
    output.bannerFlags = {};
    output.bannerPaperFlags = {};
    output.bannerSource = BinId::Auto;
    output.bannerMedia = MediaType::Plain;
    output.copiesPerShift = output.copiesPerStack = 1;

    output.creepSetting = CreepSetting::Device;
    output.creepWidth = 0;
    output.coverSource = BinId::InserterLower;
    // The cover sheet has twice the area of the body sheet: 11x17 around Letter, A3 around A4.
    output.coverPaper = printer.american ? PaperId::Size11x17 : PaperId::A3;
    output.bodyPaper = output.finishedPaper = printer.american ? PaperId::Letter : PaperId::A4;
    output.foreEdgeTrim = GetTrimmerSizeRanges(TrimmerKind::Booklet, printer.model).tenthsMm.initial;
    output.saddleSheetsPerSet = 1;
    // A printer without FoldSheetCount keeps 1. With it the value is 5, or 3 if ThreeSheetFold is
    // present too.
    if (printer.Has(Feature::FoldSheetCount)) output.saddleSheetsPerSet = printer.Has(Feature::ThreeSheetFold) ? 3 : 5;
}

void ResetJobOwner(const PresetPrinter& printer, PsModelPart& model) {
    model.securedJob = {};
    if (printer.Has(Feature::SdkJobMode)) model.application.flags.Set(ApplicationFlag::ChoiceTwo);
    model.destination.mailboxCount = 1;
    // The bit set and mailboxCount have to agree: one mailbox, bit 0.
    model.destination.mailboxes.SetSingleMediaBit(0);
}

// Confidential takes its own name and text from the resources, every other preset the default
// ones. The font is the same for both.
void ResetWatermarkTexts(DriverContext& context, PresetId preset, WatermarkBlock& watermark) {
    const bool own = preset == PresetId::Confidential;
    CopyText(watermark.name, context.LoadResourceString(own ? IDS_PRESET_WATERMARK_NAME : IDS_DEFAULT_WATERMARK_NAME));
    CopyText(watermark.text, context.LoadResourceString(own ? IDS_PRESET_WATERMARK_TEXT : IDS_DEFAULT_WATERMARK_TEXT));
    CopyText(watermark.font.face, context.LoadResourceString(IDS_DEFAULT_WATERMARK_FONT));
}

// kIntents is indexed by the slot constants, so its order is tied to their values. Renumbering the
// slots without reordering the array would give texts, graphics and images each other's intents.
void ResetColourMatching(const PresetPrinter& printer, ColourMatching& colour) {
    constexpr MatchingIntent kIntents[] = {MatchingIntent::Saturation, MatchingIntent::Perceptual,
                                           MatchingIntent::Photo};
    colour.adjustImages = colour.adjustGraphics = colour.adjustText = 1;
    for (const int slot : {kTextSlot, kGraphicsSlot, kImageSlot}) {
        IccRecord& record = colour.slots[slot].icc;
        // The assignment also puts the members not named here back to their defaults, so the
        // profile file name has to be copied after it.
        record = {.mode = MatchingMode::Driver, .intent = kIntents[slot], .gamma = 1};
        CopyText(record.profileFile, GetMatchingProfileFile(printer.model, true));
    }
}

// Changes nothing on a printer without NoScreenMode. The flag and the mode are changed together so
// that they cannot contradict each other.
void TurnOffScreen(const PresetPrinter& printer, FullDevmode& devmode) {
    if (!printer.Has(Feature::NoScreenMode)) return;
    devmode.job.renderFlags.Clear(RenderFlag::ScreenInUse);
    devmode.quality.screenMode = ScreenMode::Off;
}

// Shared by HighQuality and Photo. Image detail becomes 200 on a colour printer and 150 on any
// other. JPEG pass-through is forced off only where the printer lacks it; elsewhere the earlier
// value stays.
void SetFinestImages(const PresetPrinter& printer, QualityBlock& block) {
    block.imageDetail = printer.canColour ? 200 : 150;
    block.greyCompensation = GrayCompensation::TextAndGraphics;
    if (!printer.Has(Feature::JpegThrough)) block.jpegThrough = JpegThrough::Off;
}

// Writes most values twice, once as the setting in force and once as the matching custom value, so
// that the custom settings start out equal to the preset. Printers with SeparateGraphicsMode take
// the raster branch, which leaves the halftones alone and chooses a purpose instead.
void SetHighQuality(const PresetPrinter& printer, FullDevmode& devmode) {
    const bool raster = printer.Has(Feature::SeparateGraphicsMode);
    QualityBlock& block = devmode.quality;
    QualityPart& quality = devmode.model.quality;
    quality.customSurfaceBitsPerPixel = devmode.job.surfaceBitsPerPixel = kTrueColourBits;
    // Without raster mode the output depth is 1 while the surface stays true colour. OneBit is
    // cleared all the same, also where ResetQuality has just set it.
    quality.customBitsPerPixel = devmode.job.bitsPerPixel = raster ? kTrueColourBits : 1;
    quality.flags.Clear(QualityFlag::OneBit);
    quality.customPixelDepth = block.pixelDepth = printer.colourByDefault ? PixelDepth::High : PixelDepth::Standard;
    if (!raster) {
        const DeviceHalftone colour =
            printer.Has(Feature::RasterHalftonePattern5) ? DeviceHalftone::Pattern5 : DeviceHalftone::Pattern3;
        quality.customHalftone = quality.halftone =
            printer.colourByDefault ? DeviceHalftone::Pattern1 : DeviceHalftone::Pattern2;
        quality.customColourHalftone = quality.colourHalftone =
            printer.colourByDefault ? colour : DeviceHalftone::PrinterDefault;
    }
    SetFinestImages(printer, block);
    // These copies come after SetFinestImages because it is what sets the two values: the custom
    // detail then becomes 200 or 150, not 100.
    quality.customImageDetail = block.imageDetail;
    quality.customGreyCompensation = block.greyCompensation;
    // Goes further than SetFinestImages, which spares printers that support pass-through.
    if (printer.Has(Feature::JpegThroughOffByDefault)) block.jpegThrough = JpegThrough::Off;
    TurnOffScreen(printer, devmode);
    quality.purposeColumn = raster ? PurposeColumn::Standard : PurposeColumn::Fine;
    if (raster) block.purpose = block.PurposeValue();
}

// Sets only the values in force, without the custom copies that SetHighQuality makes. Surface and
// output are both true colour, whatever ResetQuality chose.
void SetPhotoQuality(const PresetPrinter& printer, FullDevmode& devmode) {
    devmode.job.surfaceBitsPerPixel = devmode.job.bitsPerPixel = kTrueColourBits;
    devmode.quality.pixelDepth = PixelDepth::High;
    QualityPart& quality = devmode.model.quality;
    quality.halftone = printer.colourByDefault ? DeviceHalftone::Pattern1 : DeviceHalftone::Pattern2;
    quality.colourHalftone = printer.colourByDefault ? DeviceHalftone::Pattern3 : DeviceHalftone::PrinterDefault;
    SetFinestImages(printer, devmode.quality);
    TurnOffScreen(printer, devmode);
}

// Runs after the preset's own values, because it depends on the colour mode and replaces the
// purpose.
void FinishPreset(const PresetPrinter& printer, PresetId preset, FullDevmode& devmode) {
    // HighQuality with SeparateGraphicsMode is left out because SetHighQuality has already given
    // it a regular purpose.
    const bool ownQuality =
        preset == PresetId::Photo || (preset == PresetId::HighQuality && !printer.Has(Feature::SeparateGraphicsMode));
    if (ownQuality && !Objective(printer.context).IsPurposeSelectable()) devmode.quality.purpose = kCustomPurpose;
    devmode.model.quality.gradationSmoothing = Smoothing::Off;
    devmode.job.printFlags.Set(PrintFlag::NupPattern1);
    // Needs the colour mode from ResetColourMode: with Mono the flag is cleared, with Auto or
    // Colour it is set.
    if (printer.Has(Feature::HighSpeedColor)) {
        devmode.model.output.flags.Set(OutputFlag::FullColourFix, devmode.job.colourMode != ColourMode::Mono);
    }
    // Only the Default profile of an international printer becomes two-sided, unless the printer
    // asks for one-sided printing. The duplex direction follows the binding edge: long edge gives
    // DMDUP_VERTICAL, short edge DMDUP_HORIZONTAL.
    if (preset == PresetId::Default && printer.international && !printer.Has(Feature::SimplexByDefault)) {
        devmode.job.printFlags.Set(PrintFlag::TwoSided);
        if (IsLongEdge(devmode.layout.bindingLocation)) devmode.pub.dmDuplex = DMDUP_VERTICAL;
        if (IsShortEdge(devmode.layout.bindingLocation)) devmode.pub.dmDuplex = DMDUP_HORIZONTAL;
    }
}

// Hands several choices back to the printer that ResetQuality and FinishPreset had fixed, so it
// has to run after them.
void AdjustQuality(const PresetPrinter& printer, FullDevmode& devmode) {
    QualityPart& quality = devmode.model.quality;
    // The listed models keep the Off that FinishPreset wrote.
    if (!IsModel(printer.model, "1001, 1011-1013, 1016, 1032, 1045-1048, 1056-1057")) {
        quality.gradationSmoothing = Smoothing::PrinterDefault;
    }
    devmode.quality.tonerSave = DeviceChoice::PrinterDefault;
    if (printer.Has(Feature::DefaultDepthFromPrinter)) devmode.quality.pixelDepth = PixelDepth::PrinterDefault;
    if (printer.canColour) {
        std::ranges::fill(quality.tonerDensity, kNeutralTonerDensity);
        quality.colourHalftone = DeviceHalftone::PrinterDefault;
    }
    quality.sharpness = kSharpnessOff;
    quality.densityAdjustment = kDensityAdjustmentOff;
    devmode.job.renderFlags.Set(RenderFlag::SubstituteFonts);
    // The depth comes from the model's record for general purpose at standard quality, so it is
    // the same for every preset.
    SetRenderDepth(GetModelSettingRecord(printer.model, kGeneralPurpose, printer.language).renderDepth.standard,
                   devmode);
}

void AdjustPostScript(const PresetPrinter& printer, PsModelPart& model) {
    PostScriptPart& ps = model.ps;
    ps.flags.Set(PsFlag::Standard);
    if (!printer.Has(Feature::HighSpeedInProfiles)) ps.flags.Clear(PsFlag::HighSpeed);
    SetPostScriptImagingDefaults(printer.model, ps);

    PsColourPart& colour = model.colour;
    colour.rgbPureBlack = colour.cmykPureBlack = printer.canColour ? OffOnDefault::PrinterDefault : OffOnDefault::Off;
    // The options can be null here, since AdjustPresetToModel, unlike ResetPresetDevmode, goes on
    // without them. Grey compensation is then off.
    colour.greyCompensation = printer.options && printer.options->options.Has(DeviceOption::BlackAndWhitePriority);
    if (printer.Has(Feature::GrayProfileByPrinter)) colour.useGreyProfile = OffOnDefault::PrinterDefault;
}

}  // namespace

void ResetColourLevels(FullDevmode& devmode) {
    std::ranges::fill(devmode.colour.levels, kNeutralColourLevel);
}

// A colour mode beyond Auto says nothing about monochrome and leaves the flag as it was. Of the
// others only Mono sets it.
void NoteMonochrome(FullDevmode& devmode) {
    if (devmode.job.colourMode <= ColourMode::Auto)
        devmode.colour.monochrome = devmode.job.colourMode == ColourMode::Mono;
}

void PrepareBuiltInDevmode(DriverContext& context, FullDevmode& devmode) {
    // Without driver defaults the horizontal resolution stays as the caller had it.
    if (const FullDevmode* defaults = context.GetDevmode(DevmodeKind::DriverDefault)) {
        devmode.job.resolutionX = defaults->job.resolutionX;
    }
    const DefaultResolution& resolution = context.GetDeviceDescription()->features.defaultResolution;
    constexpr int kWidestShift = 15;
    // The vertical resolution is the default doubled once per shift step: 600 dpi gives 600 with
    // shift 0 and 1200 with shift 1. The cap keeps a large count from the description from
    // reaching the shift.
    devmode.job.resolutionY =
        static_cast<std::int16_t>(resolution.dpi << std::min<int>(resolution.verticalShift, kWidestShift));
    // ResetQuality clears these again, so they survive ResetPresetDevmode only when it returns
    // early.
    devmode.job.renderFlags.Set(kMetafileFlags);
    devmode.quality.imageDetail = kNormalImageDetail;
    ResetColourLevels(devmode);
}

void ResetPresetDevmode(DriverContext& context, FullDevmode& devmode, PresetId preset) {
    FormPart& form = devmode.model.form;
    form.id = 0;
    form.name[0] = 0;
    form.time = {};
    const PresetPrinter printer{context};
    // Without device options only the form has been reset. The caller is not told, and the DEVMODE
    // keeps its other values.
    if (!printer.options) return;

    const bool inches = context.GetUserData()->ShowsInches();
    devmode.model.paper.flags.Set(PaperFlag::Inches, inches);
    ResetCollation(printer, devmode);
    ResetBooklet(printer, devmode.layout);
    ResetPaperSources(printer, inches, devmode);
    ResetColourMode(printer, preset, devmode);
    ResetQuality(printer, devmode);
    ResetOutput(printer, inches, devmode.model.output);
    ResetDeviceFunctions(printer, devmode.model.output);
    ResetJobOwner(printer, devmode.model);
    ResetWatermarkTexts(context, preset, devmode.watermark);
    // A printer that is not colour by default keeps its matching records.
    if (printer.colourByDefault) ResetColourMatching(printer, devmode.colour);

    // The general resets above write the same quality fields, so a preset applied earlier would be
    // lost.
    if (preset == PresetId::HighQuality) SetHighQuality(printer, devmode);
    if (preset == PresetId::Photo) SetPhotoQuality(printer, devmode);
    FinishPreset(printer, preset, devmode);
}

void AdjustPresetToModel(DriverContext& context, FullDevmode& devmode) {
    const PresetPrinter printer{context};
    PsModelPart& model = devmode.model;
    model.jobOptions.flags.Set(JobOptionFlag::JobNote);
    // Drops every source flag, where ResetPaperSources cleared only three of them.
    model.source.flags = {};
    // Goes by the printer's region, unlike PaperFlag::Inches, which follows the user's setting.
    model.preferences.units = printer.american ? UnitFlag::Inches : UnitFlag::Millimetres;
    model.directPrint.mode = DirectPrintMode::PostScript;
    model.directPrint.variant = 2;
    model.output.flags.Set(OutputFlag::BookletInDevice);
    // ResetBooklet sets the same default, but it has not run when the printer had no options.
    SetBookletMarginDefault(printer.model, devmode.layout);
    devmode.finisher.flags.Set(printer.features.finishing.collate == FeatureSwitch::On ? FinisherFlag::Sort
                                                                                       : FinisherFlag::Group);
    AdjustQuality(printer, devmode);
    AdjustPostScript(printer, model);

    if (!printer.Has(Feature::ModelDefaultMedia)) return;
    const MediaType media = GetModelDefaultMedia(printer.model, printer.international);
    devmode.paperSource.mediaType = model.output.bannerMedia = media;
    SourcePart& source = model.source;
    // Overrides the media that ResetPaperSources chose. The transparency and tab paper selections
    // are not in the list and keep theirs.
    for (MediaSelection* selection : {&source.firstPage, &source.secondPage, &source.lastPage, &source.interleaf,
                                      &source.otherPages, &source.frontCover, &source.backCover}) {
        selection->media = media;
    }
}

}  // namespace vms
