/*
 * Picks ready-made bitmaps for the job and draws them in the page area where the sheet would
 * otherwise be. GetQualitySampleId and GetPurposeSample only turn settings into resource ids; the
 * two DrawQualitySample overrides call them and pass the ids on to be drawn. An id of 0 means
 * there is nothing to draw, or no mask to apply, and it is tested just before each drawing call
 * that could receive it.
 */
#include "preview/printer/quality_preview.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "context/user_data.h"
#include "presets/purposes/objective.h"
#include "preview/drawing/draw_tools.h"
#include "psmodel/quality/setting_record.h"
#include "resources/device_preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// One picture in both versions; Pick takes one of them by the job's colour mode.
struct Shades {
    UINT colour, mono;
};

// A row that names no mask keeps 0, and DrawCentred then takes its unmasked path.
struct PurposeRow {
    std::int16_t purpose;
    Shades page;
    UINT mask = 0;
};

/// The printer's own settings decide.
constexpr std::int16_t kDevicePurpose = 256;

// Kept out of the table because it is the answer for every value the table lacks. The general
// purpose itself also gets here through a failed search.
constexpr PurposeRow kGeneral = {kGeneralPurpose, {IDB_PURPOSE_GENERAL, IDB_PURPOSE_GENERAL_MONO}};
constexpr PurposeRow kPurposes[] = {
    {kCustomPurpose, {IDB_PURPOSE_CUSTOM, IDB_PURPOSE_CUSTOM_MONO}},
    {kPublicationPurpose, {IDB_PURPOSE_PUBLICATION, IDB_PURPOSE_PUBLICATION_MONO}},
    {kPresentationPurpose, {IDB_PURPOSE_PRESENTATION, IDB_PURPOSE_PRESENTATION_MONO}},
    {kDesignPurpose, {IDB_PURPOSE_DESIGN, IDB_PURPOSE_DESIGN_MONO}},
    {kPhotoPurpose, {IDB_PURPOSE_PHOTO, IDB_PURPOSE_PHOTO_MONO}},
    {kFineTextPurpose, {IDB_PURPOSE_FINE_TEXT, IDB_PURPOSE_FINE_TEXT_MONO}},
    {kDevicePurpose, {IDB_PURPOSE_DEVICE, IDB_PURPOSE_DEVICE_MONO}, IDB_PURPOSE_DEVICE_MASK},
};

Shades BadgeOf(PurposeColumn column) {
    switch (column) {
        case PurposeColumn::Draft: return {IDB_BADGE_DRAFT, IDB_BADGE_DRAFT_MONO};
        case PurposeColumn::Fine: return {IDB_BADGE_FINE, IDB_BADGE_FINE_MONO};
        default: return {IDB_BADGE_STANDARD, IDB_BADGE_STANDARD_MONO};
    }
}

// Only Mono selects the mono version; an automatic colour mode is shown in colour.
UINT Pick(Shades shades, const FullDevmode& settings) {
    return settings.job.colourMode == ColourMode::Mono ? shades.mono : shades.colour;
}

}  // namespace

UINT GetQualitySampleId(const FullDevmode& settings) {
    static constexpr Shades kByNegativeAndMirror[2][2] = {
        {{IDB_SAMPLE_COLOR, IDB_SAMPLE_MONO}, {IDB_SAMPLE_COLOR_MIRROR, IDB_SAMPLE_MONO_MIRROR}},
        {{IDB_SAMPLE_COLOR_NEGATIVE, IDB_SAMPLE_MONO_NEGATIVE},
         {IDB_SAMPLE_COLOR_NEGATIVE_MIRROR, IDB_SAMPLE_MONO_NEGATIVE_MIRROR}},
    };
    const Flags<PsFlag> effects = settings.model.ps.flags;
    // The two flags serve as indices, negative first and mirror second. A negative job without
    // mirroring reads [1][0], which is the plain negative pair.
    return Pick(kByNegativeAndMirror[effects.Has(PsFlag::Negative)][effects.Has(PsFlag::Mirror)], settings);
}

PurposeSample GetPurposeSample(const FullDevmode& settings, bool purposeSelectable) {
    const auto found = std::ranges::find(kPurposes, settings.quality.PurposeValue(), &PurposeRow::purpose);
    const PurposeRow& row = found != std::end(kPurposes) ? *found : kGeneral;

    PurposeSample sample{Pick(row.page, settings), row.mask};
    // Otherwise the badge stays 0 and its place on the page remains empty.
    if (purposeSelectable) sample.columnBadge = Pick(BadgeOf(settings.model.quality.purposeColumn), settings);
    if (settings.job.renderFlags.Has(RenderFlag::ManualColour)) {
        sample.manualColourBadge = Pick({IDB_BADGE_MANUAL_COLOR, IDB_BADGE_MANUAL_COLOR_MONO}, settings);
    }
    return sample;
}

QualityPreview::QualityPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasicPreview(window, context, settings, kind) {
    // An inherited member cannot stand in the initializer list, so it is set here.
    // PCQualityPreview inherits this constructor and so starts in the same mode.
    displayMode_ = DisplayMode::QualitySample;
}

void QualityPreview::DrawQualitySample(HDC dc) {
    DrawCentred(dc, GetQualitySampleId(Settings()), 0);
}

void QualityPreview::DrawCentred(HDC dc, UINT bitmap, UINT mask) const {
    const SIZE size = CmDrawTools::GetBitmapSize(Context(), bitmap);
    // A bitmap 120 wide in an area of 200 starts at 40. One that is wider than the area starts at
    // a negative x and loses about as much on both sides.
    const int x = (metrics_.pageAreaWidth - size.cx) / 2;
    const int y = (metrics_.pageAreaHeight - size.cy) / 2;
    if (mask != 0) {
        DrawMaskedBitmapEx(Context(), dc, x, y, bitmap, mask, GetPalette());
    } else {
        DrawResourceBitmapAsDib(Context(), dc, x, y, bitmap, GetPalette());
    }
}

void PCQualityPreview::DrawQualitySample(HDC dc) {
    const UserData* user = Context().GetUserData();
    const Objective* objective = user ? user->GetObjective() : nullptr;
    // Without user data or an objective the purpose counts as not selectable, so only the column
    // badge is lost.
    const PurposeSample sample = GetPurposeSample(Settings(), objective && objective->IsPurposeSelectable());
    DrawCentred(dc, sample.page, sample.pageMask);

    // The badges take the outer two of three places.
    constexpr int kBadgeWidth = 47;
    const auto drawBadge = [&](UINT badge, int place) {
        // The three places are centred as one block of 141 pixels. In an area 201 wide the block
        // starts at 30, so the badges stand at 30 and 124 and the gap between them at 77.
        const int x = (metrics_.pageAreaWidth - 3 * kBadgeWidth) / 2 + place * kBadgeWidth;
        if (badge != 0)
            DrawMaskedBitmapEx(Context(), dc, x, metrics_.pageAreaHeight - 50, badge, IDB_BADGE_MASK, GetPalette());
    };
    drawBadge(sample.columnBadge, 0);
    drawBadge(sample.manualColourBadge, 2);
}

}  // namespace vms
