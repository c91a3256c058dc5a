/*
 * Builds the quality settings for a model, purpose and language by layering small changes on a few
 * constant patterns. A lookup copies the pattern of the model's base row, applies that row's
 * change, then the matching purpose change, then that row's Japanese addition.
 * GetModelSettingRecord adds the amendments last, so they win over all the earlier layers. The
 * layers are captureless functions that edit a record in place, and a field that no layer touches
 * keeps its pattern's value. Shared state is limited to the constant tables and the installed
 * state of the patches, which is asked for on each call.
 */
#include "psmodel/quality/setting_record.h"

#include "psmodel/features/model_features.h"

namespace vms {
namespace {

using enum DeviceHalftone;
using enum RenderDepth;
using Record = ModelSettingRecord;
using Change = void (*)(Record&);

// The starting value for jobs both without and with colour. Several photo rows later narrow the
// mono half to graphics and text, which leaves images out of the adjustment.
constexpr Flags<AdjustedObject> kAllObjects = {AdjustedObject::Images, AdjustedObject::Graphics, AdjustedObject::Text};

// Takes the record by value, so the pattern passed in stays as it was and the edited copy is
// returned. Being constexpr, it lets one constant pattern be derived from another; the lambdas
// passed to it must therefore be usable in constant expressions too.
constexpr Record Changed(Record record, Change change) {
    change(record);
    return record;
}

// The root of all the other patterns: a value changed here reaches every model whose later layers
// don't replace it. Lists of three run draft, standard, fine; lists of two run mono, color. Fields
// not named, such as graphicsIntent and both halftones, keep their defaults from
// ModelSettingRecord. The names must stay in the order in which the struct declares its fields.
constexpr Record kColorPrinter{
    .renderDepth = {HighQuality, HighQuality, HighQuality},
    .resolution = {600, 600, 600},
    .pixelDepth = {PixelDepth::High, PixelDepth::High, PixelDepth::High},
    .imageDetail = 200,
    .grayCompensation = GrayCompensation::TextAndGraphics,
    .tonerSave = DeviceChoice::Off,
    .gradationSmoothing = Smoothing::Off,
    .sharpness = kSharpnessOff,
    .densityAdjustment = 2,
    .rendererMode = 2,
    .adjustedObjects = {kAllObjects, kAllObjects},
    .imageIntent = {MatchingIntent::Photo, MatchingIntent::Photo},
    .textIntent = {MatchingIntent::Saturation, MatchingIntent::Saturation},
    .gamma = {1, 1},
    .flags = {PurposeFlag::PurposeOption},
};

// Differs from kColorPrinter in two fields only. The General row for 5001-5002 puts
// grayCompensation back to TextAndGraphics, so the Default set here shows under the other
// purposes.
constexpr Record kUniversal = Changed(kColorPrinter, [](Record& r) {
    r.pixelDepth = {PixelDepth::High2, PixelDepth::High, PixelDepth::High};
    r.grayCompensation = GrayCompensation::Default;
});

constexpr Record kColorCopier = Changed(kColorPrinter, [](Record& r) {
    r.pixelDepth.Fill(PixelDepth::Standard);
    r.colorHalftone.Fill(Pattern4);
});

// The draft column stands apart here: HighQuality at 1200, against OneBit at 600 for standard and
// fine. Purpose rows for models on this pattern therefore often set only standard and fine, or
// only draft, to bring the columns together.
constexpr Record kMonoPrinter = Changed(kColorPrinter, [](Record& r) {
    r.renderDepth = {HighQuality, OneBit, OneBit};
    r.resolution = {1200, 600, 600};
    r.pixelDepth.Fill(PixelDepth::Standard);
    r.colorHalftone.Fill(kNoColorHalftone);
    r.halftone.Fill(Pattern1);
    r.screenMode.Fill(ScreenMode::Auto);
    r.imageDetail = 150;
    r.grayCompensation = GrayCompensation::Default;
    // The first value serves jobs without colour; the second marks the colour half as having no
    // value. The intents and gamma below follow the same scheme.
    r.deviceMatching = {0, kNoColorValue};
    r.imageIntent = {MatchingIntent::Perceptual, kNoIntent};
    r.graphicsIntent = {MatchingIntent::Saturation, kNoIntent};
    r.textIntent = {MatchingIntent::Saturation, kNoIntent};
    r.gamma = {1, kNoColorValue};
});

// Builds on kMonoPrinter, so imageDetail 150, the automatic screen mode and the markers for
// missing colour values carry over. The fills level the draft column with the others: 1200, 600,
// 600 becomes 600 throughout.
constexpr Record kMonoCopier = Changed(kMonoPrinter, [](Record& r) {
    r.renderDepth.Fill(OneBit);
    r.resolution.Fill(600);
    r.halftone.Fill(Pattern2);
});

// One row of the first layer. The pattern is held by reference, so it has to be an object of
// static storage such as the constants above, not a temporary. A null change means that the
// pattern is taken as it is.
struct BaseRecord {
    ModelSet models;
    const Record& pattern;
    Change change = nullptr;
};

// A model should stand in one row at most, as it does now, because a lookup takes a single row. A
// model added here also stops using the purpose rows marked 0, so it needs its own number in the
// rows of kPurposeChanges that should apply to it.
constexpr BaseRecord kBaseRecords[] = {
    {"95, 1001-1002, 1021-1026, 1030, 1042-1043", kMonoCopier},
    {"96-97, 1011-1013, 1027, 1029, 1033-1035, 1041, 1044-1048, 1052-1053", kMonoCopier,
     [](Record& r) { r.graphicsMode = GraphicsMode::Raster; }},
    {"1003-1010, 1063", kColorCopier,
     [](Record& r) {
         // Replaces the 2 that comes down from kColorPrinter through kColorCopier. The fallback
         // record makes the same change but sets no trapping, which is why these models need a row
         // of their own.
         r.densityAdjustment = kDensityAdjustmentOff;
         r.trappingWidth = 1;
         r.trappingDensity = 100;
     }},
    {"1014-1015, 1039-1040, 1054-1055", kColorPrinter,
     [](Record& r) {
         r.graphicsMode = GraphicsMode::Raster;
         // The pattern has HighQuality in all three columns. The amendments bring it back for
         // 1039-1040 alone; the other models of this row stay at HighSpeed.
         r.renderDepth.Fill(HighSpeed);
         r.colorHalftone.Fill(Pattern2);
         r.tonerDensity.fill(kNeutralTonerDensity);
     }},
    {"1016, 1028, 1031-1032", kMonoPrinter},
    {"1017-1020", kColorPrinter, [](Record& r) { r.colorHalftone.Fill(Pattern4); }},
    {"1049-1050", kColorPrinter},
    {"1051, 1060", kMonoCopier,
     [](Record& r) {
         r.graphicsMode = GraphicsMode::Raster;
         // Sets black only, and the other three toner densities stay 0. The rows for colour models
         // fill all four.
         r.tonerDensity[kBlack] = kNeutralTonerDensity;
     }},
    {"1056-1057", kMonoPrinter, [](Record& r) { r.tonerDensity[kBlack] = kNeutralTonerDensity; }},
    {"1058-1059", kColorPrinter, [](Record& r) { r.tonerDensity.fill(kNeutralTonerDensity); }},
    {"1061-1062", kColorCopier,
     [](Record& r) {
         r.densityAdjustment = kDensityAdjustmentOff;
         r.tonerDensity.fill(kNeutralTonerDensity);
         r.trappingWidth = 1;
         r.trappingDensity = 100;
     }},
    {"5001-5002", kUniversal},
};

/// Stands for every model without a base record of its own, among them 1036 to 1038.
constexpr ModelNumber kOtherModel = 0;

// The model set is empty because this record is never searched for: GetFamilySettingRecord falls
// back on it when no row of kBaseRecords has the model.
constexpr BaseRecord kOtherBaseRecord{{}, kColorCopier, [](Record& r) { r.densityAdjustment = kDensityAdjustmentOff; }};

// One row of the second layer, chosen by purpose and model together. inJapanese runs after change
// and on the same record, so it can add to or replace what change has set; it is null where the
// language makes no difference.
struct PurposeChange {
    std::int16_t purpose;
    ModelSet models;
    Change change;
    Change inJapanese = nullptr;
};

// No model appears twice under one purpose, so at most one row applies to a lookup. A model with a
// base record but no row for the purpose keeps its base values: 1014 has none under
// kPublicationPurpose. The number 0 stands for all models without a base record.
constexpr PurposeChange kPurposeChanges[] = {
    {kPublicationPurpose, "0, 1003-1010, 1061-1063",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern7);
         r.imageDetail = 150;
         r.rendererMode = 0;
     }},
    {kPublicationPurpose, "95, 1001-1002, 1021-1026, 1030, 1042-1043",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern1);
     }},
    {kPublicationPurpose, "96-97, 1011-1013, 1027, 1029, 1041, 1044-1048",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern1);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPublicationPurpose, "1016, 1032",
     [](Record& r) {
         // The draft column is already HighQuality in kMonoPrinter, so this makes all three alike.
         // pixelDepth differs: its draft column stays Standard, giving Standard, High, High.
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::High;
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPublicationPurpose, "1017-1020",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 150;
         r.rendererMode = 0;
     }},
    {kPublicationPurpose, "1028, 1031",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         // Brings draft down from the pattern's 1200 to the 600 of the other columns. The row for
         // 1016 and 1032 leaves it at 1200.
         r.resolution.draft = 600;
         r.pixelDepth.Fill(PixelDepth::High);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPublicationPurpose, "1033-1035, 1052-1053",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern1);
         r.screenMode.Fill(ScreenMode::Off);
         // Assigns the whole set rather than adding to it. Nothing is lost, since no earlier layer
         // sets moreFlags; a layer that did would have its flags dropped here.
         r.moreFlags = {MorePurposeFlag::ResolutionMode};
     }},
    {kPublicationPurpose, "1049-1050, 1058-1059", [](Record& r) { r.imageDetail = 150; },
     [](Record& r) { r.colorHalftone.Fill(Pattern1); }},
    {kPublicationPurpose, "1051, 1060",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern1);
         r.screenMode.Fill(ScreenMode::Off);
         r.moreFlags = {MorePurposeFlag::ResolutionMode};
         r.edgeEnhancement = 1;
     }},
    {kPublicationPurpose, "1056-1057", [](Record& r) { r.renderDepth.standard = r.renderDepth.fine = HighQuality; }},
    {kPresentationPurpose, "0, 1003-1010, 1061-1063",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern6);
         r.imageDetail = 150;
         r.rendererMode = 0;
         // Replaces only the colour half, Photo in kColorPrinter. Jobs without colour keep Photo.
         r.imageIntent.color = MatchingIntent::Perceptual;
     }},
    {kPresentationPurpose, "95, 1001-1002, 1021-1026, 1030, 1042-1043",
     [](Record& r) { r.renderDepth.Fill(HighQuality); }},
    {kPresentationPurpose, "96-97, 1011-1013, 1027, 1029, 1033-1035, 1041, 1044-1048, 1051-1053, 1060",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPresentationPurpose, "1014-1015, 1039-1040, 1054-1055",
     [](Record& r) {
         r.grayCompensation = GrayCompensation::All;
         r.imageIntent.color = MatchingIntent::Perceptual;
     }},
    {kPresentationPurpose, "1016, 1032",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::High;
         // Needed because kMonoPrinter, the pattern of these models, has Pattern1. Models on
         // kMonoCopier have Pattern2 already, so their presentation rows don't mention it.
         r.halftone.Fill(Pattern2);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPresentationPurpose, "1017-1020",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 150;
         r.grayCompensation = GrayCompensation::All;
         r.rendererMode = 0;
         r.imageIntent.color = MatchingIntent::Perceptual;
     },
     [](Record& r) { r.lineControl = LineControl::Gradation; }},
    {kPresentationPurpose, "1028, 1031",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.resolution.draft = 600;
         r.pixelDepth.Fill(PixelDepth::High);
         r.halftone.Fill(Pattern2);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPresentationPurpose, "1049-1050",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 150;
         r.grayCompensation = GrayCompensation::All;
         r.imageIntent.color = MatchingIntent::Perceptual;
     },
     [](Record& r) { r.lineControl = LineControl::Gradation; }},
    {kPresentationPurpose, "1056-1057",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.halftone.Fill(Pattern2);
     }},
    {kPresentationPurpose, "1058-1059",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 150;
         r.grayCompensation = GrayCompensation::All;
         r.imageIntent.color = MatchingIntent::Perceptual;
     }},
    {kDesignPurpose, "0",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern6);
         // Half the 200 of the pattern. The other purposes that change imageDetail on colour
         // models stop at 150.
         r.imageDetail = 100;
         r.rendererMode = 0;
     }},
    {kDesignPurpose, "95, 1001-1002, 1021-1026, 1030, 1042-1043",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern5);
     }},
    {kDesignPurpose, "96-97, 1011-1013, 1027, 1029, 1041, 1044-1048",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern5);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kDesignPurpose, "1003-1010, 1061-1063",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern6);
         r.imageDetail = 100;
         r.rendererMode = 0;
         r.imageIntent.color = MatchingIntent::Vivid;
     }},
    {kDesignPurpose, "1016, 1032",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::High;
         r.halftone.Fill(Pattern5);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kDesignPurpose, "1017-1020",
     [](Record& r) {
         r.pixelDepth.Fill(PixelDepth::High2);
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 100;
         r.rendererMode = 0;
         r.imageIntent.color = MatchingIntent::Vivid;
     }},
    {kDesignPurpose, "1028, 1031",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.resolution.draft = 600;
         r.pixelDepth.Fill(PixelDepth::High);
         r.halftone.Fill(Pattern5);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kDesignPurpose, "1033-1035, 1052-1053",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern5);
         r.screenMode.Fill(ScreenMode::Off);
         r.moreFlags = {MorePurposeFlag::ResolutionMode};
     }},
    {kDesignPurpose, "1049-1050",
     [](Record& r) {
         // Leaves draft at the pattern's High, giving High, High2, High2, while the row for
         // 1017-1020 fills all three columns.
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::High2;
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 100;
         r.imageIntent.color = MatchingIntent::Vivid;
     }},
    {kDesignPurpose, "1051, 1060",
     [](Record& r) {
         r.renderDepth.Fill(HighQuality);
         r.halftone.Fill(Pattern5);
         r.screenMode.Fill(ScreenMode::Off);
         r.moreFlags = {MorePurposeFlag::ResolutionMode};
         r.edgeEnhancement = 1;
     }},
    {kDesignPurpose, "1056-1057",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.halftone.Fill(Pattern5);
     }},
    {kDesignPurpose, "1058-1059",
     [](Record& r) {
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::High2;
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 100;
         r.imageIntent.color = MatchingIntent::Vivid;
     }},
    {kPhotoPurpose, "0",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 150;
         r.rendererMode = 0;
         // Drops images from the adjustment for jobs without colour, so the mono contrast and
         // brightness below are meant for graphics and text. The colour half still holds all three
         // kinds.
         r.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
         r.contrast.mono = 10;
         r.brightness.mono = -10;
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         r.gamma.mono = 3;
     }},
    {kPhotoPurpose, "95, 1001-1002, 1021-1026, 1030, 1042-1043", [](Record& r) { r.halftone.Fill(Pattern4); }},
    {kPhotoPurpose, "96-97, 1011-1013, 1027, 1029, 1033-1035, 1041, 1044-1048, 1052-1053",
     [](Record& r) {
         r.halftone.Fill(Pattern4);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPhotoPurpose, "1003-1010, 1061-1063",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 150;
         r.rendererMode = 0;
         r.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         r.gamma.mono = 3;
     },
     [](Record& r) {
         // Only Japanese gets this contrast and brightness on these models. The rows for model 0
         // and for 1058-1059 set the same values in every language.
         r.contrast.mono = 10;
         r.brightness.mono = -10;
     }},
    {kPhotoPurpose, "1014-1015, 1054-1055",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
     }},
    {kPhotoPurpose, "1016, 1032",
     [](Record& r) {
         // Levels the resolution at 600, but renderDepth keeps the pattern's HighQuality, OneBit,
         // OneBit. The row for 1028 and 1031 raises that as well.
         r.resolution.draft = 600;
         r.pixelDepth.Fill(PixelDepth::High);
         r.halftone.Fill(Pattern4);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPhotoPurpose, "1017-1020",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 150;
         r.rendererMode = 0;
         r.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         r.gamma.mono = 3;
     },
     [](Record& r) {
         r.lineControl = LineControl::Resolution;
         r.contrast.mono = 10;
         r.brightness.mono = -10;
     }},
    {kPhotoPurpose, "1028, 1031",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.resolution.draft = 600;
         r.pixelDepth.Fill(PixelDepth::High);
         r.halftone.Fill(Pattern4);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kPhotoPurpose, "1039-1040",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         // The one difference from the row for 1014-1015 and 1054-1055, where the mono gamma stays
         // 1.
         r.gamma.mono = 3;
     }},
    {kPhotoPurpose, "1049-1050",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 150;
         r.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         r.gamma.mono = 3;
     },
     [](Record& r) {
         r.lineControl = LineControl::Resolution;
         r.contrast.mono = 10;
         r.brightness.mono = -10;
     }},
    {kPhotoPurpose, "1051, 1060",
     [](Record& r) {
         r.halftone.Fill(Pattern4);
         r.screenMode.Fill(ScreenMode::Off);
         r.edgeEnhancement = 1;
     }},
    {kPhotoPurpose, "1056-1057",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         r.halftone.Fill(Pattern4);
     }},
    {kPhotoPurpose, "1058-1059",
     [](Record& r) {
         r.colorHalftone.Fill(Pattern1);
         r.imageDetail = 150;
         r.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
         r.contrast.mono = 10;
         r.brightness.mono = -10;
         r.imageIntent.color = MatchingIntent::Perceptual;
         r.graphicsIntent.color = MatchingIntent::Saturation;
         r.gamma.mono = 3;
     }},
    {kGeneralPurpose, "0, 1003-1010, 1017-1020, 1061-1063",
     [](Record& r) {
         // Replaces the Pattern4 that the base records of all these models carry.
         r.colorHalftone.Fill(PrinterDefault);
         r.rendererMode = 0;
     }},
    {kGeneralPurpose, "96-97, 1011-1013, 1027, 1029, 1033-1035, 1041, 1044-1048, 1051-1053, 1060",
     [](Record& r) { r.screenMode.Fill(ScreenMode::Off); }},
    {kGeneralPurpose, "1028, 1031",
     [](Record& r) {
         // Only draft changes, since standard and fine are at 600 already. They keep
         // PixelDepth::Standard and the automatic screen mode, so the columns still differ in
         // those two settings.
         r.resolution.draft = 600;
         r.pixelDepth.draft = PixelDepth::High;
         r.screenMode.draft = ScreenMode::Off;
     }},
    {kGeneralPurpose, "1056-1057", [](Record& r) { r.halftone.Fill(Pattern2); }},
    {kGeneralPurpose, "5001-5002",
     [](Record& r) {
         r.renderDepth.draft = OneBit;
         r.grayCompensation = GrayCompensation::TextAndGraphics;
         r.deviceMatching.mono = r.deviceMatching.color = 1;
     }},
    {kFineTextPurpose, "0, 1003-1010, 1061-1063",
     [](Record& r) {
         r.resolution.Fill(1200);
         r.colorHalftone.Fill(Pattern6);
         r.rendererMode = 0;
     }},
    {kFineTextPurpose, "95, 1001-1002, 1021-1026, 1030, 1042-1043", [](Record& r) { r.resolution.Fill(1200); }},
    {kFineTextPurpose, "96-97, 1011-1013, 1027, 1029, 1041, 1044-1048",
     [](Record& r) {
         r.resolution.Fill(1200);
         r.screenMode.Fill(ScreenMode::Off);
     }},
    {kFineTextPurpose, "1017-1020",
     [](Record& r) {
         r.resolution.Fill(1200);
         r.pixelDepth.Fill(PixelDepth::Standard);
         r.colorHalftone.Fill(Pattern2);
         r.rendererMode = 0;
     }},
    {kFineTextPurpose, "1056-1057",
     [](Record& r) {
         r.renderDepth.standard = r.renderDepth.fine = HighQuality;
         // Draft has 1200 from kMonoPrinter, so the result is 1200 in each column.
         r.resolution.standard = r.resolution.fine = 1200;
         r.halftone.Fill(Pattern2);
     }},
    {kFineTextPurpose, "1058-1059",
     [](Record& r) {
         r.resolution.Fill(1200);
         r.pixelDepth.standard = r.pixelDepth.fine = PixelDepth::PrinterDefault;
         r.colorHalftone.Fill(Pattern2);
         r.imageDetail = 150;
     }},
};

// Edits a finished record, so it overrides what the base and purpose layers chose. It tests the
// real model number: a model without a base record is not treated as 0 here, and gets the changes
// meant for unlisted models.
void PatchModelSettingRecord(ModelNumber model, Record& record) {
    record.graphicsMode = GraphicsMode::Vector;
    record.tonerSave = DeviceChoice::PrinterDefault;
    // This list doesn't follow the groups of the tables above: 1045-1048 are in it but 1044 is
    // not, though they share a base row. Check it separately when a model is added.
    if (IsModel(model, "95, 1001-1002, 1011-1013, 1016, 1021-1026, 1030, 1032, 1042-1043, 1045-1048, 1056-1057")) {
        // Undoes any depth a purpose row has set. For 1016 under kPublicationPurpose, HighQuality
        // in all columns becomes HighSpeed in all columns, while the resolutions remain 1200, 600,
        // 600.
        record.renderDepth.Fill(HighSpeed);
        // Leaves before the smoothing change, so these models keep Smoothing::Off from
        // kColorPrinter.
        return;
    }
    record.gradationSmoothing = Smoothing::PrinterDefault;
    if (IsModel(model, "1039-1040")) {
        record.renderDepth.Fill(HighQuality);
        // Replaces the base Pattern2 and also the Pattern1 of the photo row, so the purpose no
        // longer affects the colour halftone of these two models.
        record.colorHalftone.Fill(PrinterDefault);
    }
}

}  // namespace

// For example, 1028 under kPublicationPurpose starts from kMonoPrinter with resolutions 1200, 600,
// 600 and depths HighQuality, OneBit, OneBit. Its base row has no change; the purpose row then
// gives 600 and HighQuality throughout, PixelDepth::High and no screen mode.
ModelSettingRecord GetFamilySettingRecord(ModelNumber model, std::int16_t purpose, Language language) {
    const BaseRecord* own = FindModelRow(kBaseRecords, model);
    const BaseRecord& base = own ? *own : kOtherBaseRecord;
    // A copy, so that the changes below don't touch the shared constant.
    Record record = base.pattern;
    // Only the stored number is narrowed to a byte; the comparison with the rows uses the full
    // value. A purpose without rows is still recorded here, on top of otherwise unchanged base
    // settings.
    record.purpose = static_cast<std::uint8_t>(purpose);
    if (base.change) base.change(record);

    // There is no break after a match: if two rows ever fitted the same purpose and model, both
    // would apply in table order and the later would win.
    for (const PurposeChange& row : kPurposeChanges) {
        // Whether the model has a base record decides the number looked up. 1037 has none, so it
        // is looked up as 0 and under kPublicationPurpose gets Pattern7, imageDetail 150 and
        // rendererMode 0. Looked up as 1037, it would match no row.
        if (row.purpose != purpose || !row.models.Has(own ? model : kOtherModel)) continue;
        row.change(record);
        // Has to follow the general change, which may set the same fields.
        if (row.inJapanese && language == Language::Japanese) row.inJapanese(record);
    }
    return record;
}

ModelSettingRecord GetModelSettingRecord(ModelNumber model, std::int16_t purpose, Language language) {
    Record record = GetFamilySettingRecord(model, purpose, language);
    // Asked anew on each call, so a record fetched before the patches were installed lacks the
    // amendments and must be fetched again to get them.
    if (AreModelPatchesInstalled()) PatchModelSettingRecord(model, record);
    return record;
}

}  // namespace vms
