// The preview's life, its size and its paint cycle.
#include "preview/control/basic_preview.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/tooltip_window.h"
#include "context/user_data.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/drawing_set.h"
#include "preview/sheet/caption.h"
#include "preview/sheet/describe_paper.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Without user data nothing restricts the preview, so it may be edited.
bool MayEdit(const UserData* user) {
    return !user || (user->GetPermission() == Permission::SelectAndEdit && user->GetLayoutMode() == LayoutMode::Normal);
}

bool UsesPalette(HDC dc) {
    return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}

UniquePalette CreatePaletteFor(HWND window) {
    const WindowDc dc(window);
    return UniquePalette(dc && UsesPalette(dc.Get()) ? CreateHalftonePalette(dc.Get()) : nullptr);
}

// Dialog units do not grow exactly with the screen's density, so the template's control may be a little narrower than
// the grown picture. Growing the parts only as far as its width allows spares the picture a blurring shrink.
DisplayScale FittingScale(HWND window, const PreviewLayoutMetrics& metrics) {
    const DisplayScale screen = DisplayScale::Of(window);
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    // The metrics must still be unscaled here. If the standard width is 200 and the control has
    // 290 pixels, 145 percent fits, and a screen at 150 gets 145. The result does not go below
    // 100, even for a narrower control.
    const int fitting = (bounds.right - bounds.left) * 100 / metrics.controlWidth;
    return {std::max(100, std::min(screen.percent, fitting))};
}

// The palette must be selected before it is realized, since RealizePalette works on the one
// currently in the device context.
void Realize(HDC dc, HPALETTE palette) {
    SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
}

}  // namespace

// metrics_ is declared before scale_, so FittingScale sees the standard sizes, and they grow only
// in the body. The window is measured here, before the first UpdateView resizes it.
CmBasicPreview::CmBasicPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : CmPreview(window, context, settings, kind),
      states_(context),
      scale_(FittingScale(window, metrics_)),
      editable_(MayEdit(context.GetUserData())),
      palette_(CreatePaletteFor(window)) {
    metrics_ = metrics_.ScaledBy(scale_);
    MeasureWindow();
}

CmBasicPreview::~CmBasicPreview() {
    // The parts of a subclass are already destroyed at this point, so the call names this class's
    // own version.
    CmBasicPreview::CancelTracking();
}

void CmBasicPreview::UpdateView() {
    // InvalidateRect with a null window would repaint every window on the screen.
    if (!Window()) return;
    RefreshHotSpots();
    MoveToParentRect();
    InvalidateRect(Window(), nullptr, FALSE);
    // Paints at once instead of waiting for the message queue, so the picture is current when the
    // caller goes on.
    UpdateWindow(Window());

    // Elsewhere the cursor is another control's.
    POINT mouse = {};
    if (captured_ && GetCursorPos(&mouse) && ScreenToClient(Window(), &mouse)) SetHotSpotCursor(HitTest(mouse));
}

void CmBasicPreview::SetDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    UpdateView();
}

void CmBasicPreview::SetViewMode(ViewMode mode) {
    viewMode_ = mode;
    UpdateView();
}

bool CmBasicPreview::OnQueryNewPalette() {
    {
        const WindowDc dc(Window());
        if (!palette_ || !UsesPalette(dc.Get())) return false;
        const ScopedDcState state(dc.Get());
        Realize(dc.Get(), palette_.Get());
    }
    // The block above has ended, so its device context is given up before the repaint uses
    // another.
    UpdateView();
    return true;
}

bool CmBasicPreview::OnPaletteChanged(HWND changer) {
    // Changes that come from the parent or its children are ignored. Answering them by realizing
    // the palette could set off the next change, and so on without end.
    return changer != Parent() && !IsChild(Parent(), changer) && OnQueryNewPalette();
}

bool CmBasicPreview::StepsThroughBooklet() const {
    const UserData* user = Context().GetUserData();
    return user && user->StepsThroughBooklet();
}

void CmBasicPreview::MeasureWindow() {
    RECT bounds = {};
    GetWindowRect(Window(), &bounds);
    room_ = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    // Forgetting the applied shape makes the next MoveToParentRect compute the zoom again, even if
    // mode and parts are the same.
    applied_.reset();
}

void CmBasicPreview::SetDisplayScale(DisplayScale scale) {
    scale_ = scale;
    // Starts from fresh metrics, because scaling the present ones would multiply: 150 percent
    // applied twice would be 225.
    metrics_ = PreviewLayoutMetrics{}.ScaledBy(scale);
    applied_.reset();
}

void CmBasicPreview::MoveToParentRect() {
    const AppliedShape shape = {displayMode_, drawingFlags_};
    if (applied_ == shape) return;
    applied_ = shape;
    // This must come before SetWindowPos, which needs both the logical size and the zoom.
    ComputeZoom();
    SetWindowPos(Window(), nullptr, 0, 0, Zoomed(logicalSize_.cx), Zoomed(logicalSize_.cy),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CmBasicPreview::ComputeZoom() {
    logicalSize_ = metrics_.GetLogicalSize(drawingFlags_);
    const auto fitting = [](int room, int needed) { return room < needed ? room * 100 / needed : 100; };
    // The tighter direction decides. A room of 270 by 400 for a picture of 300 by 400 gives 90 and
    // 100, so the zoom is 90.
    const int zoom = std::min(fitting(room_.cx, logicalSize_.cx), fitting(room_.cy, logicalSize_.cy));
    if (zoom == 100 || zoom == zoom_) return;
    zoom_ = zoom;
    // A hidden page does not paint, and would go on testing the mouse against the old size.
    RefreshHotSpots();
}

void CmBasicPreview::OnPaint(HDC dc) {
    RefreshHotSpots();
    const ScopedDcState state(dc);
    if (palette_ && CmDrawTools::IsPaletteDisplay(dc) && UsesPalette(dc)) Realize(dc, palette_.Get());

    // The picture is put together off screen in its unzoomed size and reaches the window in one
    // copy, so no half-drawn state shows. Without a buffer nothing is painted.
    const OffscreenBitmap buffer(dc, logicalSize_);
    if (!buffer) return;
    RenderBackBuffer(buffer.Dc());
    // Dropping rows would lose whole lines of the picture.
    if (zoom_ != 100) SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 0, 0, Zoomed(logicalSize_.cx), Zoomed(logicalSize_.cy), buffer.Dc(), 0, 0, logicalSize_.cx,
               logicalSize_.cy, SRCCOPY);
}

// Parts are drawn from back to front. The hot spot's frame comes last, so that nothing covers it.
void CmBasicPreview::RenderBackBuffer(HDC dc) {
    CmDrawTools::DrawPanelBackground(dc, logicalSize_, drawingFlags_, metrics_);
    if (drawingFlags_.Has(DrawingFlag::Tabs)) DrawIcons(dc);
    if (drawingFlags_.Has(DrawingFlag::ButtonRow)) DrawButtonRow(dc);
    if (drawingFlags_.Has(DrawingFlag::Caption)) DrawCaption(dc);
    DrawContent(dc);
    FrameHotSpot(dc);
}

void CmBasicPreview::DrawContent(HDC dc) {
    switch (displayMode_) {
        case DisplayMode::Sheet:
        case DisplayMode::SecondSheet:
        case DisplayMode::PlainSheet:
        case DisplayMode::LayoutSheet: DrawPaperImage(dc); break;
        case DisplayMode::Device:
        // The braces confine the list to this case; without them the next label would jump past
        // its construction, which C++ forbids.
        case DisplayMode::DeviceOptions: {
            BitmapList list;
            AddBitmaps(list);
            DrawBitmapEntries(Context(), dc, list);
            if (HasPreviewButton()) DrawPreviewButton(dc);
            break;
        }
        case DisplayMode::QualitySample: DrawQualitySample(dc); break;
    }
}

void CmBasicPreview::DrawPaperImage(HDC dc) {
    CmPvPaperDrawingSet set(Window(), metrics_, palette_.Get());
    // This call is virtual, so a subclass can change the description before the set draws it.
    FillPaperDescription(set.description);
    set.Draw(Context(), dc);
}

void CmBasicPreview::FillPaperDescription(PaperDescription& description) const {
    // Replaces the whole description, so an override that calls this must make its own changes
    // afterwards.
    description = DescribePaper(Settings(), GetPaperRect());
    // The font is chosen only if the description has a watermark to receive it.
    if (description.watermark) {
        const WatermarkBlock& watermark = Settings().watermark;
        description.watermark->font = ChooseWatermarkFont(Context(), watermark.font, watermark.angle);
    }
    if (Settings().finisher.flags.Has(FinisherFlag::Punch)) description.punchKind = GetPunchKind();
}

// Both the size and the two-sided display come from virtual methods, so a subclass moves the sheet
// by overriding those.
RECT CmBasicPreview::GetPaperRect() const {
    const SIZE size = ComputePaperPixelSize(GetPaperLengthRange(Context().GetDeviceDescription()));
    return CentreSheet(size, drawingFlags_, metrics_, GetTwoSidedDisplay());
}

SIZE CmBasicPreview::ComputePaperPixelSize(PaperLengthRange range) const {
    return ComputeSheetSize(Settings(), range, metrics_);
}

std::wstring CmBasicPreview::BuildCaptionText() const {
    const auto caption = PaperCaption::Create(Context(), Settings(), IsInchDisplay());
    return caption ? caption->ForLayout(ReadPaperSize()) : std::wstring();
}

PaperId CmBasicPreview::ReadPaperSize() const {
    return GetDoubleSizePaper(Settings().job.pageSize.id);
}

bool CmBasicPreview::IsInchDisplay() const {
    // Without user data the answer is false, and the caption is not built for inches.
    const UserData* user = Context().GetUserData();
    return user && user->ShowsInches();
}

}  // namespace vms
