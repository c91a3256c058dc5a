/*
 * Decides which finishing and quality settings a printer model lists, in what order, and how the
 * button beside each one behaves. Each setting is a constant row that ties a name to an item and,
 * for some, to a sub-dialog and a table of button states. The two list functions return the rows
 * of the group that the model belongs to, and ButtonStateOf reads a row's table for the item's
 * present choice.
 */
#include "dialogs/details/detail_rows.h"

#include "resources/detail_lists/ids.h"
#include "vocabulary/ps_model_values.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using Row = DetailSettingsRow;
using Rows = std::vector<Row>;

/// The details of banner sheets and of copy numbers matter only while they are printed.
constexpr DetailButtonState kBannerButton[] = {{0, DetailButton::Disabled}, {BannerFlag::On, DetailButton::Enabled}};
// Choice 0 greys the button and the document number flag enables it; with another choice, or none,
// the button is hidden.
constexpr DetailButtonState kNumberingButton[] = {{0, DetailButton::Disabled},
                                                  {OutputFlag::EmbedDocumentNumber, DetailButton::Enabled}};

constexpr Row kBanner{IDS_DETAIL_BANNER, ItemId::Banner, DialogKind::FinishingBanner, kBannerButton};
// With a sub-dialog but no table, the button is enabled whatever the item's choice is.
constexpr Row kJobNote{IDS_DETAIL_JOB_NOTE, ItemId::JobNote, DialogKind::FinishingJobNote};
constexpr Row kNumbering{IDS_DETAIL_NUMBERING, ItemId::EmbedDocument, DialogKind::FinishingNumbering, kNumberingButton};
constexpr Row kShift{IDS_DETAIL_SHIFT, ItemId::ShiftOrigin, DialogKind::FinishingDrawingShift};
// A row without a sub-dialog, like this one, never shows the button.
constexpr Row kStartingPoint{IDS_DETAIL_STARTING_POINT, ItemId::StartingPoint};
constexpr Row kSizeCheck{IDS_DETAIL_SIZE_CHECK, ItemId::TraySizeCheck};
constexpr Row kRotate{IDS_DETAIL_ROTATE, ItemId::RotatePrint180};
constexpr Row kServiceA{IDS_DETAIL_SERVICE_A, ItemId::SpecialService};
constexpr Row kServiceB{IDS_DETAIL_SERVICE_B, ItemId::SpecialServiceB};
constexpr Row kServiceC{IDS_DETAIL_SERVICE_C, ItemId::SpecialServiceC};
constexpr Row kMetafile{IDS_DETAIL_METAFILE, ItemId::Metafile};
constexpr Row kDuplexCheck{IDS_DETAIL_DUPLEX_CHECK, ItemId::DuplexCheck};
constexpr Row kPlainPaper{IDS_DETAIL_PLAIN_PAPER, ItemId::PlainPaperMode};
constexpr Row kOutputFace{IDS_DETAIL_OUTPUT_FACE, ItemId::FaceOfOutputCopies};
constexpr Row kSecureWatermark{IDS_DETAIL_SECURE_WATERMARK, ItemId::SecureWatermark};
constexpr Row kSpecialImage{IDS_DETAIL_SPECIAL_IMAGE, ItemId::SpImage};
constexpr Row kImageProcessing{IDS_DETAIL_IMAGE_PROCESSING, ItemId::SpImgProcessing};
constexpr Row kCurl{IDS_DETAIL_CURL, ItemId::CurlPaper};
constexpr Row kWrinkles{IDS_DETAIL_WRINKLES, ItemId::WrinkleEscape};
constexpr Row kFullColorFix{IDS_DETAIL_FULL_COLOR_FIX, ItemId::FullcolorFix};

// From here on the rows belong to the quality list.
constexpr Row kFormat{IDS_DETAIL_FORMAT, ItemId::OutFormat};
constexpr Row kTrueType{IDS_DETAIL_TRUETYPE, ItemId::ThresholdCombo, DialogKind::TrueTypeSettings};
constexpr Row kTrapping{IDS_DETAIL_TRAPPING, ItemId::Trapping, DialogKind::TrappingSet};
constexpr Row kTonerDensity{IDS_DETAIL_TONER_DENSITY, ItemId::TonerDensityAdjust, DialogKind::TonerDensityCmyk};
constexpr Row kLineRefine{IDS_DETAIL_LINE_REFINE, ItemId::LineRefine};
constexpr Row kSmoothing{IDS_DETAIL_SMOOTHING, ItemId::Smooth};
constexpr Row kGrayscale{IDS_DETAIL_GRAYSCALE, ItemId::Grayscale};
constexpr Row kDotGain{IDS_DETAIL_DOT_GAIN, ItemId::Dotgain};
constexpr Row kColorDepth{IDS_DETAIL_COLOR_DEPTH, ItemId::ColorDepth};
constexpr Row kTonerVolume{IDS_DETAIL_TONER_VOLUME, ItemId::TonerVolumeAdjustment};
constexpr Row kLineControl{IDS_DETAIL_LINE_CONTROL, ItemId::LineControl};
constexpr Row kGradation{IDS_DETAIL_GRADATION, ItemId::GradationSmoothing};
constexpr Row kSharpness{IDS_DETAIL_SHARPNESS, ItemId::SharpnessCombo};
constexpr Row kDensity{IDS_DETAIL_DENSITY, ItemId::DensityAdjustment};
constexpr Row kCompression{IDS_DETAIL_COMPRESSION, ItemId::ImageCompression};

// Takes the rows by value, so callers can pass a braced list or move their own in. The banner goes
// to the front: job note and rotate become banner, job note and rotate.
Rows WithBanner(bool banner, Rows rows) {
    if (banner) rows.insert(rows.begin(), kBanner);
    return rows;
}

}  // namespace

DetailButton ButtonStateOf(const DetailSettingsRow& row, std::optional<ItemValue> choice) {
    if (row.subDialog == DialogKind::None) return DetailButton::Hidden;
    // Tested before the choice, so a row without a table does not need one: kJobNote gives Enabled
    // even for an empty choice, whereas kBanner gives Disabled for 0, Enabled for BannerFlag::On
    // and Hidden for an empty choice.
    if (row.buttons.empty()) return DetailButton::Enabled;
    for (const DetailButtonState& button : row.buttons) {
        if (choice && button.choice == *choice) return button.state;
    }
    return DetailButton::Hidden;
}

// No model stands in two of the groups, so the order of the tests does not matter now; a model
// added to a second group would get the rows of the first that matches. The order within a list is
// the order on the screen.
Rows GetFinishingDetailRows(ModelNumber model, const PsOptionBlock& options, bool internationalVariant) {
    if (IsModel(model, "1016, 1056-1057")) {
        return {kStartingPoint, kSizeCheck, kRotate, kServiceA, kServiceB, kMetafile, kDuplexCheck, kPlainPaper};
    }
    if (IsModel(model, "1017-1018, 1020")) {
        Rows rows{kJobNote, kStartingPoint, kRotate};
        // Added between the two fixed parts to keep its place after the rotation row. Model 1017
        // with this function in the international variant gets nine rows: banner, job note,
        // starting point, rotation, secure watermark, numbering, special image, metafile and
        // shift.
        if (options.functions.Has(DeviceFunction::SecureWatermark)) rows.push_back(kSecureWatermark);
        rows.insert(rows.end(), {kNumbering, kSpecialImage, kMetafile, kShift});
        return WithBanner(internationalVariant, std::move(rows));
    }
    // These models list the secure watermark without asking for the device function, unlike the
    // group above.
    if (IsModel(model, "95, 1001, 1006-1008, 1021-1022, 1024-1025, 1036-1038")) {
        return WithBanner(internationalVariant, {kJobNote, kStartingPoint, kRotate, kOutputFace, kSecureWatermark,
                                                 kNumbering, kMetafile, kShift});
    }
    if (IsModel(model, "1003-1004, 1042-1043, 1061-1062")) {
        return WithBanner(internationalVariant,
                          {kJobNote, kStartingPoint, kRotate, kSecureWatermark, kNumbering, kMetafile, kShift});
    }
    // The banner is a fixed row here and does not depend on the variant.
    if (IsModel(model, "1011-1013, 1048")) return {kBanner, kStartingPoint, kRotate, kMetafile};
    if (IsModel(model, "1045-1047")) return {kStartingPoint, kRotate, kMetafile};
    if (IsModel(model, "1039-1040")) return {kBanner, kRotate, kImageProcessing, kMetafile};
    if (IsModel(model, "1032")) {
        return {kStartingPoint, kSizeCheck, kRotate,   kServiceA, kServiceB,
                kServiceC,      kCurl,      kWrinkles, kMetafile, kDuplexCheck};
    }
    if (IsModel(model, "1049-1050")) {
        return {kStartingPoint, kSizeCheck, kRotate, kSpecialImage, kMetafile, kFullColorFix, kDuplexCheck};
    }
    // Model 1019, for one, ends up here: it lies between the ranges above, and the quality list
    // has no rows for it either.
    return {};
}

// Depends on the model alone, and its groups are not those of the finishing list: 1006-1008 share
// rows with 1003-1004 here but not there. Every list that is not empty starts with the format and
// TrueType rows.
Rows GetQualityDetailRows(ModelNumber model) {
    if (IsModel(model, "95, 1001, 1021-1022, 1024-1025, 1042-1043")) {
        return {kFormat, kTrueType, kLineRefine, kSmoothing, kGrayscale, kDotGain};
    }
    if (IsModel(model, "1016")) return {kFormat, kTrueType};
    if (IsModel(model, "1011-1013, 1048")) return {kFormat, kTrueType, kLineRefine, kSmoothing};
    if (IsModel(model, "1032, 1045-1047")) return {kFormat, kTrueType, kSmoothing};
    // The only group with the toner density row, and so with its sub-dialog.
    if (IsModel(model, "1056-1057")) return {kFormat, kTrueType, kTonerDensity, kSmoothing, kGrayscale, kDotGain};
    if (IsModel(model, "1039-1040")) return {kFormat, kTrueType, kColorDepth, kTonerVolume, kLineControl, kGradation};
    if (IsModel(model, "1017-1018, 1020, 1049-1050")) {
        return {kFormat, kTrueType, kColorDepth, kTonerVolume, kLineControl, kGradation, kGrayscale};
    }
    if (IsModel(model, "1036-1038")) {
        return {kFormat, kTrueType, kTonerVolume, kLineControl, kSharpness, kDensity, kGradation, kCompression};
    }
    // Trapping, with its sub-dialog, is offered to this group only.
    if (IsModel(model, "1003-1004, 1006-1008, 1061-1062")) {
        return {kFormat,  kTrueType,  kTonerVolume, kLineControl, kSharpness,
                kDensity, kGradation, kCompression, kGrayscale,   kTrapping};
    }
    return {};
}

}  // namespace vms
