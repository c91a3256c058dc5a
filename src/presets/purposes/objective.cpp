/*
 * Lists the print purposes and writes the settings of one into a DEVMODE. ApplyPurpose fetches the
 * settings record for the purpose and the model and joins it with the DEVMODE in an Application,
 * which notes the colour mode, the manual-colour flag and the purpose column before anything
 * changes. Its methods then run in a fixed order, colour before quality, since some build on what
 * earlier ones wrote. The colour matching is skipped under manual colour, and the quality part
 * when only colour is asked for or the quality was edited.
 */
#include "presets/purposes/objective.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "context/user_data.h"
#include "presets/preset_printer.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/quality/setting_record.h"
#include "resources/profiles/ids.h"
#include "resources/summary_lines/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr std::int16_t kDocumentPurpose = 1;

// GetRows offers these and ContainsValue checks against them, so a row added here is at once
// offered and accepted by SelectObjective.
constexpr ObjectiveRow kRows[] = {
    {IDS_PURPOSE_DOCUMENTS, kDocumentPurpose, IDS_PURPOSE_DOCUMENTS_TEXT},
    {IDS_PURPOSE_PUBLICATIONS, kPublicationPurpose, IDS_PURPOSE_PUBLICATIONS_TEXT},
    {IDS_PURPOSE_PRESENTATIONS, kPresentationPurpose, IDS_PURPOSE_PRESENTATIONS_TEXT},
    {IDS_PURPOSE_DESIGNS, kDesignPurpose, IDS_PURPOSE_DESIGNS_TEXT},
    {IDS_PURPOSE_PHOTOS, kPhotoPurpose, IDS_PURPOSE_PHOTOS_TEXT},
};

// The printer-class tables. B adds fine text before the custom settings; C and E name the designs for colour
// work; G, for colour production, offers fine text in place of graphics.
constexpr ObjectiveRow kBasicRows[] = {
    {IDS_SUMMARY_PURPOSE_GENERAL, kGeneralPurpose, IDS_PURPOSE_GENERAL_TEXT},
    {IDS_PURPOSE_PUBLICATIONS, kPublicationPurpose, IDS_PURPOSE_PUBLICATIONS_TEXT},
    {IDS_PURPOSE_PRESENTATIONS, kPresentationPurpose, IDS_PURPOSE_PRESENTATIONS_TEXT},
    {IDS_PURPOSE_DESIGNS, kDesignPurpose, IDS_PURPOSE_DESIGNS_TEXT},
    {IDS_SUMMARY_PURPOSE_GRAPHICS, kPhotoPurpose, IDS_PURPOSE_PHOTOS_TEXT},
    {IDS_SUMMARY_PURPOSE_CUSTOM, kCustomPurpose, IDS_PURPOSE_CUSTOM_TEXT},
};
constexpr ObjectiveRow kFineTextRow = {IDS_SUMMARY_PURPOSE_FINE_TEXT, kFineTextPurpose, IDS_PURPOSE_FINE_TEXT_TEXT};

constexpr auto kBasicColourRows = [] {
    std::array<ObjectiveRow, std::size(kBasicRows)> rows = std::to_array(kBasicRows);
    // Index 3 is the designs row; reordering kBasicRows would rename another purpose.
    rows[3].nameId = IDS_SUMMARY_PURPOSE_CAD_COLOR;
    return rows;
}();
// The fine text goes in before the last row, so the custom settings must stay at index 5. Six rows
// become seven.
constexpr auto WithFineText(std::span<const ObjectiveRow, 6> rows) {
    return std::array{rows[0], rows[1], rows[2], rows[3], rows[4], kFineTextRow, rows[5]};
}
constexpr auto kExtendedRows = WithFineText(kBasicRows);
constexpr auto kExtendedColourRows = WithFineText(kBasicColourRows);
constexpr ObjectiveRow kProductionRows[] = {kBasicRows[0], kBasicRows[1], kBasicRows[2],
                                            kBasicRows[3], kFineTextRow,  kBasicRows[5]};

/// 0x2C3FC1: a purpose decides these, among them bits that this driver has no name for.
constexpr auto kPurposeRenderFlags = Flags<RenderFlag>::FromRaw(0x2C3FC1);

/// One application of a purpose. Its facts are those of the DEVMODE before anything is written.
struct Application {
    const PresetPrinter& printer;
    const ModelSettingRecord& record;
    FullDevmode& devmode;

    // These three read devmode, so they have to be declared after it: members are initialised in
    // the order of their declaration.
    bool inColour = devmode.job.colourMode != ColourMode::Mono;
    bool manualColour = devmode.job.renderFlags.Has(RenderFlag::ManualColour);
    PurposeColumn column = devmode.model.quality.purposeColumn;

    void WriteColourMatching() const;
    void WriteQualityFlags() const;
    void WriteRendering() const;
    void WriteHalftones() const;
    void WriteDeviceQuality() const;
};

// Resets the colour part to neutral levels and takes matching, intents and object adjustment from
// the record, according to whether the job is in colour. It also writes the device-matching flags
// that ApplyPurpose and WriteQualityFlags look at afterwards.
void Application::WriteColourMatching() const {
    ColourMatching& colour = devmode.colour;
    colour.layout = ColourLayout::Current;
    std::ranges::fill(colour.levels, kNeutralColourLevel);
    colour.sample = 0;
    colour.monochrome = !inColour;

    // Images that reach the printer undecoded cannot be adjusted.
    const bool undecoded = printer.Has(Feature::JpegThrough) && devmode.quality.jpegThrough == JpegThrough::On;
    const Flags<AdjustedObject> objects = record.adjustedObjects.For(inColour);
    colour.adjustImages = objects.Has(AdjustedObject::Images) && !undecoded;
    colour.adjustGraphics = objects.Has(AdjustedObject::Graphics);
    colour.adjustText = objects.Has(AdjustedObject::Text);

    for (const int slot : {kTextSlot, kGraphicsSlot, kImageSlot}) {
        IccRecord& icc = colour.slots[slot].icc;
        // The whole record is replaced, so the universal driver's gamma is read from the old one
        // before the assignment, and the profile file has to be copied in after it.
        icc = {.brightness = record.brightness.For(inColour),
               .contrast = record.contrast.For(inColour),
               .mode = inColour ? MatchingMode::Driver : MatchingMode::Off,
               .intent = record.IntentOf(slot, inColour && printer.canColour),
               .gamma = printer.Has(Feature::UniversalDriver) ? icc.gamma : record.gamma.For(inColour)};
        CopyText(icc.profileFile, GetMatchingProfileFile(printer.model, printer.canColour));
    }

    QualityPart& quality = devmode.model.quality;
    quality.flags.Clear(kDeviceMatchingFlags);
    quality.flags.Set(QualityFlag::DeviceMatching, record.deviceMatching.For(inColour) == 1);
    // This goes by the purpose number that the DEVMODE holds, not by the one being applied.
    if (printer.Has(Feature::PurposeMatchingMethod) && printer.international &&
        devmode.quality.purpose == kGeneralPurpose) {
        quality.matchingFlags.Set(MatchingFlag::PurposeIntents);
    }
    std::ranges::fill(quality.profileIds, printer.Has(Feature::EarlySrgbProfile) ? -1 : -5);
    devmode.pub.dmICMMethod = DMICMMETHOD_NONE;
    devmode.pub.dmICMIntent = DMICM_CONTRAST;
}

void Application::WriteQualityFlags() const {
    Flags<QualityFlag>& flags = devmode.model.quality.flags;
    // Everything but device matching and TwoColour is switched off first, so no other bit survives
    // from an earlier purpose. The matching bits kept are those that WriteColourMatching has just
    // written or, under manual colour, the ones that were there.
    flags &= kDeviceMatchingFlags | QualityFlag::TwoColour;
    flags.Set(QualityFlag::DensityFine, record.flags.Has(PurposeFlag::DensityFine));
    flags.Set(QualityFlag::Sharpness, record.flags.Has(PurposeFlag::Sharpness));
    flags.Set(QualityFlag::ColourCorrection, record.flags.Has(PurposeFlag::ColorCorrection) && printer.canColour);
    flags.Set(QualityFlag::FineAdjustment, record.moreFlags.Has(MorePurposeFlag::FineAdjustment));
    flags.Set(QualityFlag::ImageCollectively,
              record.moreFlags.Has(MorePurposeFlag::ImageCollectively) && printer.Has(Feature::ImageCollectively));
    flags.Set(QualityFlag::ResolutionMode,
              record.moreFlags.Has(MorePurposeFlag::ResolutionMode) && printer.Has(Feature::ResolutionMode));
    flags.Set(QualityFlag::EdgeEnhancement, record.edgeEnhancement != 0 && printer.Has(Feature::EdgeEnhancement));
}

void Application::WriteRendering() const {
    JobBlock& job = devmode.job;
    QualityBlock& block = devmode.quality;
    // A mode numbered above Auto is taken as Auto.
    block.screenMode = std::min(record.screenMode.For(column), ScreenMode::Auto);
    job.renderFlags.Clear(kPurposeRenderFlags);
    job.renderFlags.Set(RenderFlag::PurposeApplied);
    job.renderFlags.Set(RenderFlag::ScreenInUse, block.screenMode != ScreenMode::Off);
    job.renderFlags.Set(RenderFlag::PurposeOption, record.flags.Has(PurposeFlag::PurposeOption));
    // For printers without ImageEnhancement, ApplyPurpose clears these flags with the colour
    // matching, and so also when only the colour is applied.
    if (printer.Has(Feature::ImageEnhancement)) job.renderFlags.Clear(kVeluToneFlags);
    if (!printer.Has(Feature::SeparateGraphicsMode)) job.graphicsMode = record.graphicsMode;

    ByColumn<RenderDepth> depth = record.renderDepth;
    // This changes a copy of the record's depths: a monochrome universal printer in the standard
    // column gets the draft depth, and the other columns stay.
    if (printer.IsUniversal(UniversalDevice::AnyMonochrome)) depth.standard = depth.draft;
    SetRenderDepth(depth.For(column), devmode);

    const bool posterPaper = IsOneOf(job.pageSize.code, {PaperId::A0, PaperId::A1, PaperId::JisB1, PaperId::JisB2});
    const std::int16_t resolution = record.resolution.For(column);
    // A 1200 from the record becomes 600 on A0, A1, JIS B1 and JIS B2; 600 stays 600 there, and
    // 1200 stays on A4. The public field and the driver's own are kept equal.
    devmode.pub.dmPrintQuality = job.resolutionX = resolution == 1200 && posterPaper ? 600 : resolution;

    block.pixelDepth = PixelDepth::Standard;
    // WriteHalftones reads this depth, so it has to run after this method.
    if (IsSet(printer.features.pixelDepthsSupported)) block.pixelDepth = record.pixelDepth.For(column);
    block.tonerSave = record.tonerSave;
    block.imageDetail = record.imageDetail;
    block.jpegThrough = GetDefaultJpegThrough(printer.model);
}

// Outside Japan the halftones and the grey compensation of a colour printer are the user's own choice.
void Application::WriteHalftones() const {
    QualityPart& quality = devmode.model.quality;
    // Only a fine-grain halftone that does not fit the depth is replaced here. With the standard
    // depth nothing is written at all.
    if (printer.canColour && printer.international) {
        // Fine grain needs the standard depth.
        if (printer.Has(Feature::HostRendering) && devmode.quality.pixelDepth != PixelDepth::Standard &&
            quality.colourHalftone == DeviceHalftone::FineGrain) {
            quality.colourHalftone = record.colorHalftone.For(column);
        }
        return;
    }
    quality.halftone = record.halftone.For(column);
    // This value lasts only on a monochrome printer; a colour printer gets the record's below.
    devmode.quality.greyCompensation = GrayCompensation::TextAndGraphics;
    if (!printer.canColour) return;
    quality.colourHalftone = record.colorHalftone.For(column);
    devmode.quality.greyCompensation = record.grayCompensation;
}

void Application::WriteDeviceQuality() const {
    QualityPart& quality = devmode.model.quality;
    TakeDeviceQuality(record, quality);
    std::ranges::copy(record.tonerDensity, quality.tonerDensity);
    quality.fineBlack = record.fineBlack;
}

}  // namespace

// The result points into constant tables and so stays valid. A colour model with ExtendedPurposes
// and BasicPurposes gets the seven rows with the plain name for designs; with DesignPurposes as
// well it gets the six production rows, because that feature is tested first.
std::span<const ObjectiveRow> GetPrinterClassPurposes(ModelNumber model, bool colourCapable,
                                                      ModelFeatureTest hasFeature) {
    const bool extended = hasFeature(model, Feature::ExtendedPurposes);
    // The two arrays differ in type, so one is named as a span to give the conditional a common
    // type.
    if (!colourCapable) return extended ? std::span<const ObjectiveRow>(kExtendedRows) : kBasicRows;
    const bool basic = hasFeature(model, Feature::BasicPurposes);
    if (!extended) return basic ? std::span<const ObjectiveRow>(kBasicRows) : kBasicColourRows;
    if (hasFeature(model, Feature::DesignPurposes)) return kProductionRows;
    return basic ? kExtendedRows : kExtendedColourRows;
}

std::span<const ObjectiveRow> Objective::GetRows() {
    return kRows;
}

bool Objective::ContainsValue(std::int16_t purpose) {
    return std::ranges::find(kRows, purpose, &ObjectiveRow::value) != std::end(kRows);
}

bool Objective::IsPurposeSelectable() const {
    return TestModelFeature(context_.GetModelNumber(), Feature::PurposeColumns) &&
           !MatchesVariantString(context_, Variant::International);
}

bool Objective::SelectObjective(std::int16_t purpose) {
    FullDevmode* devmode = context_.GetUserData()->GetDevmode();
    // ApplyPurpose would drop the mark of an edited purpose and go on, so the number has to be
    // checked against the rows first.
    return devmode && ContainsValue(purpose) && ApplyPurpose(*devmode, purpose);
}

bool Objective::ApplyPurpose(FullDevmode& devmode, std::int16_t purpose, PurposeScope scope) const {
    // With the mark removed, an edited custom purpose is refused below like a plain one.
    purpose &= ~kPurposeEdited;
    if (!context_.GetDeviceDescription() || (purpose == kCustomPurpose && scope == PurposeScope::Everything))
        return false;
    const PresetPrinter printer{context_};
    const ModelSettingRecord record = GetModelSettingRecord(printer.model, purpose, printer.language);
    const Application application{printer, record, devmode};

    Flags<RenderFlag>& renderFlags = devmode.job.renderFlags;
    if (!application.manualColour) {
        application.WriteColourMatching();
        renderFlags.Set(RenderFlag::KeepIcmMethod);
        if (!printer.Has(Feature::ImageEnhancement)) renderFlags.Clear(kVeluToneFlags);
    }
    // Needed under manual colour, where WriteColourMatching has not run.
    if (!application.inColour) devmode.colour.monochrome = 1;
    // Has to follow the colour part, which sets KeepIcmMethod and decides the device-matching
    // flags.
    if (devmode.model.quality.flags.HasAny(kDeviceMatchingFlags)) renderFlags.Clear(RenderFlag::KeepIcmMethod);

    if (scope == PurposeScope::Everything && !devmode.quality.IsEdited()) {
        application.WriteQualityFlags();
        application.WriteRendering();
        application.WriteHalftones();
        application.WriteDeviceQuality();
    }
    return true;
}

}  // namespace vms
