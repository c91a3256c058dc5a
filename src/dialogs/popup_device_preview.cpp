/*
 * Shows a device preview in a popup that grows to the width the preview asks for. Initialisation
 * creates the preview in the picture control, widens the window if the picture is too narrow, and
 * only then sets the view mode. From there on the handlers pass commands, palette messages and the
 * loss of activation on to the preview. They share the one pointer to it and test it first,
 * because it is null before initialisation and after destruction.
 */
#include "dialogs/popup_device_preview.h"

#include "context/user_data.h"
#include "preview/device/device_previews.h"
#include "preview/main_pages/sheet_view.h"
#include "preview/preview_factory.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "resources/device_preview/ids.h"

namespace vms {
namespace {

constexpr int kPictureMargin = 16;

/// In the coordinates in which the window is positioned.
PixelRect PlaceOf(HWND window, HWND parent) {
    // The two corners of the rectangle are mapped as two points. With a null parent the result
    // stays in screen coordinates, which is what MoveWindow expects for a top-level window.
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return PixelRect::FromCorners(place);
}

void Adjust(HWND window, HWND parent, int moveBy, int widenBy) {
    const PixelRect place = PlaceOf(window, parent);
    MoveWindow(window, place.x + moveBy, place.y, place.width + widenBy, place.height, TRUE);
}

}  // namespace

bool PopupDevPrevProc::OnInitDialog() {
    PDLSvProc::OnInitDialog();
    preview_ = CreateSheetPreview(Control(IDC_POPUP_PICTURE), Context(), Settings(), Kind());
    auto* popup = dynamic_cast<PCPopupDevPreview*>(preview_.get());
    if (!popup) return true;

    const int required = popup->GetRequiredWidth();
    // The margin is slack as well as padding. At a picture width of 300 a required 310 changes
    // nothing, as it is not above 316, while a required 400 widens the picture to 416.
    if (required > PlaceOf(Control(IDC_POPUP_PICTURE), Dialog()).width + kPictureMargin) {
        WidenPicture(required + kPictureMargin);
        // The preview was created while the picture still had its old width, so its metrics are
        // taken again after the widening.
        popup->ReinitLayoutMetrics();
    }

    const PCPdlData* data = User().GetPdlData();
    // Without data, or with a remembered value that maps to no view mode, the popup starts with
    // OtherPagesSource.
    popup->SetViewMode(
        ViewModeOfSheetView(data ? data->rememberedSheetView : kNoSheetView).value_or(ViewMode::OtherPagesSource));
    return true;
}

void PopupDevPrevProc::WidenPicture(int width) {
    const int more = width - PlaceOf(Control(IDC_POPUP_PICTURE), Dialog()).width;
    // The button's right edge stands at the picture's width from the left of the window's client area.
    const PixelRect button = PlaceOf(Control(IDOK), Dialog());
    // For a new width of 416, a button at 210 that is 80 wide moves by 126, and its right edge
    // lands on 416. The hint grows by the same distance, so the gap between it and the button
    // stays.
    const int buttonMoves = width - button.width - button.x;
    Adjust(Dialog(), nullptr, 0, more);
    Adjust(Control(IDOK), Dialog(), buttonMoves, 0);
    Adjust(Control(IDC_POPUP_PICTURE), Dialog(), 0, more);
    Adjust(Control(IDC_POPUP_HINT), Dialog(), 0, buttonMoves);
}

void PopupDevPrevProc::OnDestroy() {
    PDLSvProc::OnDestroy();
    preview_.reset();
}

bool PopupDevPrevProc::OnCommand(const Command& command) {
    // There is no Cancel button: a tray that was clicked stays chosen, however the window is closed.
    if (!PDLSvProc::OnCommand(command.id == IDCANCEL ? Command{IDOK, command.code, command.control} : command))
        return false;
    // A command that the base class turns down neither redraws the preview nor marks the popup as
    // confirmed.
    if (preview_) preview_->UpdateView();
    if (PCPdlData* data = User().GetPdlData()) data->popupConfirmed = true;
    return true;
}

bool PopupDevPrevProc::OnActivate(bool active) {
    if (!active && preview_) preview_->CancelTracking();
    return false;
}

bool PopupDevPrevProc::OnKillActive() {
    if (preview_) preview_->CancelTracking();
    return PDLSvProc::OnKillActive();
}

bool PopupDevPrevProc::OnQueryNewPalette() {
    return preview_ && preview_->OnQueryNewPalette();
}

bool PopupDevPrevProc::OnPaletteChanged(HWND changer) {
    if (preview_) preview_->OnPaletteChanged(changer);
    return false;
}

}  // namespace vms
