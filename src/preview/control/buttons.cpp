#include "preview/control/buttons.h"

#include <array>

#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/preview/ids.h"
#include "resources/source_plans/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using namespace colours;

// Plain, punched, Z-folded, and both.
using FinishingIcons = std::array<UINT, 4>;
constexpr FinishingIcons kUnsortedIcons = {IDI_FINISH_OFF, IDI_FINISH_PUNCH, IDI_FINISH_Z_FOLD,
                                           IDI_FINISH_Z_FOLD_PUNCH};
constexpr FinishingIcons kSortIcons = {IDI_FINISH_SORT, IDI_FINISH_SORT_PUNCH, IDI_FINISH_SORT_Z_FOLD,
                                       IDI_FINISH_SORT_Z_FOLD_PUNCH};
constexpr FinishingIcons kStapleIcons = {IDI_FINISH_STAPLE, IDI_FINISH_STAPLE_PUNCH, IDI_FINISH_STAPLE_Z_FOLD,
                                         IDI_FINISH_STAPLE_Z_FOLD_PUNCH};
constexpr FinishingIcons kGroupIcons = {IDI_FINISH_OFF, IDI_FINISH_GROUP_PUNCH, IDI_FINISH_GROUP_Z_FOLD,
                                        IDI_FINISH_GROUP_Z_FOLD_PUNCH};

struct ButtonImages {
    UINT normal;
    UINT hot;
    UINT pressed;
    UINT disabled;

    constexpr UINT For(ButtonState state) const {
        switch (state) {
            case ButtonState::Normal: return normal;
            case ButtonState::Hot: return hot;
            case ButtonState::Pressed: return pressed;
            case ButtonState::Disabled: return disabled;
            default: return 0;
        }
    }
};

#define BUTTON_IMAGES(id)                       \
    ButtonImages {                              \
        id, id##_HOT, id##_PRESSED, id##_GREYED \
    }
constexpr auto kFace = BUTTON_IMAGES(IDB_BUTTON_FACE);
constexpr auto kOneSided = BUTTON_IMAGES(IDB_BUTTON_ONE_SIDED);
constexpr auto kTwoSided = BUTTON_IMAGES(IDB_BUTTON_TWO_SIDED);
constexpr auto kOneSidedOfThree = BUTTON_IMAGES(IDB_BUTTON_ONE_SIDED_OF_3);
constexpr auto kTwoSidedOfThree = BUTTON_IMAGES(IDB_BUTTON_TWO_SIDED_OF_3);
constexpr auto kBooklet = BUTTON_IMAGES(IDB_BUTTON_BOOKLET);
constexpr auto kMono = BUTTON_IMAGES(IDB_BUTTON_MONO);
constexpr auto kColour = BUTTON_IMAGES(IDB_BUTTON_COLOR);
constexpr auto kAutoColour = BUTTON_IMAGES(IDB_BUTTON_AUTO_COLOR);
#undef BUTTON_IMAGES

// The size of the paper-source button's faces.
constexpr PixelRect kPreviewButton = {0, 0, 80, 24};

struct PreviewButtonLook {
    UINT face;
    int textOffset;
    COLORREF text;
};

PreviewButtonLook LookOf(bool chosen, ButtonState state) {
    using Look = PreviewButtonLook;
    constexpr COLORREF kHotText = RGB(64, 64, 64);
    switch (state) {
        case ButtonState::Hot:
            return chosen ? Look{IDB_AUTO_SOURCE_ON_HOT, 1, kHotText} : Look{IDB_AUTO_SOURCE_OFF_HOT, 0, kHotText};
        case ButtonState::Pressed:
            return chosen ? Look{IDB_AUTO_SOURCE_ON_PRESSED, 2, kDarkGrey}
                          : Look{IDB_AUTO_SOURCE_OFF_PRESSED, 2, kMidGrey};
        default:
            return chosen ? Look{IDB_AUTO_SOURCE_ON, 1, colours::kBlack}
                          : Look{IDB_AUTO_SOURCE_OFF, 0, colours::kBlack};
    }
}

enum class LabelGround { Transparent, White };

void DrawLabel(HDC dc, const PixelRect& button, int offset, const std::wstring& label, COLORREF colour,
               LabelGround ground = LabelGround::Transparent) {
    const ScopedDcState state(dc);
    SetBkMode(dc, ground == LabelGround::White ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, kWhite);
    SetTextColor(dc, colour);
    RECT area = button.MovedBy(offset, offset).Corners();
    DrawTextW(dc, label.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

}  // namespace

UINT LayoutIconOf(const FullDevmode& settings) {
    if (settings.job.pageLayout == PageLayout::Booklet) {
        const bool leftTop = settings.layout.bookletBinding == BookletBinding::LeftTop;
        if (settings.pub.dmOrientation == DMORIENT_LANDSCAPE) return leftTop ? IDI_BOOKLET_TOP : IDI_BOOKLET_BOTTOM;
        return leftTop ? IDI_BOOKLET_LEFT : IDI_BOOKLET_RIGHT;
    }
    const Flags<FinisherFlag> flags = settings.finisher.flags;
    const bool rotate = flags.Has(FinisherFlag::Rotate);
    const size_t form = (flags.Has(FinisherFlag::Punch) ? 1 : 0) + (flags.Has(FinisherFlag::ZFold) ? 2 : 0);
    if (flags.Has(FinisherFlag::Group)) return rotate ? IDI_FINISH_ROTATE : kGroupIcons[form];
    if (flags.Has(FinisherFlag::Sort)) return rotate ? IDI_FINISH_SORT_ROTATE : kSortIcons[form];
    if (flags.Has(FinisherFlag::Staple)) return kStapleIcons[form];
    return rotate ? IDI_FINISH_ROTATE : kUnsortedIcons[form];
}

UINT PaperSelectionIconOf(PaperSelection selection) {
    switch (selection) {
        case PaperSelection::FirstLast: return IDI_PLAN_FIRST_LAST;
        case PaperSelection::FirstSecondLast: return IDI_PLAN_FIRST_SECOND_LAST;
        case PaperSelection::Transparency: return IDI_PLAN_TRANSPARENCY;
        case PaperSelection::AddCover: return IDI_PLAN_ADD_COVER;
        default: return IDI_PLAN_ALL_PAGES;
    }
}

UINT ButtonFaceOf(ButtonState state) {
    return kFace.For(state);
}

UINT PrintStyleImageOf(const FullDevmode& settings, bool throughBooklet, ButtonState state) {
    if (settings.job.pageLayout == PageLayout::Booklet) return (throughBooklet ? kBooklet : kOneSided).For(state);
    if (settings.job.printFlags.Has(PrintFlag::TwoSided))
        return (throughBooklet ? kTwoSidedOfThree : kTwoSided).For(state);
    return (throughBooklet ? kOneSidedOfThree : kOneSided).For(state);
}

UINT ColorImageOf(ColourMode mode, ButtonState state) {
    switch (mode) {
        case ColourMode::Mono: return kMono.For(state);
        case ColourMode::Colour: return kColour.For(state);
        case ColourMode::Auto: return kAutoColour.For(state);
        default: return 0;
    }
}

void DrawButtonLayers(DriverContext& context, HDC dc, const PixelRect& button, SIZE drawn,
                      std::initializer_list<UINT> layers) {
    if (button.width == drawn.cx && button.height == drawn.cy) {
        for (const UINT layer : layers) {
            if (layer != 0) DrawMonoBitmap(context, dc, button.x, button.y, layer);
        }
        return;
    }
    // Stretching each layer would blend the key colour into the edges of the one below.
    const OffscreenBitmap composed(dc, drawn);
    if (!composed) return;
    CmDrawTools::Fill(composed.Dc(), {0, 0, drawn.cx, drawn.cy}, kTransparentColor);
    for (const UINT layer : layers) {
        if (layer != 0) DrawMonoBitmap(context, composed.Dc(), 0, 0, layer);
    }
    TransparentBlt(dc, button.x, button.y, button.width, button.height, composed.Dc(), 0, 0, drawn.cx, drawn.cy,
                   kTransparentColor);
}

PixelRect PreviewButtonRect(Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics, DisplayScale scale) {
    const PixelRect inButtonRow = scale(kPreviewButton.MovedBy(93, 183));
    if (parts.Has(DrawingFlag::ButtonRow)) return inButtonRow;
    return {metrics.paperAreaWidth - inButtonRow.width - scale(6),
            metrics.paperAreaHeight - inButtonRow.height - scale(4), inButtonRow.width, inButtonRow.height};
}

void DrawButtonFace(DriverContext& context, HDC dc, const PixelRect& button, const std::wstring& label, bool chosen,
                    ButtonState state) {
    const PreviewButtonLook look = LookOf(chosen, state);
    const ScopedClip clip(dc, button.Corners());
    DrawButtonLayers(context, dc, button, {kPreviewButton.width, kPreviewButton.height}, {look.face});
    // The label of an automatic source has a white shadow; the other label stands on white.
    if (chosen) DrawLabel(dc, button, look.textOffset + 1, label, kWhite);
    DrawLabel(dc, button, look.textOffset, label, look.text, chosen ? LabelGround::Transparent : LabelGround::White);
}

void DrawTextBox(HDC dc, const PixelRect& box, const std::wstring& text, TextBoxStyle style) {
    const auto fill = [&](int fromStart, int fromEnd, COLORREF colour) {
        const RECT corners = {box.x + fromStart, box.y + fromStart, box.Right() - fromEnd, box.Bottom() - fromEnd};
        CmDrawTools::Fill(dc, PixelRect::FromCorners(corners), colour);
    };
    const int raised = style == TextBoxStyle::Raised ? 1 : 0;
    fill(0, 0, kSilver);
    fill(1, 0, colours::kBlack);
    fill(2 - raised, raised, kWhite);
    fill(2, 1, kMidGrey);
    fill(3 - raised, raised + 1, kSilver);

    const bool marked = style == TextBoxStyle::Marked;
    if (marked) {
        CmDrawTools::FillPatternRect(dc, {box.x + 3, box.y + 3, box.width - 4, box.height - 4}, kScreenGrey, kWhite);
    }
    const int offset = style == TextBoxStyle::Pressed ? 2 : 0;
    DrawLabel(dc, box, offset + 1, text, marked ? kMidGrey : kWhite);
    DrawLabel(dc, box, offset, text, marked ? kBlue : colours::kBlack);
}

}  // namespace vms
