/*
 * Defines the gutter margin, in whole millimetres up to the limit in the device description, and
 * the buttons of its dialog.
 */
#include "items/finishing/gutter_items.h"

#include "core/description/device_description.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

void TakeDeviceLimit(CmSvNumeric& item, const FullDevmode&) {
    // The limit is held to 0 to 255, so a device that reports 300 mm gets 255. Without a
    // description the range is 0 to 0, which leaves no margin but 0.
    constexpr Range kStorable{0, UINT8_MAX};
    item.range = {0, item.Description() ? kStorable.Clamp(item.Description()->features.maxBindMarginMm) : 0};
}

}  // namespace

// No range is given here, since init supplies it.
constexpr DigitItem CmSvDGT_MarginSet{
    .key = "Layout$MarginSet",
    .id = ItemId::GutterMargin,
    .control = IDC_GUTTER_MARGIN,
    .related = {IDC_GUTTER_MARGIN_LABEL, IDC_GUTTER_MARGIN_RANGE},
    .look = {.spin = IDC_GUTTER_MARGIN_SPIN},
    .storage = IN_DEVMODE(layout.bindingMarginMm),
    .reloads = {ItemId::MixedPaperMargin},  // the same margin, in the mixed paper dialog
    .init = TakeDeviceLimit,
    .sdk = {.ids = {SdkId::GutterMargin}, .reset = ResetTo(0), .enabledWith = ItemId::GutterButton},
    .make = Make<MarginItem>,
};

constexpr ButtonItem CmSvPB_MarginOK{"Magn$OK", ItemId::GutterOk, IDOK};
constexpr ButtonItem CmSvPB_MarginCancel{"Magn$Cancel", ItemId::GutterCancel, IDCANCEL};

}  // namespace vms
