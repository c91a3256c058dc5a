#include "sheets/pages/color_page.h"

#include "resources/color/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

// A printer lacks some of the rows.
constexpr ColorBoxes::Row kRgbRows[] = {
    {IDC_RGB_MATCHING_LABEL, IDC_RGB_MATCHING},
    {IDC_SOURCE_PROFILE_LABEL, IDC_SOURCE_PROFILE},
    {IDC_RGB_INPUT_LABEL, IDC_RGB_INPUT},
    {IDC_RGB_PURE_BLACK_LABEL, IDC_RGB_PURE_BLACK},
    {IDC_MATCHING_METHOD_LABEL, IDC_MATCHING_METHOD},
};
constexpr ColorBoxes::Row kCmykRows[] = {
    {IDC_CMYK_MATCHING_LABEL, IDC_CMYK_MATCHING},
    {IDC_SIMULATION_PROFILE_LABEL, IDC_SIMULATION_PROFILE},
    {IDC_CMYK_INPUT_LABEL, IDC_CMYK_INPUT},
    {IDC_CMYK_PURE_BLACK_LABEL, IDC_CMYK_PURE_BLACK},
};
constexpr ColorBoxes::Box kBoxes[] = {{IDC_RGB_DATA_GROUP, kRgbRows}, {IDC_CMYK_DATA_GROUP, kCmykRows}};

}  // namespace

S3ColorProc::S3ColorProc(const DialogInit& init) : PDLSvBsProc(init, IDC_COLOR_PREVIEW), boxes_(kBoxes) {}

std::span<const SubDialogButton> S3ColorProc::GetSubDialogButtons() {
    static constexpr SubDialogButton kSubDialogs[] = {{IDC_COLOR_DETAILS, DialogKind::ColorDetails}};
    return kSubDialogs;
}

bool S3ColorProc::OnInitDialog() {
    const bool result = PDLSvBsProc::OnInitDialog();
    boxes_.Measure(Dialog());
    boxes_.CloseUp(Dialog());
    return result;
}

void S3ColorProc::RefreshPageDisplay() {
    boxes_.CloseUp(Dialog());
}

}  // namespace vms
