// Which hot spots the preview has in each display mode and view mode.
#include "preview/control/basic_preview.h"
#include "preview/control/buttons.h"
#include "preview/control/sheet_hot_spots.h"
#include "resources/page_setup/ids.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Keeps the order of the added spots, which decides who wins where they overlap.
void Append(HotSpots& spots, const HotSpots& more) {
    spots.insert(spots.end(), more.begin(), more.end());
}

PreviewHotSpot MakeButtonHotSpot(Flags<HotSpotFlag> flags, const RECT& hit, std::uint16_t subKind = 0) {
    // The frame starts one pixel further left and higher than the hit area: a hit area from 10, 20
    // to 30, 40 gives a frame from 9, 19 to 30, 40. RepaintHotSpot adds the pixels on the other
    // two sides.
    return {flags, hit, {hit.left - 1, hit.top - 1, hit.right, hit.bottom}, IDCUR_HAND, subKind};
}

bool TakesClicks(ButtonState state) {
    return state != ButtonState::Hidden && state != ButtonState::Disabled;
}

}  // namespace

// Builds the new table aside. While it grows, the button states still look up the current hot spot
// in the old table, so that one must stay whole until the end. The tabs, caption and buttons are
// added first and so win over the picture beneath them.
void CmBasicPreview::RefreshHotSpots() {
    HotSpots spots;
    if (HasSettingButtons()) AddFrameHotSpots(spots);
    // Must come before AddViewHotSpots, which chooses the spots by this mode.
    if (const std::optional<ViewMode> other = ValidateViewMode(viewMode_)) viewMode_ = *other;
    AddViewHotSpots(spots);

    for (PreviewHotSpot& spot : spots) {
        // Only the hit area is zoomed, because it is compared with mouse positions. The frame
        // stays unzoomed for painting.
        spot.hit = {Zoomed(spot.hit.left), Zoomed(spot.hit.top), Zoomed(spot.hit.right), Zoomed(spot.hit.bottom)};
    }
    hotSpots_ = std::move(spots);
    // An index that still fits is kept, so the highlight survives a rebuild. An empty one compares
    // as less than any size and stays empty.
    if (current_ >= hotSpots_.size()) current_.reset();
}

std::optional<ViewMode> CmBasicPreview::ValidateViewMode(ViewMode mode) {
    // No value means that the mode stays as it is.
    if (!GetItemManager()) return std::nullopt;
    const bool hasMarginDialogs = IsPageControlEnabled(IDC_EDIT_STAMP) || IsPageControlEnabled(IDC_PAGE_OPTIONS);
    return FallBackViewMode(mode, Settings().paperSource.selection, hasMarginDialogs, states_);
}

bool CmBasicPreview::IsPageControlEnabled(int id) const {
    const HWND control = GetDlgItem(Parent(), id);
    // A page that lacks the control counts as one where it is disabled.
    return control && IsWindowEnabled(control);
}

void CmBasicPreview::AddFrameHotSpots(HotSpots& spots) const {
    if (drawingFlags_.Has(DrawingFlag::Tabs)) {
        // Neighbouring tabs share a column, since hit areas include all sides. With a row height
        // of 19 they cover 0 to 18 and 18 to 36, and column 18 belongs to the first.
        const int size = metrics_.tabRowHeight - 1;
        RECT tab = {0, 0, size, size};
        for (const DisplayMode mode : {DisplayMode::Sheet, DisplayMode::Device}) {
            spots.push_back({HotSpotFlag::Tab, tab, tab, IDCUR_HAND, static_cast<std::uint16_t>(mode)});
            OffsetRect(&tab, size, 0);
        }
    }
    if (drawingFlags_.Has(DrawingFlag::Caption)) {
        const int top = metrics_.CaptionTop(drawingFlags_);
        // Has no action and no cursor of its own; it is there for the tip with the full caption.
        spots.push_back({HotSpotFlag::CaptionTip, {0, top, metrics_.captionWidth, top + metrics_.captionHeight}});
    }
    // Without the row the buttons are not drawn, and their places belong to the picture.
    if (!drawingFlags_.Has(DrawingFlag::ButtonRow)) return;
    // A hidden or disabled button gets no spot, so the mouse reaches whatever the view puts there.
    if (TakesClicks(GetPrintStyleButtonState())) {
        spots.push_back(MakeButtonHotSpot(HotSpotFlag::PrintStyleButton, scale_(kPrintStyleButton).Corners()));
    }
    if (TakesClicks(GetColorButtonState())) {
        spots.push_back(MakeButtonHotSpot(HotSpotFlag::ColorButton, scale_(kColorButton).Corners()));
    }
}

void CmBasicPreview::AddViewHotSpots(HotSpots& spots) {
    if (IsPaperSourceView(viewMode_)) {
        // Only the button depends on editable_ here; the paper source spots are requested either
        // way. The button comes first to win over them.
        if (editable_ && HasPreviewButton()) {
            const PixelRect button = PreviewButtonRect(drawingFlags_, metrics_, scale_);
            spots.push_back(MakeButtonHotSpot({HotSpotFlag::PushButton, HotSpotFlag::PaperSource},
                                              {button.x, button.y, button.Right() + 1, button.Bottom() + 1},
                                              ToRaw(BinId::Auto)));
        }
        AddPaperSourceHotSpots(spots);
        return;
    }
    if (!editable_) return;
    switch (viewMode_) {
        case ViewMode::PageLayout:
            // The fold lies within the page, so it must come first or the page would take its
            // clicks.
            AddCenterFoldHotSpot(spots);
            AddPageHotSpot(spots);
            break;
        case ViewMode::Binding: Append(spots, MakeBindingStrips(Settings(), GetPaperRect(), states_, scale_)); break;
        case ViewMode::Staples: Append(spots, MakeStapleStrips(Settings(), GetPaperRect(), states_, scale_)); break;
        case ViewMode::Margins:
            Append(spots, MakeMarginHotSpots(GetPaperRect(), IsPageControlEnabled(IDC_EDIT_STAMP),
                                             IsPageControlEnabled(IDC_PAGE_OPTIONS), scale_));
            break;
        case ViewMode::Finishing: AddFinishingHotSpots(spots); break;
        case ViewMode::CenterFold: AddCenterFoldHotSpot(spots); break;
        default: break;
    }
}

void CmBasicPreview::AddCenterFoldHotSpot(HotSpots& spots) const {
    if (states_.IsEnabled(SdkId::CenterFoldStaple))
        spots.push_back(MakeCenterFoldHotSpot(Settings(), GetPaperRect(), scale_));
}

void CmBasicPreview::AddPageHotSpot(HotSpots& spots) {
    // The spot carries the layout that a click would lead to, not the present one.
    AddPageHotSpotFor(spots, HintedPageLayout(Settings(), StepsThroughBooklet()));
}

void CmBasicPreview::AddPageHotSpotFor(HotSpots& spots, LayoutChoice next) const {
    if (!editable_ || !states_.IsEnabled(SdkId::PageLayout)) return;
    spots.push_back(MakePageHotSpot(Settings(), GetPaperRect(), next, states_));
}

void CmBasicPreview::AddFinishingHotSpots(HotSpots& spots) {
    // The strips lie along the edges of the page and must precede it to be reached.
    AddFinishingStrips(spots);
    AddPageHotSpot(spots);
}

void CmBasicPreview::AddFinishingStrips(HotSpots& spots) const {
    if (editable_) Append(spots, MakeFinishingStrips(Settings(), GetPaperRect(), states_, scale_));
}

}  // namespace vms
