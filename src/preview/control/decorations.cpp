// What the preview draws around its picture: tabs, status icons, buttons and the caption.
#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "preview/control/basic_preview.h"
#include "preview/control/buttons.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// On a screen of 96 dots per inch.
constexpr int kTabSize = 18;
constexpr int kTabIconSize = 16;
constexpr int kFrameWidth = 2;
constexpr size_t kMostStatusIcons = 2;

// Fills only the border of the frame: the inside is cut out of the clip region first, so that the
// picture there stays. The saved DC state brings the old clip region back on return; without it,
// later drawing would miss that area.
void DrawThickFrame(HDC dc, const PixelRect& frame, COLORREF colour, int width) {
    const ScopedDcState state(dc);
    const RECT inside = frame.InsetBy(width).Corners();
    ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    CmDrawTools::Fill(dc, frame, colour);
}

// The place of a mode's tab, counted from the left. It differs from the value of the mode: Device
// is 2 but sits at place 1. Modes without a tab get 3, a place to the right of the others.
int TabIndexOf(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Sheet: return 0;
        case DisplayMode::Device: return 1;
        case DisplayMode::SecondSheet: return 2;
        default: return 3;
    }
}

}  // namespace

void CmBasicPreview::DrawIconSized(HDC dc, POINT at, UINT id, int size) const {
    if (id == 0) return;
    // Icons are kept by id alone. The first call loads the icon at its size, and a later call with
    // another size has DrawIconEx stretch it. An icon that could not be loaded is looked for again
    // at the next call.
    UniqueIcon& icon = icons_[id];
    if (const HMODULE module = icon ? nullptr : Context().Resources().Choose(id, RT_GROUP_ICON)) {
        icon.Reset(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
    }
    if (icon) DrawIconEx(dc, at.x, at.y, icon.Get(), size, size, 0, nullptr, DI_NORMAL);
}

void CmBasicPreview::DrawIcons(HDC dc) const {
    const DisplayScale scale = scale_;
    DrawIconSized(dc, {scale(1), scale(2)}, IDI_TAB_SHEET, scale(kTabIconSize));
    DrawIconSized(dc, {scale(1 + kTabSize), scale(2)}, IDI_TAB_DEVICE, scale(kTabIconSize));
    const int tab = scale(kTabSize);
    // Drawn after the icons, because the frame overlaps them: at 96 dots per inch it covers the
    // first two pixels of a tab, while the icon starts at pixel 1.
    DrawThickFrame(dc, {TabIndexOf(displayMode_) * tab, 0, tab, tab}, colours::kNavy, scale(kFrameWidth));
}

bool CmBasicPreview::HasSettingButtons() const {
    // Relies on the order of DisplayMode: Sheet, SecondSheet and Device come first, and the modes
    // after them have no setting buttons.
    return displayMode_ <= DisplayMode::Device;
}

std::vector<UINT> CmBasicPreview::GetStatusIcons() const {
    if (!HasSettingButtons()) return {};
    // The order decides the place: DrawButtonRow puts the layout icon on the left.
    return {GetLayoutIcon(), GetPaperSelectionIcon()};
}

UINT CmBasicPreview::GetLayoutIcon() const {
    return LayoutIconOf(Settings());
}

UINT CmBasicPreview::GetPaperSelectionIcon() const {
    return PaperSelectionIconOf(Settings().paperSource.selection);
}

bool CmBasicPreview::IsPrintStyleButtonEnabled() const {
    // A setting that is visible but not enabled still passes here. GetSettingButtonState then
    // shows the button as disabled instead of hiding it.
    return HasSettingButtons() && states_.IsVisible(SdkId::TwoSided) &&
           (Settings().job.pageLayout != PageLayout::Booklet || StepsThroughBooklet());
}

ButtonState CmBasicPreview::GetPrintStyleButtonState() const {
    if (!IsPrintStyleButtonEnabled()) return ButtonState::Hidden;
    return GetSettingButtonState(SdkId::TwoSided, HotSpotFlag::PrintStyleButton);
}

ButtonState CmBasicPreview::GetColorButtonState() const {
    if (!HasSettingButtons() || !states_.IsVisible(SdkId::ColorMode)) return ButtonState::Hidden;
    return GetSettingButtonState(SdkId::ColorMode, HotSpotFlag::ColorButton);
}

// Expects a visible button. The state of the mouse counts only if the setting can be changed, and
// only for the button whose flag is on the current hot spot.
ButtonState CmBasicPreview::GetSettingButtonState(SdkId setting, HotSpotFlag button) const {
    if (!editable_ || !states_.IsEnabled(setting)) return ButtonState::Disabled;
    const PreviewHotSpot* spot = CurrentHotSpot();
    if (!spot || !spot->flags.Has(button)) return ButtonState::Normal;
    return pressed_ ? ButtonState::Pressed : ButtonState::Hot;
}

void CmBasicPreview::DrawButtonRow(HDC dc) const {
    const std::vector<UINT> icons = GetStatusIcons();
    for (size_t i = 0; i < std::min(icons.size(), kMostStatusIcons); ++i) {
        // At 96 dots per inch the icons start at 11 and 54.
        const POINT at = {scale_(11 + 43 * static_cast<int>(i)), metrics_.pageAreaHeight - scale_(3)};
        DrawIconSized(dc, at, icons[i], metrics_.statusIconSize);
    }

    // The button constants are unscaled. The layers get the scaled rectangle together with the
    // original size.
    const auto drawButton = [&](const PixelRect& button, ButtonState state, UINT image) {
        DrawButtonLayers(Context(), dc, scale_(button), {button.width, button.height}, {ButtonFaceOf(state), image});
    };
    const ButtonState printStyle = GetPrintStyleButtonState();
    drawButton(kPrintStyleButton, printStyle, PrintStyleImageOf(Settings(), StepsThroughBooklet(), printStyle));
    const ButtonState colour = GetColorButtonState();
    drawButton(kColorButton, colour, ColorImageOf(Settings().job.colourMode, colour));
}

void CmBasicPreview::DrawPreviewButton(HDC dc) const {
    ButtonState state = ButtonState::Normal;
    if (const PreviewHotSpot* spot = CurrentHotSpot(); spot && spot->flags.Has(HotSpotFlag::PushButton)) {
        // The order matters: a press outranks the highlight, and the highlight needs the capture,
        // which shows that the mouse is still being followed.
        if (captured_) state = ButtonState::Hot;
        if (pressed_) state = ButtonState::Pressed;
    }
    LOGFONTW logFont = CmDrawTools::GetWindowLogFont(Parent());
    logFont.lfWeight = FW_EXTRABOLD;
    const UniqueFont font(CreateFontIndirectW(&logFont));
    // Declared after the font, so that the old font is selected again before this one is deleted.
    const ScopedSelect selection(dc, font.Get());
    DrawButtonFace(Context(), dc, PreviewButtonRect(drawingFlags_, metrics_, scale_),
                   Context().LoadResourceString(IDS_PREVIEW_AUTO_SOURCE),
                   PaperSourceOf(viewMode_, Settings()) == BinId::Auto, state);
}

void CmBasicPreview::DrawCaption(HDC dc) const {
    const std::wstring text = BuildCaptionText();
    const LOGFONTW logFont = CmDrawTools::GetWindowLogFont(Parent());
    const UniqueFont font(CreateFontIndirectW(&logFont));
    // Restores the old font and colours before the font above is deleted, because locals are
    // destroyed in reverse order.
    const ScopedDcState state(dc);
    SelectObject(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const int top = metrics_.CaptionTop(drawingFlags_);
    RECT line = {scale_(4), top, metrics_.controlWidth - scale_(2), top + metrics_.captionHeight};
    // DT_VCENTER works only with DT_SINGLELINE. DT_NOPREFIX shows an ampersand in the caption as
    // it is.
    DrawTextW(dc, text.c_str(), -1, &line, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CmBasicPreview::FrameHotSpot(HDC dc) const {
    const PreviewHotSpot* spot = CurrentHotSpot();
    if (!spot || !spot->flags.Has(HotSpotFlag::Framed)) return;
    // The frames in the table do not include the inset of the paper area, so it is added here.
    // RepaintHotSpot extends its area by the same inset.
    DrawThickFrame(dc, PixelRect::FromCorners(spot->frame).MovedBy(kPaperAreaInset, kPaperAreaInset), colours::kBlue,
                   scale_(kFrameWidth));
}

}  // namespace vms
