// What a click or a menu command sends to the page.
#include "context/driver_context.h"
#include "context/private_notify.h"
#include "preview/control/basic_preview.h"
#include "preview/control/sheet_menu.h"
#include "resources/page_setup/ids.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {

void CmBasicPreview::SendToPage(PreviewArea area, std::uint32_t subKind, std::uint16_t value) {
    SendPrivateNotify(Parent(), Window(), {PrivateNotifyCode::PreviewAction, area, subKind, value});
}

void CmBasicPreview::PostCommand(int control) {
    // The command opens a dialog, which needs the mouse.
    CloseTip();
    ReleaseMouse();
    PostMessageW(Parent(), WM_COMMAND, control, reinterpret_cast<LPARAM>(Window()));
}

bool CmBasicPreview::Click(const PreviewHotSpot& spot) {
    const bool button = spot.flags.HasAny({HotSpotFlag::Button, HotSpotFlag::PushButton});
    bool acted = true;
    if (spot.flags.Has(HotSpotFlag::Tab)) {
        SelectDisplayMode(static_cast<DisplayMode>(spot.subKind));
    } else if (spot.flags.Has(HotSpotFlag::Area)) {
        acted = OnStripClick(spot);
    } else if (spot.flags.Has(HotSpotFlag::PrintStyleButton)) {
        SendToPage(PreviewArea::PrintSide, ToRaw(NextPrintStyle(Settings(), StepsThroughBooklet(), states_)));
    } else if (spot.flags.Has(HotSpotFlag::ColorButton)) {
        acted = ToggleColorMode();
    } else if (spot.flags.Has(HotSpotFlag::Command)) {
        PostCommand(spot.subKind);
    } else if (button && spot.flags.Has(HotSpotFlag::PaperSource)) {
        acted = ChoosePaperSource(spot);
    } else {
        acted = button && spot.flags.Has(HotSpotFlag::Inserter) && ToggleInserter(spot);
    }
    if (acted) UpdateView();
    return acted;
}

void CmBasicPreview::SelectDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    if (!OnDisplayModeSelected()) SetViewMode(ViewMode::None);
}

bool CmBasicPreview::OnStripClick(const PreviewHotSpot& spot) {
    const auto kind = static_cast<AreaKind>(spot.subKind);
    switch (viewMode_) {
        case ViewMode::PageLayout:
            if (kind == AreaKind::CenterFold) return ToggleCenterFold();
            return kind == AreaKind::Page && SendPageLayout(ClickedPageLayout(Settings(), StepsThroughBooklet()));
        case ViewMode::CenterFold: return kind == AreaKind::CenterFold && ToggleCenterFold();
        case ViewMode::Binding: SendToPage(PreviewArea::BindingLocation, spot.subKind); return true;
        case ViewMode::Staples: SendToPage(PreviewArea::StaplePosition, spot.subKind); return true;
        case ViewMode::Finishing: return SendStripSelection(spot);
        case ViewMode::Margins: {
            const int control = kind == AreaKind::Page ? IDC_EDIT_STAMP : IDC_PAGE_OPTIONS;
            if (kind > AreaKind::Page || !IsPageControlEnabled(control)) return false;
            PostCommand(control);
            return true;
        }
        default: return false;
    }
}

bool CmBasicPreview::SendStripSelection(const PreviewHotSpot& spot) {
    switch (static_cast<AreaKind>(spot.subKind)) {
        case AreaKind::Page: return SendPageLayout(ClickedPageLayout(Settings(), StepsThroughBooklet()));
        case AreaKind::BindingStrip: SendToPage(PreviewArea::BindingLocation, spot.code); return true;
        case AreaKind::StapleStrip: SendToPage(PreviewArea::StaplePosition, spot.code); return true;
        default: return false;
    }
}

bool CmBasicPreview::CyclePageLayout() {
    return SendPageLayout(NextPageLayout(Settings()));
}

bool CmBasicPreview::SendPageLayout(LayoutChoice choice) {
    if (!states_.IsChoiceSelectable(SdkId::PageLayout, choice)) return false;
    SendToPage(PreviewArea::PageLayout, ToRaw(choice));
    return true;
}

bool CmBasicPreview::ToggleCenterFold() {
    if (!states_.IsEnabled(SdkId::CenterFoldStaple)) return false;
    SendToPage(PreviewArea::CenterFold, !Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple));
    return true;
}

bool CmBasicPreview::ToggleColorMode() {
    const std::optional<ColourMode> next = NextColourMode(Settings().job.colourMode, states_);
    if (next) SendToPage(PreviewArea::ColorMode, ToRaw(*next));
    return next.has_value();
}

bool CmBasicPreview::ChoosePaperSource(const PreviewHotSpot& spot) {
    const std::optional<PreviewPageGroup> group = PageGroupOf(viewMode_);
    if (!group) return false;
    SendToPage(PreviewArea::PaperSource, ToRaw(*group), spot.subKind);
    OnPaperSourceClicked();
    return true;
}

bool CmBasicPreview::ToggleInserter(const PreviewHotSpot& spot) {
    if (spot.code != kInserterCode) return false;
    SendToPage(PreviewArea::Inserter, !Settings().paperSource.flags.Has(PaperSourceFlag::Inserter));
    return true;
}

bool CmBasicPreview::ShowContextMenu(POINT point) {
    const UniqueMenu menu = editable_ ? LoadContextMenu() : UniqueMenu();
    if (!menu) return false;
    CancelTracking();
    ClientToScreen(Window(), &point);
    TrackPopupMenu(GetSubMenu(menu.Get(), 0), TPM_RIGHTBUTTON, point.x, point.y, 0, Window(), nullptr);
    UpdateView();
    return true;
}

UniqueMenu CmBasicPreview::LoadContextMenu() {
    if (!GetItemManager() || displayMode_ != DisplayMode::Sheet) return {};
    return LoadPreparedMenu(ChooseSheetMenu(StepsThroughBooklet(), states_));
}

UniqueMenu CmBasicPreview::LoadPreparedMenu(UINT id) {
    UniqueMenu menu(Context().Resources().LoadResourceMenu(id));
    if (menu) PrepareMenuById(menu.Get(), id);
    return menu;
}

void CmBasicPreview::PrepareMenuById(HMENU menu, UINT id) {
    if (!IsOneOf(id, {IDM_PREVIEW_ONE_SIDED, IDM_PREVIEW_TWO_SIDED, IDM_PREVIEW_BOOKLET})) return;
    PrepareMenu(menu, Settings(), StepsThroughBooklet(), states_,
                [this](FilterCode code) { return IsControlAllowedA(Context(), ToRaw(code)); });
}

void CmBasicPreview::InsertMenuItems(HMENU menu) {
    if (displayMode_ != DisplayMode::Device || !drawingFlags_.Has(DrawingFlag::ButtonRow) || !GetItemManager()) return;
    AppendPopupMenu(GetSubMenu(menu, 0), LoadPreparedMenu(ChooseSheetMenu(StepsThroughBooklet(), states_)),
                    Context().LoadResourceString(IDS_PREVIEW_SHEET_MENU));
}

bool CmBasicPreview::OnCommand(UINT id) {
    const std::vector<MenuAction> actions = ActionsOfMenuCommand(id);
    for (const MenuAction& action : actions) SendToPage(action.area, action.subKind);
    if (!actions.empty()) UpdateView();
    return !actions.empty();
}

}  // namespace vms
