/*
 * Fills a DEVMODE with the defaults for one printer. SetPsModelDefaults gathers what is known
 * about the printer into a Printer and passes it to one function for each group of settings, which
 * write into the shared FullDevmode. Within the quality settings the order matters: the current
 * values are written first, then copied as the custom ones, and two of them are changed after
 * that. Fields that no step writes keep what the caller put there. The functions outside the
 * unnamed namespace set or choose single groups and can be called by themselves.
 */
#include "psmodel/devmode/model_defaults.h"

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/devmode/devmode_defaults.h"
#include "core/instance/core_instance.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/profiles/profile_name_tables.h"
#include "psmodel/quality/setting_record.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/paper_sources.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// What the defaults depend on.
struct Printer {
    // Both references point into data owned elsewhere, so a Printer must not outlive them. It is
    // meant as a local of SetPsModelDefaults.
    const DeviceDescription& description;
    const PsOptionBlock& options;
    bool international;

    // These members are worked out from the ones above in the order of their declaration. The flag
    // american reads language, so it has to stay below it.
    const DeviceFeatures& features = description.features;
    ModelNumber model = description.ModelNumber();
    Language language = description.identity.language;
    bool american = language == Language::EnglishUs;

    bool Has(Feature feature) const { return TestModelFeature(model, feature); }
    // Gives the model's own default paper if it has one, and otherwise what the caller proposes;
    // callers propose different papers for pages and covers.
    MediaType MediaOr(MediaType otherwise) const {
        return Has(Feature::ModelDefaultMedia) ? GetModelDefaultMedia(model, international) : otherwise;
    }
};

// Writes the job and quality blocks from the record for general use. SetRenderDepth also touches a
// flag in the model part, so this has to come before the settings are copied as custom ones.
void SetQualityBlockDefaults(const Printer& printer, const ModelSettingRecord& general, FullDevmode& devmode) {
    JobBlock& job = devmode.job;
    job.renderFlags.Set(RenderFlag::ScreenInUse, general.screenMode.standard != ScreenMode::Off);
    // SubstituteFonts is cleared just for now, so that the custom copy lacks it.
    // SetQualityColorDefaults sets it once the copy has been made.
    job.renderFlags.Clear(kMetafileFlags | RenderFlag::SubstituteFonts);
    job.renderFlags.Set(RenderFlag::ModelDefaults);
    job.graphicsMode = general.graphicsMode;

    // The universal driver on a monochrome device takes the draft depth of the record; every other
    // combination takes the standard depth.
    const bool monochromeUniversal =
        printer.Has(Feature::UniversalDriver) && printer.options.universalDevice.HasAny(UniversalDevice::AnyMonochrome);
    const RenderDepth depth = monochromeUniversal ? general.renderDepth.draft : general.renderDepth.standard;
    SetRenderDepth(depth, devmode);

    QualityBlock& quality = devmode.quality;
    quality.purpose = kGeneralPurpose;
    quality.pixelDepth = general.pixelDepth.standard;
    quality.tonerSave = general.tonerSave;
    // This value stays for printers without colour; the next line replaces it on colour devices by
    // the one in the record.
    quality.greyCompensation = GrayCompensation::TextAndGraphics;
    if (printer.features.color == FeatureSwitch::On) quality.greyCompensation = general.grayCompensation;
    quality.screenMode = general.screenMode.standard;
    quality.jpegThrough = GetDefaultJpegThrough(printer.model);
    quality.imageDetail = general.imageDetail;
}

void SetQualityPartDefaults(const Printer& printer, const ModelSettingRecord& general, QualityPart& quality) {
    quality.flags.Set(QualityFlag::DeviceMatching, general.deviceMatching.For(printer.description.IsColor()) == 1);
    quality.halftone = general.halftone.standard;
    quality.colourHalftone = general.colorHalftone.standard;
    quality.purposeColumn = PurposeColumn::Standard;
    // The feature that picks the number here also picks the profile file in
    // GetMatchingProfileFile.
    std::ranges::fill(quality.profileIds, printer.Has(Feature::EarlySrgbProfile) ? -1 : -5);
    // Needs both the model feature and the international variant.
    quality.matchingFlags.Set(MatchingFlag::PurposeIntents,
                              printer.Has(Feature::PurposeMatchingMethod) && printer.international);
    TakeDeviceQuality(general, quality);
    std::ranges::fill(quality.tonerDensity, kNeutralTonerDensity);
}

// Copies the current quality settings into the custom fields, so that choosing custom quality
// starts from the defaults. It has to run after the block and the part have been filled, since it
// reads both. A setting added to one side needs its line here.
void RememberAsCustomQuality(const Printer& printer, FullDevmode& devmode) {
    const JobBlock& job = devmode.job;
    const QualityBlock& block = devmode.quality;
    QualityPart& quality = devmode.model.quality;
    quality.customGraphicsMode = job.graphicsMode;
    quality.customBitsPerPixel = job.bitsPerPixel;
    quality.customSurfaceBitsPerPixel = job.surfaceBitsPerPixel;
    // No earlier step writes resolutionX, so this is the value the DEVMODE came with.
    quality.customResolution = job.resolutionX;
    quality.customRenderFlags = job.renderFlags;
    quality.customPixelDepth = block.pixelDepth;
    quality.customScreenMode = block.screenMode;
    quality.customTonerSave = block.tonerSave;
    // The universal driver starts its custom purpose at 1 instead of the general purpose, while
    // lastPurpose gets the real one for every model.
    quality.customPurpose = printer.Has(Feature::UniversalDriver) ? 1 : block.purpose;
    quality.lastPurpose = block.purpose;
    quality.customImageDetail = block.imageDetail;
    quality.customGreyCompensation = block.greyCompensation;
    quality.customJpegThrough = block.jpegThrough;
    quality.customFlags = quality.flags;
    quality.customHalftone = quality.halftone;
    quality.customColourHalftone = quality.colourHalftone;
    quality.customAdvancedSmoothing = quality.advancedSmoothing;
    quality.customGradationSmoothing = quality.gradationSmoothing;
    quality.customImageCompression = quality.imageCompression;
    // Notes the line control as the option already seen, which makes it equal to the current one
    // at the start.
    quality.seenColourOption = ToRaw(quality.lineControl);
}

// The three slots for text, graphics and images each get a profile file, but mode and intent are
// written for colour devices only. A colour device whose default mode is Gray is marked monochrome
// and has matching switched off.
void SetColorProfileDefaults(const Printer& printer, const ModelSettingRecord& general, ColourMatching& colour) {
    const bool colourDevice = printer.features.color == FeatureSwitch::On;
    const bool inColour =
        !IsOneOf(printer.features.defaultColorMode, {DeviceColorMode::Monochrome, DeviceColorMode::Gray});
    // Without colour the flag keeps the value it had.
    if (colourDevice) colour.monochrome = !inColour;
    for (const int slot : {kTextSlot, kGraphicsSlot, kImageSlot}) {
        IccRecord& record = colour.slots[slot].icc;
        CopyText(record.profileFile, GetMatchingProfileFile(printer.model, colourDevice));
        if (!colourDevice) continue;
        record.mode = inColour ? MatchingMode::Driver : MatchingMode::Off;
        record.intent = general.IntentOf(slot, inColour);
    }
}

// Reads the record for general use once and hands it to the steps. The copy in
// RememberAsCustomQuality must stay between the two setters before it and the two changes at the
// end.
void SetQualityColorDefaults(const Printer& printer, FullDevmode& devmode) {
    const ModelSettingRecord general = GetModelSettingRecord(printer.model, kGeneralPurpose, printer.language);
    SetQualityBlockDefaults(printer, general, devmode);
    SetQualityPartDefaults(printer, general, devmode.model.quality);
    RememberAsCustomQuality(printer, devmode);
    SetColorProfileDefaults(printer, general, devmode.colour);

    // These two are not part of the remembered settings.
    devmode.job.renderFlags.Set(RenderFlag::SubstituteFonts);
    // The custom copy keeps the pixel depth of the record, even where the current one is left to
    // the printer.
    if (printer.Has(Feature::DefaultDepthFromPrinter)) devmode.quality.pixelDepth = PixelDepth::PrinterDefault;
}

// The number of sheets folded together is 1 if the model cannot count them or folds single sheets,
// 3 with the three-sheet feature, and 5 otherwise.
uint8_t DefaultFoldSheets(const Printer& printer) {
    if (!printer.Has(Feature::FoldSheetCount) || printer.Has(Feature::SingleSheetFold)) return 1;
    return printer.Has(Feature::ThreeSheetFold) ? 3 : 5;
}

void SetOutputDefaults(const Printer& printer, OutputPart& output) {
    const bool colourByDefault =
        IsOneOf(printer.features.defaultColorMode, {DeviceColorMode::Color, DeviceColorMode::Auto});
    // This assignment drops all earlier flags, so it has to come before the calls that set single
    // ones.
    output.flags = OutputFlag::BookletInDevice;
    output.flags.Set(OutputFlag::Shift, IsPresent(printer.features.finishing.offset));
    // A trimmer is needed as well: an American printer or one without a trimmer does not get this
    // flag.
    output.flags.Set(OutputFlag::TrimInMillimetres, printer.Has(Feature::Trimmer) && !printer.american);
    output.flags.Set(OutputFlag::BindMarginInch, printer.american);
    output.flags.Set(OutputFlag::FullColourFix, printer.Has(Feature::HighSpeedColor) && colourByDefault);
    output.flags.Set(OutputFlag::PaperSaving, printer.Has(Feature::PaperSavingOnByDefault));
    output.finishing = FinishingFlag::DuplexCheckByPanel;

    output.dataCompression = 1;
    if (printer.Has(Feature::SmoothingOnByDefault)) output.smoothing = DeviceChoice::On;
    if (printer.Has(Feature::ImageProcessingWithoutDefault))
        output.specialImageProcessing = SpecialImageProcessing::None;
    // Both features are required, the special image itself and the lack of a default for it.
    if (printer.Has(Feature::SpecialImage) && printer.Has(Feature::SpecialImageWithoutDefault)) output.specialImage = 1;
    output.specialService = GetDefaultSpecialService(printer.model);

    output.bannerSource = BinId::Auto;
    output.bannerMedia = printer.MediaOr(MediaType::Plain);
    output.documentNumber = 1;
    output.copiesPerShift = 1;
    output.copiesPerStack = 1;
    output.saddleSheetsPerSet = DefaultFoldSheets(printer);
    // The trims start at the initial value of the model's range, taken in tenths of a millimetre
    // whatever the units shown to the user.
    output.foreEdgeTrim = GetTrimmerSizeRanges(TrimmerKind::Booklet, printer.model).tenthsMm.initial;
    output.topBottomTrim = GetBindTrimmerSizeRanges(TrimmerKind::Booklet, printer.model).tenthsMm.initial;

    // The cover is twice the size of the finished page, so that it folds around it: 11x17 goes
    // with Letter, and A3 with A4.
    output.coverPaper = printer.american ? PaperId::Size11x17 : PaperId::A3;
    output.bodyPaper = output.finishedPaper = printer.american ? PaperId::Letter : PaperId::A4;
    output.coverSource = printer.Has(Feature::BinderInserter) ? BinId::InserterLower : BinId::Cassette1;
}

void SetFinishingBlockDefaults(const Printer& printer, FullDevmode& devmode) {
    const FinishingGroup& finishing = printer.features.finishing;
    const bool collates = finishing.collate == FeatureSwitch::On;
    // Starts the flags afresh with exactly one of Sort and Group; FaceUp is added afterwards.
    devmode.finisher.flags = collates ? FinisherFlag::Sort : FinisherFlag::Group;
    devmode.finisher.flags.Set(FinisherFlag::FaceUp, printer.features.defaultFace == OutputFace::FaceUp);
    devmode.finisher.staplePosition = StapleLocation::None;
    // Windows takes dmCollate into account only if this bit says that the field is filled.
    devmode.pub.dmFields |= DM_COLLATE;
    devmode.pub.dmCollate = collates ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;

    LayoutBlock& layout = devmode.layout;
    SetBookletMarginDefault(printer.model, layout);
    // A device that lists no saddle fold gets the usual number of sheets instead of its own
    // maximum.
    const FoldEntry* saddle = FindById(finishing.folds, FoldKind::Saddle);
    layout.sheetsPerSet = saddle ? static_cast<uint8_t>(saddle->maxSheets) : kUsualSaddleSheets;

    devmode.job.printFlags.Set(PrintFlag::NupPattern1);
    // Two-sided printing is the default for the international variant, unless the model is marked
    // to start one-sided.
    if (printer.international && !printer.Has(Feature::SimplexByDefault))
        devmode.job.printFlags.Set(PrintFlag::TwoSided);
}

// With chapter pages one tab paper is enough, otherwise two are needed. A printer with a single
// tab paper thus gets Tab1 in the first case and PrinterDefault in the second.
MediaType DefaultTabPaper(const Printer& printer) {
    const size_t tabMedia = CountTabMedia(printer.description);
    if (printer.Has(Feature::ChapterPages)) return tabMedia != 0 ? MediaType::Tab1 : MediaType::PrinterDefault;
    return tabMedia >= 2 ? kFirstIndexPaperType : MediaType::PrinterDefault;
}

void SetPaperSourceDefaults(const Printer& printer, FullDevmode& devmode) {
    SourcePart& source = devmode.model.source;
    // Pages fall back to the model's fallback paper, whereas the interleaf and the covers fall
    // back to plain paper. A model default replaces both.
    const MediaType media = printer.MediaOr(GetFallbackMedia(printer.model));
    devmode.paperSource.mediaType = media;
    source.firstPage.media = source.secondPage.media = source.lastPage.media = source.otherPages.media = media;
    source.interleaf.media = source.frontCover.media = source.backCover.media = printer.MediaOr(MediaType::Plain);
    // A printer that does not list its media is taken to accept film. If it has a list without
    // transparencies, thick paper stands in.
    const bool takesFilm = !IsSet(printer.features.mediaSupported) || HasTransparencyMedia(printer.description);
    source.transparency.media = takesFilm ? MediaType::Transparency : MediaType::Thick;
    source.tabPaper.media = DefaultTabPaper(printer);

    source.sheets = SheetFlag::InsertionPaper;
    source.frontCoverSource = source.backCoverSource = BinId::Cassette1;
    // An insertion stores the position of its source, not the BinId, so the id is converted and
    // narrowed to a byte.
    source.insertions[0].sourceIndex = static_cast<uint8_t>(PaperSourceIndex(BinId::Cassette1));
    source.createdTabShiftUnit = source.insertedTabShiftUnit =
        printer.american ? ShiftUnit::Inches : ShiftUnit::Millimetres;
    source.createdTabShift = source.insertedTabShift = kDefaultTabShift;
    source.createdTabPaper = source.insertedTabPaper = printer.features.defaultPaper;
    source.tabCount = 5;
}

// Japan stamps an upright text in a circle; everywhere else the text rises across the page.
void SetWatermarkDefaults(CoreInstance& core, const Printer& printer, WatermarkBlock& watermark) {
    const bool japanese = printer.language == Language::Japanese;
    const Flags circled = {WatermarkFlag::Framed, WatermarkFlag::CircularFrame};
    watermark.flags.Clear(WatermarkFlag::Overprint);
    watermark.flags.Set(circled, japanese);
    // The flag chosen here must agree with the angle set at the end: CustomAngle goes with an
    // angle of 0, RisingDiagonal with kRisingAngle.
    watermark.flags.Set(
        {WatermarkFlag::Transparent, japanese ? WatermarkFlag::CustomAngle : WatermarkFlag::RisingDiagonal});
    CopyText(watermark.name, core.LoadResourceString(IDS_DEFAULT_WATERMARK_NAME));
    CopyText(watermark.text, core.LoadResourceString(IDS_DEFAULT_WATERMARK_TEXT));
    CopyText(watermark.font.face, core.LoadResourceString(IDS_DEFAULT_WATERMARK_FONT));
    watermark.font.size = 72;
    watermark.font.weight = FW_NORMAL;
    watermark.colour = kWatermarkGrey;
    watermark.offset = {};
    watermark.angle = japanese ? CustomWatermarkAngle(0) : kRisingAngle;
}

void SetJobDefaults(const Printer& printer, PsModelPart& model) {
    model.paper.flags.Set(PaperFlag::Inches, printer.american);
    model.preferences.units = printer.american ? UnitFlag::Inches : UnitFlag::Millimetres;
    model.destination.mailboxCount = 1;
    // Mailboxes are a set of bits counted from 0, so this selects the first one and agrees with
    // the count of 1.
    model.destination.mailboxes.SetSingleMediaBit(0);
    model.application.securedJobKind = kDefaultSecuredJobKind;
    // The second choice is taken just where the model has the SDK job mode.
    model.application.flags.Set(ApplicationFlag::ChoiceTwo, printer.Has(Feature::SdkJobMode));
    model.jobOptions.flags = JobOptionFlag::JobNote;
    model.jobOptions.bindingMedia = MediaType::Plain;
    model.directPrint.mode = DirectPrintMode::PostScript;
    model.directPrint.variant = 2;
}

void SetPostScriptDefaults(const Printer& printer, PostScriptPart& ps) {
    // Threshold has to be among the flags, since the quality details offer a single row for it,
    // whose value is this bit.
    ps.flags = {PsFlag::Standard, PsFlag::Threshold};
    ps.fontDownload = FontDownloadType::Type42;
    // Frequency and angle come from the default exception record, so that the job and its
    // exception pages start with the same screen.
    ps.halftoneFrequency = kDefaultExceptionRecord.halftoneFrequency;
    ps.halftoneAngle = kDefaultExceptionRecord.halftoneAngle;
    ps.dotGain = DotGain::Standard;
    // Adds what depends on the model, such as resolution and threshold.
    SetPostScriptImagingDefaults(printer.model, ps);
}

void SetPsColourDefaults(const Printer& printer, PsColourPart& colour) {
    // The check of the colour part accepts 85 to 115 in steps of five, so this field may not stay
    // at zero.
    colour.brightness = 100;
    colour.greyCompensation = printer.options.options.Has(DeviceOption::BlackAndWhitePriority);
    // Printers without colour keep the values the DEVMODE came with.
    if (printer.description.IsColor()) colour.rgbPureBlack = colour.cmykPureBlack = OffOnDefault::PrinterDefault;
    if (printer.Has(Feature::GrayProfileByPrinter)) colour.useGreyProfile = OffOnDefault::PrinterDefault;
    // The first entry of each table is the default, so the order of those tables matters.
    CopyText(colour.outputProfile, kOutputProfileNames[0].name);
    CopyText(colour.sourceProfile, kSourceProfileNames[0].name);
    CopyText(colour.simulationProfile, kSimulationProfileNames[0].name);
    CopyText(colour.rgbInputProfile, kRgbInputProfileNames[0].name);
    CopyText(colour.cmykInputProfile, kCmykInputProfileNames[0].name);
}

}  // namespace

// Each name starts with a single backslash. The views refer to string literals and stay valid for
// the whole run.
std::string_view GetMatchingProfileFile(ModelNumber model, bool colourDevice) {
    if (!colourDevice) return "\\VMZ005.ICC";
    return TestModelFeature(model, Feature::EarlySrgbProfile) ? "\\VMZSRGBA.ICC" : "\\VMZSRGBC.ICC";
}

// Automatic needs the feature and the absence of its opt-out; a model with both flags starts with
// Off.
JpegThrough GetDefaultJpegThrough(ModelNumber model) {
    const bool automatic =
        TestModelFeature(model, Feature::JpegThrough) && !TestModelFeature(model, Feature::JpegThroughOffByDefault);
    return automatic ? JpegThrough::Auto : JpegThrough::Off;
}

// The tests run from general to special. Without both basic features the printer decides. A model
// that can only switch the service gets On before any mode is considered. Mode2 is left for models
// with four modes that do not ask for Mode1.
SpecialService GetDefaultSpecialService(ModelNumber model) {
    if (!TestModelFeature(model, Feature::SpecialService) || !TestModelFeature(model, Feature::HostRendering)) {
        return SpecialService::PrinterDefault;
    }
    if (TestModelFeature(model, Feature::SpecialServiceOnOff)) return SpecialService::On;
    const bool mode2 = TestModelFeature(model, Feature::SpecialServiceFourModes) &&
                       !TestModelFeature(model, Feature::SpecialServiceMode1Default);
    return mode2 ? SpecialService::Mode2 : SpecialService::Mode1;
}

void SetBookletMarginDefault(ModelNumber model, LayoutBlock& layout) {
    const bool margin = TestModelFeature(model, Feature::BookletMarginByDefault);
    layout.bookletFlags.Set(BookletFlag::UseMargin, margin);
    // A width is written even if the margin is off: 50 then, and 100 if it is on.
    layout.bookletMargin = margin ? 100 : 50;
}

void SetPostScriptImagingDefaults(ModelNumber model, PostScriptPart& ps) {
    // The text names model 95 and the range from 1001 to 1002. These models start at 1200 dpi with
    // a threshold of 0, the others at 600 dpi with 100.
    const bool superFine = IsModel(model, "95, 1001-1002");
    ps.resolution = superFine ? 1200 : 600;
    ps.outlineThreshold = superFine ? 0 : 100;
    ps.greyConversion = GreyConversion::Ntsc;
    if (TestModelFeature(model, Feature::TonerVolumeOnByDefault)) ps.tonerVolume = TonerVolume::Normal;
}

// OneBit and HighSpeed both give one bit per pixel, but only OneBit sets the flag, which is how
// the two can be told apart later. The surface has true colour in every case.
void SetRenderDepth(RenderDepth depth, FullDevmode& devmode) {
    devmode.job.bitsPerPixel = IsOneOf(depth, {RenderDepth::OneBit, RenderDepth::HighSpeed}) ? 1 : kTrueColourBits;
    devmode.job.surfaceBitsPerPixel = kTrueColourBits;
    devmode.model.quality.flags.Set(QualityFlag::OneBit, depth == RenderDepth::OneBit);
}

// Copies the settings that the device applies itself. Halftones are not among them;
// SetQualityPartDefaults writes those separately.
void TakeDeviceQuality(const ModelSettingRecord& record, QualityPart& quality) {
    quality.gradationSmoothing = record.gradationSmoothing;
    quality.advancedSmoothing = record.advancedSmoothing;
    quality.densityAdjustment = record.densityAdjustment;
    quality.imageCompression = record.imageCompression;
    quality.sharpness = record.sharpness;
    quality.lineControl = record.lineControl;
    quality.trapping = record.trapping;
    quality.trappingWidth = record.trappingWidth;
    quality.trappingDensity = record.trappingDensity;
    quality.fineCyan = record.fineCyan;
    quality.fineMagenta = record.fineMagenta;
    quality.fineYellow = record.fineYellow;
}

// Returns false before anything is written if the description or the core data is missing, so the
// DEVMODE is then unchanged. The caller must have prepared the fields that no step here sets, such
// as the horizontal resolution.
bool SetPsModelDefaults(CoreInstance& core, FullDevmode& devmode) {
    const DeviceDescription* description = core.GetDeviceDescription();
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!description || !coreData) return false;
    // Runs before the Printer is built and thus before the first question about a model feature in
    // this function.
    InstallModelPatches();
    const Printer printer{*description, coreData->options, MatchesVariantStringHook(core, Variant::International)};

    devmode.pub.dmDriverVersion = kPsDriverVersion;
    devmode.pub.dmTTOption = DMTT_BITMAP;
    // Records the size of the model part as this build lays it out.
    devmode.header.modelPartSize = sizeof devmode.model;
    devmode.job.generalFlags.Set(kProfileKeepsPaper | GeneralFlag::UseDataName);
    CopyText(devmode.layout.textFont.face, core.LoadResourceString(IDS_DEFAULT_TEXT_FONT));

    SetQualityColorDefaults(printer, devmode);
    SetOutputDefaults(printer, devmode.model.output);
    SetFinishingBlockDefaults(printer, devmode);
    SetPaperSourceDefaults(printer, devmode);
    SetWatermarkDefaults(core, printer, devmode.watermark);
    SetJobDefaults(printer, devmode.model);
    SetPostScriptDefaults(printer, devmode.model.ps);
    SetPsColourDefaults(printer, devmode.model.colour);
    // Gets the model part last, when the other steps have filled it.
    InitExceptionPageRecords(devmode.model);
    return true;
}

}  // namespace vms
