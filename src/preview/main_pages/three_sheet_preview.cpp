/*
 * Extends PCBasicPreview with a device picture whose sheet view follows the paper source plan.
 * displayMode_ chooses between sheet and device, viewMode_ says what is drawn, and sheetView_ is
 * the menu command of the last paper source view. That command is also kept in the user's PDL
 * data, where a later dialog can pick it up. View changes pass through FollowViewMode, which
 * updates both copies, while CheckViewMode supplies the replacements when settings rule a mode
 * out. Clicks and menu commands either go to the page as setting changes or switch the sheet view.
 */
#include "preview/main_pages/three_sheet_preview.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "preview/finishing_icon.h"
#include "preview/main_pages/device_menu.h"
#include "preview/main_pages/sheet_view.h"
#include "preview/main_pages/tray_tip.h"
#include "preview/printer/sheet_rules.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "resources/device_preview/ids.h"
#include "resources/preview/ids.h"
#include "resources/source_plans/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Relies on the order of DialogKind: a kind placed between these two becomes a main page.
bool IsMainPage(DialogKind kind) {
    return kind >= DialogKind::PageSetup && kind <= DialogKind::DeviceSettings;
}

bool IsSettingCommand(UINT id) {
    using enum PreviewCommand;
    // The ranges rely on the order of PreviewCommand. StapleGroup is tested by itself.
    const auto command = static_cast<PreviewCommand>(id);
    return (command >= OneSided && command <= Booklet) || (command >= FinishingOff && command <= Shift) ||
           command == StapleGroup;
}

bool IsBooklet(const FullDevmode& settings) {
    return settings.job.pageLayout == PageLayout::Booklet;
}

}  // namespace

// Used both for the hot spot and for the click on it, so the layout shown as the next one is the
// one sent.
LayoutChoice OfferedPageLayout(const FullDevmode& settings) {
    if (!IsBooklet(settings)) return NextPageLayout(settings);
    const DeviceLayout inDevice = settings.job.deviceLayout;
    if (inDevice == DeviceLayout::None || inDevice == DeviceLayout::Fit) return LayoutChoice::TwoPages;
    // From a booklet with any other device layout the cycle goes on to four pages only with the
    // Millimetres flag and two pages per side; otherwise it returns to one page.
    const bool stepsOn =
        settings.model.paper.flags.Has(PaperFlag::Millimetres) && settings.layout.nupPages == NupPages::Two;
    return stepsOn ? LayoutChoice::FourPages : LayoutChoice::OnePage;
}

PCBasic3SheetsPreview::PCBasic3SheetsPreview(HWND window, DriverContext& context, FullDevmode& settings,
                                             DialogKind kind)
    : PCBasicPreview(window, context, settings, kind) {
    // Without the tabs the user cannot switch displays there. SimplePaperSource alone removes
    // them, but together with SimpleWithDevicePreview they stay.
    const bool sheetOnly =
        Has(Feature::UniversalDriver) || (Has(Feature::SimplePaperSource) && !Has(Feature::SimpleWithDevicePreview));
    drawingFlags_ = {DrawingFlag::ButtonRow, DrawingFlag::Caption};
    drawingFlags_.Set(DrawingFlag::Tabs, !sheetOnly);

    if (IsMainPage(kind)) {
        // A main page starts over from the other pages and overwrites the remembered view. Other
        // dialogs take over what was remembered.
        FollowViewMode(ViewMode::OtherPagesSource);
    } else if (const PCPdlData* data = PdlData()) {
        sheetView_ = data->rememberedSheetView;
    }
    // Has to come after sheetView_ is set and before the next call, which reads both. The
    // qualified name runs this class's version, as a virtual call from a constructor would too.
    displayMode_ = GetFirstDisplayMode();
    PCBasic3SheetsPreview::OnDisplayModeSelected();
}

DisplayMode PCBasic3SheetsPreview::GetFirstDisplayMode() const {
    // Page setup starts with the device only if the model feature and the international variant
    // come together. Of the other dialogs only the paper source page does, unless it is the
    // universal driver.
    const bool device =
        GetKind() == DialogKind::PageSetup
            ? Has(Feature::DevicePreviewFirst) && MatchesVariantString(Context(), Variant::International)
            : GetKind() == DialogKind::PaperSource && !Has(Feature::UniversalDriver);
    return device ? DisplayMode::Device : DisplayMode::Sheet;
}

// ---- The sheet view

PCPdlData* PCBasic3SheetsPreview::PdlData() const {
    const UserData* user = Context().GetUserData();
    return user ? user->GetPdlData() : nullptr;
}

void PCBasic3SheetsPreview::Remember(std::uint16_t view) const {
    // Without user data or PDL data the view is simply not remembered.
    if (PCPdlData* data = PdlData()) data->rememberedSheetView = view;
}

void PCBasic3SheetsPreview::FollowViewMode(ViewMode mode) {
    // A mode without a command, such as TextPagesSource, leaves sheetView_ as it was, and that
    // older view is what gets remembered.
    if (const std::uint16_t view = SheetViewOf(mode); view != kNoSheetView) sheetView_ = view;
    Remember(sheetView_);
}

void PCBasic3SheetsPreview::SetViewMode(ViewMode mode) {
    FollowViewMode(mode);
    // On the other displays the mode is only noted in sheetView_, and the picture keeps its own
    // view mode.
    if (displayMode_ == DisplayMode::Device) PCBasicPreview::SetViewMode(mode);
}

void PCBasic3SheetsPreview::SetSheetView(std::uint16_t view) {
    const std::optional<ViewMode> mode = ViewModeOfSheetView(view);
    // Ids that are no sheet view end here, which lets OnCommand pass on any command that changes
    // no setting. Choosing the current view again does nothing either.
    if (!mode || view == sheetView_) return;
    displayMode_ = DisplayMode::Device;
    viewMode_ = *mode;
    // Comes before OnPaperSourceClicked, which reads sheetView_ to find the list to focus.
    FollowViewMode(*mode);
    OnPaperSourceClicked();
    UpdateView();
}

std::optional<ViewMode> PCBasic3SheetsPreview::ValidateViewMode(ViewMode mode) {
    const ViewModeCheck check = CheckViewMode(mode, displayMode_, Settings(), Has(Feature::PageLayoutHotSpot));
    // Only the remembered copy changes here; sheetView_ is left to the caller.
    if (check.remembered != kNoSheetView) Remember(check.remembered);
    return check.replacement;
}

bool PCBasic3SheetsPreview::OnDisplayModeSelected() {
    const bool showsDevice = displayMode_ == DisplayMode::Device;
    // The sheet starts with its finishing, the device with the last sheet view. Other displays,
    // and a sheet view without a mode, get None.
    viewMode_ = displayMode_ == DisplayMode::Sheet ? ViewMode::Finishing : ViewMode::None;
    if (showsDevice) viewMode_ = ViewModeOfSheetView(sheetView_).value_or(ViewMode::None);

    if (const std::optional<ViewMode> replacement = PCBasic3SheetsPreview::ValidateViewMode(viewMode_)) {
        FollowViewMode(*replacement);
        // The replacement becomes the view mode only on the device display. Elsewhere
        // FollowViewMode has used it just for the sheet view.
        if (showsDevice) viewMode_ = *replacement;
    }
    return true;
}

BinId PCBasic3SheetsPreview::GetMarkedSource() const {
    // BinId::None marks no tray, both when paper is chosen by type and when the view mode has no
    // source.
    return SelectsPaperByType(Settings()) ? BinId::None : PaperSourceOf(viewMode_, Settings()).value_or(BinId::None);
}

// ---- Around the picture

UINT PCBasic3SheetsPreview::GetLayoutIcon() const {
    if (IsPerfectBound(Settings())) return GetBookIconId(Settings());
    // A booklet that the application makes itself gets no icon. The perfect binding is tested
    // earlier and keeps its book icon.
    if (IsBooklet(Settings()) && Settings().model.output.finishing.Has(FinishingFlag::BookletInApplication)) return 0;
    return GetFinishingIconId(Settings());
}

UINT PCBasic3SheetsPreview::GetPaperSelectionIcon() const {
    if (Has(Feature::SimplePaperSource)) return 0;
    const bool insertsSheets = Settings().paperSource.selection == PaperSelection::InsertSheet;
    return insertsSheets ? IDI_PLAN_INSERT_SHEET : PCBasicPreview::GetPaperSelectionIcon();
}

bool PCBasic3SheetsPreview::HasPreviewButton() const {
    return displayMode_ == DisplayMode::Device && !SelectsPaperByType(Settings());
}

PaperId PCBasic3SheetsPreview::ReadPaperSize() const {
    const PaperId paper = PCBasicPreview::ReadPaperSize();
    // Outside the Japanese variant Tabloid is read as Size11x17; other sizes pass unchanged.
    return paper == PaperId::Tabloid && !MatchesVariantString(Context(), Variant::Japan) ? PaperId::Size11x17 : paper;
}

void PCBasic3SheetsPreview::FillHotSpotTip(PreviewTipBuffer& tip, const PreviewHotSpot& spot) {
    tip.lines = BuildTrayTip(Context(), Settings(), BinId{spot.subKind});
}

// ---- Clicks

void PCBasic3SheetsPreview::AddPageHotSpot(HotSpots& spots) {
    if (Has(Feature::PageLayoutHotSpot)) {
        AddPageHotSpotFor(spots, OfferedPageLayout(Settings()));
    } else {
        PCBasicPreview::AddPageHotSpot(spots);
    }
}

bool PCBasic3SheetsPreview::CyclePageLayout() {
    return Has(Feature::PageLayoutHotSpot) ? SendPageLayout(OfferedPageLayout(Settings()))
                                           : PCBasicPreview::CyclePageLayout();
}

bool PCBasic3SheetsPreview::SendStripSelection(const PreviewHotSpot& spot) {
    if (!Has(Feature::PageLayoutHotSpot)) return PCBasicPreview::SendStripSelection(spot);
    const AreaKind area{spot.subKind};
    if (area == AreaKind::Page) return CyclePageLayout();
    // After a staple it is left to the page to update the view.
    return PCBasicPreview::SendStripSelection(spot) && area != AreaKind::StapleStrip;
}

void PCBasic3SheetsPreview::OnPaperSourceClicked() {
    // Only the paper source page has these lists. A plan without a list, or a control missing from
    // the dialog, leaves the focus where it is.
    if (GetKind() != DialogKind::PaperSource) return;
    if (const int id = GetSourceControl(Settings().paperSource.selection, sheetView_); id != 0) {
        if (const HWND list = GetDlgItem(Parent(), id)) SetFocus(list);
    }
}

// ---- The menu

bool PCBasic3SheetsPreview::OnCommand(UINT id) {
    const bool changesSetting = IsSettingCommand(id);
    if (changesSetting) {
        SendToPage(PreviewArea::MenuCommand, id);
    } else {
        SetSheetView(static_cast<std::uint16_t>(id));
    }
    // The base class sees every command, but its result is not used: the return value says only
    // whether the command changes a setting.
    PCBasicPreview::OnCommand(id);
    return changesSetting;
}

UniqueMenu PCBasic3SheetsPreview::LoadContextMenu() {
    if (displayMode_ == DisplayMode::Sheet && !CanPrintTwoSided()) return LoadPreparedMenu(IDM_PREVIEW_ONE_SIDED);
    if (displayMode_ != DisplayMode::Device) return PCBasicPreview::LoadContextMenu();

    const UserData* user = Context().GetUserData();
    UINT id = user && user->UsesStandardTexts() ? IDM_DEVICE : IDM_DEVICE_OTHER_WORDING;
    // Overrides the choice of wording above, so booklets and perfect-bound jobs get the same menu
    // with either set of texts.
    if (IsBooklet(Settings()) || IsPerfectBound(Settings())) id = IDM_DEVICE_BOUND;
    UniqueMenu menu = LoadPreparedMenu(id);
    // A menu with no commands left is replaced by an empty handle. The count is -1 if there is no
    // menu or sub-menu, so a failed load ends the same way. The move is spelled out because a
    // conditional expression does not move a local by itself.
    return GetMenuItemCount(GetSubMenu(menu.Get(), 0)) > 0 ? std::move(menu) : UniqueMenu();
}

void PCBasic3SheetsPreview::PrepareMenuById(HMENU menu, UINT id) {
    if (IsOneOf(id, {IDM_DEVICE, IDM_DEVICE_OTHER_WORDING, IDM_DEVICE_BOUND})) {
        // The order matters: separators can be judged only after commands have been deleted and
        // the extra items inserted.
        PrepareDeviceMenu(menu);
        InsertMenuItems(menu);
        RemoveIdleSeparators(menu);
        return;
    }

    PCBasicPreview::PrepareMenuById(menu, id);
    if (!(Has(Feature::PageLayoutHotSpot) && IsBooklet(Settings())) && !IsPerfectBound(Settings())) return;
    // Runs after the base class, so that its states for these commands do not win. The loop needs
    // the ids from IDCMD_ONE_SIDED_1_UP to IDCMD_TWO_SIDED_4_UP to be consecutive.
    for (UINT command = IDCMD_ONE_SIDED_1_UP; command <= IDCMD_TWO_SIDED_4_UP; ++command) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
        CheckMenuItem(menu, command, MF_BYCOMMAND | MF_UNCHECKED);
    }
}

void PCBasic3SheetsPreview::PrepareDeviceMenu(HMENU menu) {
    const PCPdlData* data = PdlData();
    // Refreshed each time the menu is prepared, because it decides the check mark. Without the
    // feature or the data it follows viewMode_, and a mode without a command leaves no view
    // checked.
    sheetView_ = data && Has(Feature::RememberSheetView) ? data->rememberedSheetView : SheetViewOf(viewMode_);

    const CmSvConflict* manager = GetItemManager();
    const auto stateOf = [&](ItemId item) -> DeviceMenuFacts::Switch {
        // Without an item manager both are false, so the rotate and shift commands are removed
        // from the menu.
        return {manager && manager->IsControlVisible(item), manager && manager->IsControlEnabled(item)};
    };
    PrepareSheetMenu(menu, Settings(), States(),
                     {.model = Context().GetModelNumber(),
                      .sheetView = sheetView_,
                      .hasHardDisk = Options() && Options()->options.Has(DeviceOption::HardDisk),
                      .rotate = stateOf(ItemId::Rotate),
                      .shift = stateOf(ItemId::Shift)});
}

}  // namespace vms
