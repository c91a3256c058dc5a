/*
 * Describes three switches and five buttons of the Quality page as constant data. The switches
 * share the word model.ps.flags, each through a bit of its own, and the buttons store nothing.
 */
#include "psitems/quality/quality_page_items.h"

#include "resources/common/ids.h"
#include "resources/quality/ids.h"

namespace vms {

// Without Bits the row would stand for the whole word, and changing it would overwrite its
// neighbours such as Negative and Mirror.
constexpr CheckItem PDLSvCK_PSGrayMode{
    .key = "Quality$PSGrayMode",
    .id = ItemId::PsGrayMode,
    .control = IDC_PS_GRAY_MODE,
    .storage = IN_DEVMODE(model.ps.flags).Bits(PsFlag::GreyMode),
};

constexpr CheckItem PDLSvCK_PrintNegative{
    .key = "Quality$NegativePrint",
    .id = ItemId::NegativePrint,
    .control = IDC_NEGATIVE_PRINT,
    .storage = IN_DEVMODE(model.ps.flags).Bits(PsFlag::Negative),
};

constexpr CheckItem PDLSvCK_PrintMirror{
    .key = "Quality$MirrorPrint",
    .id = ItemId::MirrorPrint,
    .control = IDC_MIRROR_PRINT,
    .storage = IN_DEVMODE(model.ps.flags).Bits(PsFlag::Mirror),
};

constexpr ButtonItem PDLSvPB_PSSettings{"Qual$GrayPSSettings", ItemId::GrayscaleSettingsButton, IDC_GRAYSCALE_SETTINGS};
constexpr ButtonItem PDLSvPB_HalftoneSettings{"Qual$HalftoneSettings", ItemId::HalftoneSettingsButton,
                                              IDC_HALFTONE_SETTINGS};
constexpr ButtonItem PDLSvPB_ProfileSettings{"Qual$ProfileSettings", ItemId::ColorProfileSettingsButton,
                                             IDC_COLOR_PROFILE_SETTINGS};
// Uses the standard Windows id IDOK, whereas the defaults button uses the id shared with other
// pages.
constexpr ButtonItem PDLSvPB_QualityOK{"Qual$OK", ItemId::QualityOk, IDOK};
constexpr ButtonItem PDLSvPB_QualityDefault{"QualityPS$Default", ItemId::QualityDefault, IDC_DEFAULTS};

}  // namespace vms
