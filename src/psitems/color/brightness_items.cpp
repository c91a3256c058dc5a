/*
 * Describes the brightness check box, the slider and the buttons of two dialogs. Both Default
 * buttons end in ResetBrightness, but the profile settings first look for the slider control,
 * while the colour details ask for a printer feature.
 */
#include "psitems/color/brightness_items.h"

#include "psitems/controls/direct_slider.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

// On the slider below this is position 3: 85 + 3 * 5 = 100.
constexpr int kNeutralBrightness = 100;

/// Without the slider the profile settings have nothing to reset.
class ProfileDefaultsButton : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    // Without the slider the left side is null and the base class never reads the press.
    bool ReadControl(HWND dialog, int sender) override {
        return GetDlgItem(dialog, IDC_BRIGHTNESS_SLIDER) && CmSvPushButton::ReadControl(dialog, sender);
    }
};

// The result tells whether the button was on, and so whether brightness was written.
bool ResetBrightness(CmSvOnOff& button, FullDevmode& devmode) {
    if (button.IsOn()) devmode.model.colour.brightness = kNeutralBrightness;
    return button.IsOn();
}

}  // namespace

constexpr CheckItem PDLSvCK_Brightness{
    .key = "PSColor$Brightness",
    .id = ItemId::Brightness,
    .control = IDC_BRIGHTNESS,
    .storage = IN_DEVMODE(model.colour.useBrightness),
};

// Positions 0 to 6 stand for 85 to 115 in steps of 5. The field and the initial value hold the
// brightness itself, not the position.
constexpr SliderItem PDLSvTB_BrightnessSlider{
    .key = "PSColor$BrightSlider",
    .id = ItemId::BrightnessSlider,
    .control = IDC_BRIGHTNESS_SLIDER,
    .related = {IDC_BRIGHTNESS_MIN_LABEL, IDC_BRIGHTNESS_MAX_LABEL},
    .storage = IN_DEVMODE(model.colour.brightness),
    .range = {0, 6},
    .initial = kNeutralBrightness,
    .make = Make<DirectSlider, SliderScale{.first = 85, .step = 5}>,
};

constexpr ButtonItem PDLSvPB_Pset_Default{
    .key = "Pset$Default",
    .id = ItemId::ColorProfileSettingsDefault,
    .control = IDC_DEFAULTS,
    .store = ResetBrightness,
    .make = Make<ProfileDefaultsButton>,
};

constexpr ButtonItem PDLSvPB_Pset_OK{"Pset$OK", ItemId::ColorProfileSettingsOk, IDOK};
constexpr ButtonItem PDLSvPB_Pset_Cancel{"Pset$Cancel", ItemId::ColorProfileSettingsCancel, IDCANCEL};

constexpr ButtonItem PDLSvPB_CDetl_Default{
    .key = "ColorDetl$Default",
    .id = ItemId::ColorDetailsDefault,
    .control = IDC_DEFAULTS,
    .store =
        [](CmSvOnOff& button, FullDevmode& devmode) {
            // Without the feature the stored brightness stays untouched, even when the button is
            // on.
            return button.Has(Feature::BrightnessInColorDetails) && ResetBrightness(button, devmode);
        },
};

constexpr ButtonItem PDLSvPB_CDetl_OK{"ColorDetl$OK", ItemId::ColorDetailsOk, IDOK};
constexpr ButtonItem PDLSvPB_CDetl_Cancel{"ColorDetl$Cancel", ItemId::ColorDetailsCancel, IDCANCEL};

}  // namespace vms
