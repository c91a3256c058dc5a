#include "sheets/pages/color_page.h"

#include <algorithm>

#include "context/ui/dialog_controls.h"
#include "resources/color/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

struct ColorRow {
    int label;
    int list;
};

// Top to bottom, as the template stands them in the two boxes. A printer lacks some of them.
constexpr ColorRow kRgbRows[] = {
    {IDC_RGB_MATCHING_LABEL, IDC_RGB_MATCHING},
    {IDC_SOURCE_PROFILE_LABEL, IDC_SOURCE_PROFILE},
    {IDC_RGB_INPUT_LABEL, IDC_RGB_INPUT},
    {IDC_RGB_PURE_BLACK_LABEL, IDC_RGB_PURE_BLACK},
    {IDC_MATCHING_METHOD_LABEL, IDC_MATCHING_METHOD},
};
constexpr ColorRow kCmykRows[] = {
    {IDC_CMYK_MATCHING_LABEL, IDC_CMYK_MATCHING},
    {IDC_SIMULATION_PROFILE_LABEL, IDC_SIMULATION_PROFILE},
    {IDC_CMYK_INPUT_LABEL, IDC_CMYK_INPUT},
    {IDC_CMYK_PURE_BLACK_LABEL, IDC_CMYK_PURE_BLACK},
};
constexpr std::span<const ColorRow> kBoxes[] = {kRgbRows, kCmykRows};
constexpr int kBoxIds[] = {IDC_RGB_DATA_GROUP, IDC_CMYK_DATA_GROUP};

RECT PlaceOf(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    RECT place{};
    if (!control || !GetWindowRect(control, &place)) return place;
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int TopOf(HWND dialog, int id) {
    return PlaceOf(dialog, id).top;
}

// By its own style, since a page that is not in front hides all of its controls.
bool IsShown(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    return control && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

S3ColorProc::S3ColorProc(const DialogInit& init) : PDLSvBsProc(init, IDC_COLOR_PREVIEW) {}

std::span<const SubDialogButton> S3ColorProc::GetSubDialogButtons() {
    static constexpr SubDialogButton kSubDialogs[] = {{IDC_COLOR_DETAILS, DialogKind::ColorDetails}};
    return kSubDialogs;
}

bool S3ColorProc::OnInitDialog() {
    const bool result = PDLSvBsProc::OnInitDialog();
    for (size_t box = 0; box < std::size(kBoxes); ++box) {
        for (const ColorRow& row : kBoxes[box]) rowTops_[box].push_back(TopOf(Dialog(), row.label));
    }
    // The template leaves this much below the last row of the fuller box.
    boxMargin_ =
        PlaceOf(Dialog(), IDC_RGB_DATA_GROUP).bottom - PlaceOf(Dialog(), kRgbRows[std::size(kRgbRows) - 1].list).bottom;
    CloseUpRows();
    return result;
}

void S3ColorProc::RefreshPageDisplay() {
    CloseUpRows();
}

// The rows that the printer has move up into the places of those it lacks, and the two boxes, of one height, end
// below the last row of the fuller one.
void S3ColorProc::CloseUpRows() {
    int lowest = 0;
    for (size_t box = 0; box < std::size(kBoxes); ++box) {
        size_t place = 0;
        for (const ColorRow& row : kBoxes[box]) {
            if (!IsShown(Dialog(), row.list) || place >= rowTops_[box].size()) continue;
            // Once in place, a row stays there each time the page comes to the front.
            if (const int dy = rowTops_[box][place++] - TopOf(Dialog(), row.label); dy != 0) {
                MoveDlgItemBy(Dialog(), row.label, 0, dy);
                MoveDlgItemBy(Dialog(), row.list, 0, dy);
            }
            lowest = std::max(lowest, static_cast<int>(PlaceOf(Dialog(), row.list).bottom));
        }
    }
    if (lowest == 0) return;
    for (const int id : kBoxIds) {
        const RECT place = PlaceOf(Dialog(), id);
        if (place.bottom == lowest + boxMargin_) continue;
        SetWindowPos(GetDlgItem(Dialog(), id), nullptr, 0, 0, place.right - place.left, lowest + boxMargin_ - place.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace vms
