#include "items/page_setup/page_setup_items.h"
#include "pcitems/finishing/stacking_items.h"
#include "psitems/groups/group_items.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kCapabilitiesItems = {};

constinit const GroupItems kCommonItems = {};

constinit const GroupItems kNonGuiItems = {};

constinit const GroupItems kPageSetupItems = {
    {CmSvCK_Scaling},
    {CmSvPB_PageOptions},
    {CmSvPB_EditStamp},
    {CmSvPB_CustomPaper},
    {CmSvRB_Orientation},
    {CmSvDGT_Copy},
    {CmSvPB_PageDefault},
};

constinit const GroupItems kFinishingItems = {
    {PCSvCK_UseCopyForStack, {Feature::CopiesPerStack}},
    {PCSvDGT_StackUnit, {Feature::CopiesPerStack}},
};

constinit const GroupItems kPaperSourceItems = {};

constinit const GroupItems kQualityItems = {};

constinit const GroupItems kDeviceSettingsItems = {};
// clang-format on

}  // namespace vms
