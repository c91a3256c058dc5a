#include "dialogs/color_adjustment/adjustment_page.h"

#include <windowsx.h>

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "core/spooler/spooler.h"
#include "preview/drawing/draw_tools.h"
#include "preview/sheet/describe_paper.h"
#include "resources/color/ids.h"
#include "resources/color_adjustment/ids.h"
#include "resources/common/ids.h"
#include "sheets/framework/sheet_utilities.h"
#include "vocabulary/filter_code.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

struct DirectionButton {
    int horizontal;
    int vertical;
    int id;
    int label;
    UINT icon;
    UINT greyedIcon;
};

constexpr DirectionButton kDirectionButtons[] = {
    {-1, +1, IDC_ADJUST_UP_LEFT, IDC_ADJUST_UP_LEFT_LABEL, IDI_ADJUST_UP_LEFT, IDI_ADJUST_UP_LEFT_GREYED},
    {0, +1, IDC_ADJUST_UP, IDC_ADJUST_UP_LABEL, IDI_ADJUST_UP, IDI_ADJUST_UP_GREYED},
    {+1, +1, IDC_ADJUST_UP_RIGHT, IDC_ADJUST_UP_RIGHT_LABEL, IDI_ADJUST_UP_RIGHT, IDI_ADJUST_UP_RIGHT_GREYED},
    {-1, 0, IDC_ADJUST_LEFT, IDC_ADJUST_LEFT_LABEL, IDI_ADJUST_LEFT, IDI_ADJUST_LEFT_GREYED},
    {+1, 0, IDC_ADJUST_RIGHT, IDC_ADJUST_RIGHT_LABEL, IDI_ADJUST_RIGHT, IDI_ADJUST_RIGHT_GREYED},
    {-1, -1, IDC_ADJUST_DOWN_LEFT, IDC_ADJUST_DOWN_LEFT_LABEL, IDI_ADJUST_DOWN_LEFT, IDI_ADJUST_DOWN_LEFT_GREYED},
    {0, -1, IDC_ADJUST_DOWN, IDC_ADJUST_DOWN_LABEL, IDI_ADJUST_DOWN, IDI_ADJUST_DOWN_GREYED},
    {+1, -1, IDC_ADJUST_DOWN_RIGHT, IDC_ADJUST_DOWN_RIGHT_LABEL, IDI_ADJUST_DOWN_RIGHT, IDI_ADJUST_DOWN_RIGHT_GREYED},
};

struct SliderEnd {
    int label;
    int picture;
    UINT icon;
    UINT greyedIcon;
};

struct Slider {
    int AdjustmentValues::* value;
    int id;
    int title;
    int number;
    SliderEnd ends[2];
};

constexpr Slider kSliders[] = {
    {&AdjustmentValues::brightness,
     IDC_ADJUST_BRIGHTNESS,
     IDC_ADJUST_BRIGHTNESS_LABEL,
     IDC_ADJUST_BRIGHTNESS_VALUE,
     {{IDC_ADJUST_DARKER_LABEL, IDC_ADJUST_DARKER_ICON, IDI_ADJUST_DARKER, IDI_ADJUST_DARKER_GREYED},
      {IDC_ADJUST_LIGHTER_LABEL, IDC_ADJUST_LIGHTER_ICON, IDI_ADJUST_LIGHTER, IDI_ADJUST_LIGHTER_GREYED}}},
    {&AdjustmentValues::contrast,
     IDC_ADJUST_CONTRAST,
     IDC_ADJUST_CONTRAST_LABEL,
     IDC_ADJUST_CONTRAST_VALUE,
     {{IDC_ADJUST_SOFTER_LABEL, IDC_ADJUST_SOFTER_ICON, IDI_ADJUST_SOFTER, IDI_ADJUST_SOFTER_GREYED},
      {IDC_ADJUST_HARDER_LABEL, IDC_ADJUST_HARDER_ICON, IDI_ADJUST_HARDER, IDI_ADJUST_HARDER_GREYED}}},
};

constexpr int kPointTexts[] = {IDC_ADJUST_POINT_LABEL, IDC_ADJUST_HORIZONTAL_LABEL, IDC_ADJUST_HORIZONTAL_VALUE,
                               IDC_ADJUST_VERTICAL_LABEL, IDC_ADJUST_VERTICAL_VALUE};

constexpr ComboTableRow kSampleChoices[] = {{ToRaw(SampleChoice::Document), IDS_SAMPLE_DOCUMENT},
                                            {ToRaw(SampleChoice::Landscape), IDS_SAMPLE_LANDSCAPE},
                                            {ToRaw(SampleChoice::Portrait), IDS_SAMPLE_PORTRAIT},
                                            {ToRaw(SampleChoice::StillLife), IDS_SAMPLE_STILL_LIFE}};

// In pixels, as the map and the pictures are.
constexpr int kButtonSize = 26;
constexpr int kLabelGapBeside = 10;
constexpr int kLabelGapAbove = 4;
constexpr PixelRect kSampleFrame{0, 0, 96, 124};
constexpr POINT kSampleCorner{2, 2};

/// From the map's corner to that of a button before (-1), in the middle of (0) or behind (1) it.
int ButtonOffset(int side) {
    if (side == 0) return (kMapSize - kButtonSize) / 2;
    return side < 0 ? -kButtonSize - 2 : kMapSize + 1;
}

/// From a button's corner to that of its label.
int LabelOffset(int side, int labelSize, int gap) {
    if (side == 0) return (kButtonSize / 2) - (labelSize / 2);
    return side < 0 ? -labelSize - gap : kButtonSize + gap;
}

PixelRect PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowRect(nullptr, GetParent(control), &place);
    return PixelRect::FromCorners(place);
}

/// A white mount with a shadow to its right and below.
void DrawSampleFrame(HDC dc) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    CmDrawTools::Fill(dc, kSampleFrame.MovedBy(1, 1), shadow);
    CmDrawTools::Fill(dc, kSampleFrame, GetSysColor(COLOR_3DDKSHADOW));
    CmDrawTools::Fill(dc, {0, 0, kSampleFrame.width - 1, kSampleFrame.height - 1}, shadow);
    CmDrawTools::Fill(dc, kSampleFrame.InsetBy(1), RGB(255, 255, 255));
}

void Repaint(HWND control) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

ColorAdjustmentProc::ColorAdjustmentProc(const DialogInit& init)
    : CmProc(init),
      painter_(Context()),
      map_(Control(IDC_ADJUST_MAP), Context(), painter_),
      kept_(ReadAdjustment(Settings().colour)) {}

bool ColorAdjustmentProc::IsColorMode() const {
    return IsShownInColour(Settings().job.colourMode);
}

bool ColorAdjustmentProc::MayMoveSliders() const {
    return IsAdjustable(Settings().colour) && User().GetPermission() == Permission::SelectAndEdit;
}

// ---- The page's life

bool ColorAdjustmentProc::OnInitDialog() {
    CmProc::OnInitDialog();
    if (Has(Feature::ColorAdjustmentTitle)) {
        SetHelpKeyword(IDS_HELP_RGB_COLOR_ADJUSTMENT);
    } else if (const DeviceDescription* device = Context().GetDeviceDescription(); device && device->IsColor()) {
        SetHelpKeyword(IDS_HELP_COLOR_PRINTER_ADJUSTMENT);
    }

    for (const Slider& slider : kSliders) {
        SendMessageW(Control(slider.id), TBM_SETRANGE, TRUE, MAKELPARAM(-kMaxAdjustment, kMaxAdjustment));
        SendMessageW(Control(slider.id), TBM_SETPAGESIZE, 0, 1);
        SetAccessibleName(slider.id, slider.title);
        SetSliderValueMap(slider.id, -kMaxAdjustment, kMaxAdjustment);
    }
    LayoutDirectionButtons();
    if (const std::uint32_t last = User().GetDialogState().colorSample; last != 0) sample_ = SampleChoice{last};
    TakePageValues();
    return true;
}

void ColorAdjustmentProc::TakePageValues() {
    working_ = IsAdjustable(Settings().colour) ? kept_ : AdjustmentValues{};
    if (!IsColorMode()) working_.horizontal = working_.vertical = 0;
    Refresh();
}

bool ColorAdjustmentProc::OnSetActive() {
    TakePageValues();
    return true;
}

bool ColorAdjustmentProc::OnKillActive() {
    map_.ReleaseMouse();
    if (IsAdjustable(Settings().colour)) kept_ = working_;
    return false;
}

bool ColorAdjustmentProc::OnApply() {
    WriteAdjustment(Settings().colour, kept_);
    User().GetDialogState().colorSample = ToRaw(sample_);
    return CmProc::OnApply();
}

bool ColorAdjustmentProc::OnActivate(bool active) {
    if (!active) map_.ReleaseMouse();
    return false;
}

// A caller may speak for this page as a whole, whatever else it takes away.
void ColorAdjustmentProc::ApplyDisabledControls() {
    const ControlFilterList* filter = Context().GetDisableFilter();
    if (!filter || !filter->Contains(ToRaw(FilterCode::ColorAdjustmentPage))) return CmProc::ApplyDisabledControls();
    const std::vector<int>& ids = User().GetDisabledControls().ids;
    if (filter->mode != FilterMode::Allowed && !ids.empty()) EnableDlgItem(Dialog(), ids.front(), false);
}

// ---- What the user does

bool ColorAdjustmentProc::OnCommand(const Command& command) {
    const auto* button = std::ranges::find(kDirectionButtons, command.id, &DirectionButton::id);
    if (button != std::end(kDirectionButtons) && !map_.IsDragging()) {
        working_ = StepPoint(working_, button->horizontal, button->vertical);
        ShowValues();
    } else if (command.id == IDC_DEFAULTS) {
        RestoreDefaults();
    } else if (command.id == IDC_ADJUST_REDRAW) {
        Refresh();
    } else if (command.id == IDC_ADJUST_SAMPLE && command.code == CBN_SELCHANGE) {
        const ComboTableRow* row = GetSelectedComboRow(command.control);
        sample_ = row ? static_cast<SampleChoice>(row->value) : SampleChoice::Document;
        Repaint(Control(IDC_ADJUST_BEFORE_PICTURE));
        ShowValues();
    }
    return CmProc::OnCommand(command);
}

bool ColorAdjustmentProc::OnHScroll(const Scroll& scroll) {
    const auto* slider = std::ranges::find(kSliders, scroll.id, &Slider::id);
    if (slider == std::end(kSliders)) return false;
    working_.*slider->value = static_cast<int>(SendMessageW(scroll.control, TBM_GETPOS, 0, 0));
    ShowValues();
    ApplyDisabledControls();
    return true;
}

bool ColorAdjustmentProc::OnPrivateNotify(const PrivateNotifyRecord& record) {
    if (record.code != PrivateNotifyCode::ColorMap) return CmProc::OnPrivateNotify(record);
    const auto& notice = static_cast<const ColorMapNotice&>(record);
    if (notice.final) {
        working_ = notice.values;
        ShowValues();
    } else {
        ShowLiveValues(notice.values);
    }
    return notice.final;
}

void ColorAdjustmentProc::RestoreDefaults() {
    const FullDevmode* devmode = Context().GetDevmode(DevmodeKind::DriverDefault);
    working_ = devmode ? ReadAdjustment(devmode->colour) : AdjustmentValues{};
    if (!IsColorMode()) working_.horizontal = working_.vertical = 0;
    sample_ = SampleChoice::Document;
    Refresh();
}

// ---- Showing

// The map and its buttons have sizes in pixels. On a screen of more dots per inch the place that the template gives the
// map is larger, and they keep to its middle.
void ColorAdjustmentProc::LayoutDirectionButtons() {
    const PixelRect place = PlaceOf(Control(IDC_ADJUST_MAP));
    const PixelRect map =
        place.MovedBy(std::max(0, (place.width - kMapSize) / 2), std::max(0, (place.height - kMapSize) / 2));
    MoveWindow(Control(IDC_ADJUST_MAP), map.x, map.y, kMapSize, kMapSize, FALSE);
    for (const DirectionButton& button : kDirectionButtons) {
        const int x = map.x + ButtonOffset(button.horizontal);
        const int y = map.y + ButtonOffset(-button.vertical);
        MoveWindow(Control(button.id), x, y, kButtonSize, kButtonSize, FALSE);

        const PixelRect label = PlaceOf(Control(button.label));
        const int above = button.horizontal == 0 ? -button.vertical : 0;
        MoveWindow(Control(button.label), x + LabelOffset(button.horizontal, label.width, kLabelGapBeside),
                   y + LabelOffset(above, label.height, kLabelGapAbove), label.width, label.height, FALSE);
    }
}

void ColorAdjustmentProc::Refresh() {
    FillComboFromTable(Context(), Control(IDC_ADJUST_SAMPLE), ToRaw(sample_), kSampleChoices);
    UpdateSliders();
    for (const int id : kPointTexts) EnableDlgItem(Dialog(), id, MayMovePoint());
    EnableDlgItem(Dialog(), IDC_ADJUST_REDRAW, IsAdjustable(Settings().colour));
    EnableDlgItem(Dialog(), IDC_DEFAULTS, MayMoveSliders());
    Repaint(Control(IDC_ADJUST_BEFORE_PICTURE));
    ShowValues();
}

void ColorAdjustmentProc::ShowValues() {
    map_.Show({.values = working_,
               .thumbBitmap = GetSampleBitmaps(sample_, Settings().colour, IsColorMode()).thumb,
               .grey = !IsColorMode(),
               .usable = MayMovePoint()});
    UpdateDirectionButtons();
    for (const Slider& slider : kSliders) {
        SetDlgItemInt(Dialog(), slider.number, static_cast<UINT>(working_.*slider.value), TRUE);
    }
    ShowLiveValues(working_);
}

void ColorAdjustmentProc::ShowLiveValues(const AdjustmentValues& values) {
    shown_ = values;
    SetDlgItemInt(Dialog(), IDC_ADJUST_HORIZONTAL_VALUE, static_cast<UINT>(values.horizontal), TRUE);
    SetDlgItemInt(Dialog(), IDC_ADJUST_VERTICAL_VALUE, static_cast<UINT>(values.vertical), TRUE);
    Repaint(Control(IDC_ADJUST_AFTER_PICTURE));
}

// Windows XP and Server 2003 get the greyed icons of buttons in their 16 standard colours.
HICON ColorAdjustmentProc::LoadGreyedIcon(UINT id) {
    OSVERSIONINFOW system{.dwOSVersionInfoSize = sizeof system};
    if (!SpoolGetVersionEx(Context().GetPrinterHandle(), system) || system.dwMajorVersion != 5 ||
        !IsOneOf(system.dwMinorVersion, {1, 2})) {
        return Context().Resources().LoadResourceIcon(id);
    }
    return static_cast<HICON>(LoadImageW(Context().Resources().Choose(id, RT_ICON), MAKEINTRESOURCEW(id), IMAGE_ICON, 0,
                                         0, LR_VGACOLOR | LR_SHARED));
}

void ColorAdjustmentProc::UpdateDirectionButtons() {
    HWND focus = GetFocus();
    for (const DirectionButton& button : kDirectionButtons) {
        const bool moves = MayMovePoint() && StepPoint(working_, button.horizontal, button.vertical) != working_;
        HICON icon = moves ? Context().Resources().LoadResourceIcon(button.icon) : LoadGreyedIcon(button.greyedIcon);
        SendMessageW(Control(button.id), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
        for (const int id : {button.id, button.label}) EnableDlgItem(Dialog(), id, moves);
    }
    if (focus && IsChild(Dialog(), focus)) MoveFocusFromDisabledControl(focus, Dialog());
}

void ColorAdjustmentProc::UpdateSliders() {
    const bool enabled = MayMoveSliders();
    for (const Slider& slider : kSliders) {
        SendMessageW(Control(slider.id), TBM_SETPOS, TRUE, working_.*slider.value);
        for (const int id : {slider.id, slider.title, slider.number}) EnableDlgItem(Dialog(), id, enabled);
        for (const SliderEnd& end : slider.ends) {
            EnableDlgItem(Dialog(), end.label, enabled);
            SetStaticIcon(Dialog(), end.picture,
                          Context().Resources().LoadResourceIcon(enabled ? end.icon : end.greyedIcon));
            RedrawDlgItem(Dialog(), end.picture);
        }
    }
}

bool ColorAdjustmentProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    switch (item.CtlID) {
        case IDC_ADJUST_MAP: map_.Paint(item.hDC); return true;
        case IDC_ADJUST_BEFORE_PICTURE: DrawSample(item, {}); return true;
        case IDC_ADJUST_AFTER_PICTURE: DrawSample(item, shown_); return true;
        default: return false;
    }
}

// In the middle of its control, which grows with the screen's dots per inch while the picture does not.
void ColorAdjustmentProc::DrawSample(const DRAWITEMSTRUCT& item, const AdjustmentValues& values) const {
    HDC dc = item.hDC;
    const ScopedDcState origin(dc);
    const PixelRect area = PixelRect::FromCorners(item.rcItem);
    OffsetViewportOrgEx(dc, std::max(0, (area.width - kSampleFrame.width) / 2),
                        std::max(0, (area.height - kSampleFrame.height) / 2), nullptr);
    const UINT picture = GetSampleBitmaps(sample_, Settings().colour, IsColorMode()).picture;
    painter_.DrawSample(dc, kSampleCorner, picture, values, !IsColorMode());
    // The frame keeps off the picture, which would flicker during a drag.
    const ScopedDcState state(dc);
    const RECT inside = kSampleFrame.InsetBy(kSampleCorner.x).Corners();
    ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    DrawSampleFrame(dc);
}

// ---- Screens of 256 colours. The map and both pictures share one palette, which each realises as it is painted.

bool ColorAdjustmentProc::OnQueryNewPalette() {
    if (!painter_.Palette()) return false;
    for (const int id : {IDC_ADJUST_MAP, IDC_ADJUST_BEFORE_PICTURE, IDC_ADJUST_AFTER_PICTURE}) Repaint(Control(id));
    return true;
}

bool ColorAdjustmentProc::OnPaletteChanged(HWND changer) {
    if (changer != Dialog() && !IsChild(Dialog(), changer)) OnQueryNewPalette();
    return false;
}

}  // namespace vms
