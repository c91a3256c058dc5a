/*
 * Builds the bitmaps and hot spots that show a printer on the main pages, on the device settings
 * page and in the pop-up window. Each preview looks up its tables once, in its constructor, and
 * composes the picture anew whenever bitmaps or hot spots are asked for, from the current options.
 * The table code places everything for 96 dots per inch, and CentreIn then moves the picture to
 * the middle of the room that metrics_ describes. Where trays can be clicked, their areas and the
 * bitmaps come from the same Compose, so the two match.
 */
#include "preview/device/device_previews.h"

#include <algorithm>

#include "context/driver_context.h"
#include "preview/main_pages/sheet_view.h"
#include "resources/common/ids.h"
#include "resources/device_preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

void Append(BitmapList& list, std::span<const PlacedBitmap> bitmaps) {
    for (const auto& [id, x, y] : bitmaps) list.push_back({.bitmap = id, .x = x, .y = y});
}

// The tray's area fills both rectangles of the spot, and the raw bin goes where the icon's spot on
// the main pages carries a command id.
void Append(HotSpots& spots, std::span<const TrayArea> trays, UINT cursor) {
    using enum HotSpotFlag;
    for (const auto& [bin, area] : trays)
        spots.push_back({{Button, PaperSource, Framed, Tip}, area, area, cursor, ToRaw(bin)});
}

int ClientWidth(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
}

// A compact model has no line of units, so kModelF takes its place and the pop-up window has a
// device to refer to for any model.
const LineDevice& GetPopupDevice(ModelNumber model) {
    const LineDevice* own = GetDeviceFamily(model).line;
    return own ? *own : kModelF;
}

/// The heights of the four bands of a preview whose picture is a line of units, at 96 dots per inch.
struct LineBands {
    int tabs, picture, buttons, caption;

    /// The width is the window's already.
    constexpr PreviewLayoutMetrics At(int width, DisplayScale scale = {}) const {
        // Callers leave the scale out to get the room that a picture was laid out for, and pass
        // Scale() to get the room it has now.
        return PreviewLayoutMetrics::ScaledBands(scale, width, tabs, picture, buttons, caption);
    }
};

constexpr LineBands kDevicePageBands = {19, 33, 40, 19};
constexpr LineBands kPopupBands = {19, 105, 61, 19};

constexpr SIZE PageAreaOf(const PreviewLayoutMetrics& metrics) {
    return {metrics.pageAreaWidth, metrics.pageAreaHeight};
}

/// Where the office machines and the icon of a production printer were placed.
constexpr SIZE kDesignedPageArea = PageAreaOf(PreviewLayoutMetrics{});

}  // namespace

// ---- The main pages

PCModel3SheetsPreview::PCModel3SheetsPreview(HWND window, DriverContext& context, FullDevmode& settings,
                                             DialogKind kind)
    : PCBasic3SheetsPreview(window, context, settings, kind), family_(GetDeviceFamily(context.GetModelNumber())) {}

DevicePicture PCModel3SheetsPreview::Compose() const {
    DevicePicture picture =
        family_.line ? DevicePicture{.bitmaps = {family_.line->icon}}
                     : ComposeForMainPage(*family_.compact, {Context().GetModelNumber(), Options()}, GetMarkedSource());
    picture.CentreIn(kDesignedPageArea, PageAreaOf(metrics_));
    return picture;
}

void PCModel3SheetsPreview::AddBitmaps(BitmapList& list) {
    Append(list, Compose().bitmaps);
}

void PCModel3SheetsPreview::AddPaperSourceHotSpots(HotSpots& spots) {
    if (!IsEditable()) return;
    if (family_.line) {
        // The rectangle below is laid out for the designed page area, so it needs the same offset
        // that CentreIn gives the icon in Compose.
        const POINT offset = GetGrowthOffset(kDesignedPageArea, PageAreaOf(metrics_));
        RECT icon = {27, 25, 150, 171};
        OffsetRect(&icon, offset.x, offset.y);
        spots.push_back({HotSpotFlag::Command, icon, icon, IDCUR_MAGNIFIER, IDC_POPUP_PREVIEW});
    }
    // For a line family Compose returns no trays, so this adds nothing to the icon's spot.
    Append(spots, Compose().trays, GetTrayCursor(viewMode_, Settings()));
}

bool PCModel3SheetsPreview::HasPreviewButton() const {
    return !family_.line && PCBasic3SheetsPreview::HasPreviewButton();
}

void PSBasic3Sheets_SubsetStpl::AddFinishingHotSpots(HotSpots& spots) {
    const bool inSubsets =
        std::ranges::any_of(Settings().model.jobOptions.subsetPages, [](auto pages) { return pages != 0; });
    // One non-zero entry in subsetPages is enough to leave the strips out.
    if (!inSubsets) AddFinishingStrips(spots);
    // These models always take the common page hot spot, never the one that PCBasic3SheetsPreview offers.
    CmBasicPreview::AddPageHotSpot(spots);  // NOLINT(bugprone-parent-virtual-call)
}

// ---- The device settings page

PCDevicePreview::PCDevicePreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasicPreview(window, context, settings, kind), family_(GetDeviceFamily(context.GetModelNumber())) {
    displayMode_ = DisplayMode::DeviceOptions;
    drawingFlags_.Set(DrawingFlag::ButtonRow, Has(Feature::DepartmentManagement));
    // Only a line family replaces metrics_. A compact one keeps those of the base class, which
    // AddBitmaps compares with kDesignedPageArea.
    if (family_.line) metrics_ = kDevicePageBands.At(ClientWidth(window), Scale());
}

void PCDevicePreview::AddBitmaps(BitmapList& list) {
    const Equipment equipment(Context().GetModelNumber(), Options());
    DevicePicture picture;
    if (family_.line) {
        // The line is centred across the window already.
        picture = ComposeForDevicePage(*family_.line, equipment, metrics_.controlWidth);
        const int width = metrics_.controlWidth;
        // Both sizes take the same drawing flags, so a button row counts in both and does not pass
        // for growth.
        picture.CentreIn(kDevicePageBands.At(width).GetLogicalSize(drawingFlags_),
                         metrics_.GetLogicalSize(drawingFlags_));
    } else {
        picture = ComposeForDevicePage(*family_.compact, equipment);
        picture.CentreIn(kDesignedPageArea, PageAreaOf(metrics_));
    }
    Append(list, picture.bitmaps);
}

std::vector<UINT> PCDevicePreview::GetStatusIcons() const {
    std::vector<UINT> icons = PCBasicPreview::GetStatusIcons();
    // Options() can be null and is tested before use. The icon is added only when the base class
    // has none to show.
    if (icons.empty() && Options() && Options()->options.Has(DeviceOption::DepartmentManagement)) {
        icons.push_back(IDI_DEPARTMENT_MANAGEMENT);
    }
    return icons;
}

// ---- The pop-up window

PCPopupDevPreview::PCPopupDevPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasic3SheetsPreview(window, context, settings, kind), device_(GetPopupDevice(context.GetModelNumber())) {
    displayMode_ = DisplayMode::Device;
    drawingFlags_ = {};
    ReinitLayoutMetrics();
}

int PCPopupDevPreview::GetRequiredWidth() const {
    return GetPopupWidth(device_, {Context().GetModelNumber(), Options()});
}

void PCPopupDevPreview::ReinitLayoutMetrics() {
    // The client width is read afresh. Compose centres the line in metrics_.controlWidth, so with
    // the old metrics a widened window would still get a picture placed for its former width.
    metrics_ = kPopupBands.At(ClientWidth(Window()), Scale());
    MeasureWindow();
}

DevicePicture PCPopupDevPreview::Compose() const {
    const int width = metrics_.controlWidth;
    DevicePicture picture = ComposeForPopup(device_, {Context().GetModelNumber(), Options()}, GetMarkedSource(), width);
    picture.CentreIn(PageAreaOf(kPopupBands.At(width)), PageAreaOf(metrics_));
    return picture;
}

void PCPopupDevPreview::AddBitmaps(BitmapList& list) {
    Append(list, Compose().bitmaps);
}

void PCPopupDevPreview::AddPaperSourceHotSpots(HotSpots& spots) {
    if (IsEditable()) Append(spots, Compose().trays, GetTrayCursor(viewMode_, Settings()));
}

}  // namespace vms
