// Following the mouse over the hot spots. The preview holds the capture while the mouse is over it, to see it leave.
#include "context/driver_context.h"
#include "context/ui/tooltip_window.h"
#include "preview/control/basic_preview.h"
#include "preview/drawing/draw_tools.h"

namespace vms {
namespace {

// Unlike PtInRect, this counts the right and bottom sides as inside, as the hit areas require.
bool HoldsInclusively(const RECT& area, POINT point) {
    return point.x >= area.left && point.x <= area.right && point.y >= area.top && point.y <= area.bottom;
}

}  // namespace

// Brings the capture, cursor and current hot spot up to date before it looks at the message, so
// that a click acts on what is under the mouse now. True keeps the message from the static
// control.
bool CmBasicPreview::OnMouse(UINT message, POINT point) {
    TrackCapture(point);
    const std::optional<size_t> index = HitTest(point);
    // Must precede EnterHotSpot, whose repainting rebuilds the table that the index refers to.
    SetHotSpotCursor(index);
    if (index != current_) EnterHotSpot(index);

    switch (message) {
        case WM_LBUTTONDOWN: HighlightHotSpot(); return false;
        case WM_LBUTTONUP: return OnButtonUp();
        case WM_RBUTTONUP: return ShowContextMenu(point);
        default: return false;
    }
}

void CmBasicPreview::TrackCapture(POINT point) {
    // The first mouse message takes the capture, and from then on positions outside the picture
    // arrive too. The first of those ends the tracking.
    if (!captured_) {
        SetCapture(Window());
        captured_ = true;
        UpdateView();
    } else if (!HoldsInclusively({0, 0, Zoomed(logicalSize_.cx), Zoomed(logicalSize_.cy)}, point)) {
        CloseTip();
        ReleaseMouse();
        UpdateView();
    }
}

void CmBasicPreview::ReleaseMouse() {
    pressed_ = false;
    // The flag is cleared first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns.
    // OnCaptureLost then finds nothing to do.
    if (std::exchange(captured_, false)) ReleaseCapture();
}

void CmBasicPreview::CancelTracking() {
    CloseTip();
    ReleaseMouse();
    current_.reset();
}

void CmBasicPreview::OnCaptureLost() {
    // Nothing would tell any more that the mouse has left, and the tip and the highlight would stay.
    if (!std::exchange(captured_, false)) return;
    // The flag is already false here, so ReleaseMouse does not take the capture away from the
    // window that has it now.
    CancelTracking();
    InvalidateRect(Window(), nullptr, FALSE);
}

std::optional<size_t> CmBasicPreview::HitTest(POINT point) const {
    if (!HoldsInclusively({0, 0, metrics_.controlWidth, metrics_.controlHeight}, point)) return std::nullopt;
    // The first match wins, so the order of the table is the order of precedence.
    for (size_t i = 0; i < hotSpots_.size(); ++i) {
        if (HoldsInclusively(hotSpots_[i].hit, point)) return i;
    }
    return std::nullopt;
}

const PreviewHotSpot* CmBasicPreview::CurrentHotSpot() const {
    // Points into the table and is valid only until RefreshHotSpots replaces it.
    return current_ ? &hotSpots_[*current_] : nullptr;
}

void CmBasicPreview::SetHotSpotCursor(std::optional<size_t> index) const {
    const UINT id = index ? hotSpots_[*index].cursor : 0;
    const HCURSOR cursor = id != 0 ? Context().Resources().LoadResourceCursor(id) : nullptr;
    SetCursor(cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW));
}

void CmBasicPreview::EnterHotSpot(std::optional<size_t> index) {
    CloseTip();
    // The old spot must be invalidated before current_ changes, or its highlight would stay on the
    // screen.
    if (const PreviewHotSpot* left = CurrentHotSpot()) RepaintHotSpot(*left);
    current_ = index;
    if (const PreviewHotSpot* entered = CurrentHotSpot()) RepaintHotSpot(*entered);
    // Painting rebuilds the table.
    UpdateWindow(Window());
    // Looked up again, since the earlier pointer may refer to the table that painting has
    // replaced.
    if (const PreviewHotSpot* entered = CurrentHotSpot()) BeginTooltipTracking(*entered);
}

void CmBasicPreview::RepaintHotSpot(const PreviewHotSpot& spot) const {
    // This covers both a button and the frame that is drawn, moved, around a part of the device.
    const RECT area = {Zoomed(spot.frame.left), Zoomed(spot.frame.top), Zoomed(spot.frame.right + kPaperAreaInset) + 1,
                       Zoomed(spot.frame.bottom + kPaperAreaInset) + 1};
    InvalidateRect(Window(), &area, FALSE);
}

void CmBasicPreview::HighlightHotSpot() {
    // Set wherever the button goes down; the drawing code combines it with the current hot spot.
    // Only the spots that look different when pressed are repainted.
    pressed_ = true;
    const PreviewHotSpot* spot = CurrentHotSpot();
    if (spot &&
        spot->flags.HasAny({HotSpotFlag::PushButton, HotSpotFlag::PrintStyleButton, HotSpotFlag::ColorButton})) {
        RepaintHotSpot(*spot);
    }
}

bool CmBasicPreview::OnButtonUp() {
    pressed_ = false;
    if (!CurrentHotSpot()) return false;
    // A copy, because the page rebuilds the table while it handles the click.
    const PreviewHotSpot spot = *CurrentHotSpot();
    RepaintHotSpot(spot);

    // The tip must not lie over a message that the click brings up.
    tip_.reset();
    const bool acted = Click(spot);
    OpenTip();
    return acted;
}

void CmBasicPreview::BeginTooltipTracking(const PreviewHotSpot& spot) {
    PreviewTipRequest request;
    PreviewTipBuffer& content = request.content;
    const bool caption = !spot.flags.Has(HotSpotFlag::Tip);
    if (!caption) {
        request.position = {spot.hit.right + 5, spot.hit.bottom + 10};
        FillHotSpotTip(content, spot);
    } else if (spot.flags.Has(HotSpotFlag::CaptionTip)) {
        request.position = {spot.hit.left + 1, spot.hit.top + 1};
        content.lines = {BuildCaptionText()};
    }
    content.Trim();
    // A spot with neither of the tip flags ends here, because nothing has filled the lines.
    if (content.lines.empty()) return;

    content.font = CmDrawTools::GetWindowLogFont(Parent());
    request.size = MeasureTipText(Window(), content);
    // The caption gets a tip only when it is too wide for the control. The measured width includes
    // 4 pixels of padding: in a control 200 wide, a text of 197 gives 199 here and no tip, and one
    // of 198 gives 200 and a tip.
    if (caption && request.size.cx - 2 < metrics_.controlWidth) return;
    ClientToScreen(Window(), &request.position);
    tipRequest_ = std::move(request);
    OpenTip();
}

void CmBasicPreview::OpenTip() {
    if (!tipRequest_) return;
    tip_ = std::make_unique<TooltipWindow>(
        Parent(), TooltipStyle::Preview, tipRequest_->position, tipRequest_->size,
        [content = tipRequest_->content](HDC dc, RECT /*area*/) { PaintTipText(dc, content); });
    if (!tip_->Handle()) return CloseTip();
    // A click may have cost the preview its capture before the tip is opened again, so it is taken
    // anew.
    SetCapture(Window());
    captured_ = true;
}

void CmBasicPreview::CloseTip() {
    tip_.reset();
    tipRequest_.reset();
}

}  // namespace vms
