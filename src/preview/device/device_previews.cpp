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

const LineDevice& GetPopupDevice(ModelNumber model) {
    const LineDevice* own = GetDeviceFamily(model).line;
    return own ? *own : kModelF;
}

}  // namespace

// ---- The main pages

PCModel3SheetsPreview::PCModel3SheetsPreview(HWND window, DriverContext& context, FullDevmode& settings,
                                             DialogKind kind)
    : PCBasic3SheetsPreview(window, context, settings, kind), family_(GetDeviceFamily(context.GetModelNumber())) {}

DevicePicture PCModel3SheetsPreview::Compose() const {
    if (family_.line) return {.bitmaps = {family_.line->icon}};
    return ComposeForMainPage(*family_.compact, {Context().GetModelNumber(), Options()}, GetMarkedSource());
}

void PCModel3SheetsPreview::AddBitmaps(BitmapList& list) {
    Append(list, Compose().bitmaps);
}

void PCModel3SheetsPreview::AddPaperSourceHotSpots(HotSpots& spots) {
    constexpr RECT kIconArea = {27, 25, 150, 171};
    if (!IsEditable()) return;
    if (family_.line) spots.push_back({HotSpotFlag::Command, kIconArea, kIconArea, IDCUR_MAGNIFIER, IDC_POPUP_PREVIEW});
    Append(spots, Compose().trays, GetTrayCursor(viewMode_, Settings()));
}

bool PCModel3SheetsPreview::HasPreviewButton() const {
    return !family_.line && PCBasic3SheetsPreview::HasPreviewButton();
}

void PSBasic3Sheets_SubsetStpl::AddFinishingHotSpots(HotSpots& spots) {
    const bool inSubsets =
        std::ranges::any_of(Settings().model.jobOptions.subsetPages, [](auto pages) { return pages != 0; });
    if (!inSubsets) AddFinishingStrips(spots);
    CmBasicPreview::AddPageHotSpot(spots);
}

// ---- The device settings page

PCDevicePreview::PCDevicePreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasicPreview(window, context, settings, kind), family_(GetDeviceFamily(context.GetModelNumber())) {
    displayMode_ = DisplayMode::DeviceOptions;
    drawingFlags_.Set(DrawingFlag::ButtonRow, Has(Feature::DepartmentManagement));
    if (family_.line) metrics_ = PreviewLayoutMetrics::ScaledBands(Scale(), ClientWidth(window), 19, 33, 40, 19);
}

void PCDevicePreview::AddBitmaps(BitmapList& list) {
    const Equipment equipment(Context().GetModelNumber(), Options());
    const DevicePicture picture = family_.line ? ComposeForDevicePage(*family_.line, equipment, metrics_.controlWidth)
                                               : ComposeForDevicePage(*family_.compact, equipment);
    Append(list, picture.bitmaps);
}

std::vector<UINT> PCDevicePreview::GetStatusIcons() const {
    std::vector<UINT> icons = PCBasicPreview::GetStatusIcons();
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
    metrics_ = PreviewLayoutMetrics::ScaledBands(Scale(), ClientWidth(Window()), 19, 105, 61, 19);
    MeasureWindow();
}

DevicePicture PCPopupDevPreview::Compose() const {
    return ComposeForPopup(device_, {Context().GetModelNumber(), Options()}, GetMarkedSource(), metrics_.controlWidth);
}

void PCPopupDevPreview::AddBitmaps(BitmapList& list) {
    Append(list, Compose().bitmaps);
}

void PCPopupDevPreview::AddPaperSourceHotSpots(HotSpots& spots) {
    if (IsEditable()) Append(spots, Compose().trays, GetTrayCursor(viewMode_, Settings()));
}

}  // namespace vms
