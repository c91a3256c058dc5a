/*
 * Defines the colour mode setting and two buttons as constant rows. The mode is stored in its own
 * job field, and StoreColorModeEffects then brings the dependent devmode fields in line with it.
 */
#include "items/quality/quality_items.h"

#include "core/description/device_description.h"
#include "resources/color/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

constexpr Choice kColorModes[] = {
    {"MONO", ColourMode::Mono, IDS_COLOR_MODE_MONO, 1},
    {"COLOR", ColourMode::Colour, IDS_COLOR_MODE_COLOR, 2},
    {"AUTO", ColourMode::Auto, IDS_COLOR_MODE_AUTO, 0},
};

// Auto counts as colour here: dmColor becomes DMCOLOR_COLOR and the monochrome marker is cleared.
void StoreColorModeEffects(CmSvMulti& item, FullDevmode& devmode) {
    const bool mono = item.Is(ColourMode::Mono);
    devmode.pub.dmColor = mono ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    devmode.colour.monochrome = mono;
    // Mono and Colour both switch automatic detection off. Auto switches it on only for a device
    // whose description reports automatic switching; the description may be absent, hence the test
    // before it is read.
    if (!item.Is(ColourMode::Auto)) {
        devmode.job.renderFlags.Clear(RenderFlag::AutoColour);
    } else if (item.Description() && item.Description()->features.colorSwitching == ColorSwitching::Auto) {
        devmode.job.renderFlags.Set(RenderFlag::AutoColour);
    }
}

}  // namespace

constexpr ComboItem CmSvCB_Color{
    .key = "Quality$Color",
    .id = ItemId::Color,
    .control = IDC_COLOR,
    .related = {IDC_COLOR_LABEL},
    .storage = IN_DEVMODE(job.colourMode),
    .afterStore = StoreColorModeEffects,
    .choices = kColorModes,
    .sdk = {.ids = {SdkId::ColorMode}, .reset = ResetTo(ColourMode::Colour), .listing = SdkListing::All},
    .preview = PreviewTarget::ColorMode,
    .onPreview = SelectClickedAction,
};

constexpr ButtonItem CmSvPB_DetailSetting{"Qual$DetailSetting", ItemId::QualityDetailsButton, IDC_QUALITY_DETAILS};
constexpr ButtonItem CmSvPB_Version{"Qual$Version", ItemId::VersionButton, IDC_VERSION};

}  // namespace vms
