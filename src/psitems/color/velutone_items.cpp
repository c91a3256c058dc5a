/*
 * Describes the VeluTone check boxes and the buttons of their dialog as constant rows. Each box
 * has its own flag in job.renderFlags, so the three can be set independently.
 */
#include "psitems/color/velutone_items.h"

#include "resources/color/ids.h"
#include "resources/common/ids.h"

namespace vms {

constexpr CheckItem PDLSvCK_VeluTone{
    .key = "Quality$VeluTone",
    .id = ItemId::Velutone,
    .control = IDC_VELUTONE,
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::VeluTone),
};

constexpr CheckItem PDLSvCK_VeluToneAll{
    .key = "Quality$VeluToneAll",
    .id = ItemId::VelutoneAll,
    .control = IDC_VELUTONE_ALL,
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::VeluToneAll),
};

// The field also carries ManualColour for the RGB adjustment, so only this one bit may change.
constexpr CheckItem PDLSvCK_VeluToneVivid{
    .key = "Quality$VeluToneVivid",
    .id = ItemId::VelutoneVivid,
    .control = IDC_VELUTONE_VIVID,
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::VeluToneVivid),
};

constexpr ButtonItem S3SvPB_VelutoneSettings{"ColorVelutone$Setting", ItemId::VelutoneSettingsButton,
                                             IDC_VELUTONE_SETTINGS};
// Has no store function, so this row itself names no flags to reset.
constexpr ButtonItem PDLSvPB_DetlVelutone_Default{"Velutone$Default", ItemId::VelutoneDefault, IDC_DEFAULTS};
constexpr ButtonItem PDLSvPB_DetlVelutone_OK{"DetlVelutone$OK", ItemId::VelutoneOk, IDOK};
constexpr ButtonItem PDLSvPB_DetlVelutone_Cancel{"DetlVelutone$Cancel", ItemId::VelutoneCancel, IDCANCEL};

}  // namespace vms
