#include "psitems/groups/group_items.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kExceptionPageItems = {};

constinit const GroupItems kExceptionFinishingAdvancedItems = {};

constinit const GroupItems kExceptionQualityItems = {};

constinit const GroupItems kExceptionColorItems = {};

constinit const GroupItems kExceptionColorDetailsItems = {};

constinit const GroupItems kExceptionOnOffItems = {};

constinit const GroupItems kExceptionHalftoneCustomItems = {};

constinit const GroupItems kFinishingDetailsSetItems = {};

constinit const GroupItems kFinishingBannerItems = {};

constinit const GroupItems kFinishingNumberingItems = {};

constinit const GroupItems kFinishingDrawingShiftItems = {};

constinit const GroupItems kFinishingBindingItems = {};

constinit const GroupItems kQualityDetailsSetItems = {};

constinit const GroupItems kTrappingSetItems = {};

constinit const GroupItems kTrueTypeSettingsItems = {};

constinit const GroupItems kTonerDensityCmykItems = {};

constinit const GroupItems kFineAdjustCyanItems = {};

constinit const GroupItems kFineAdjustMagentaItems = {};

constinit const GroupItems kFineAdjustYellowItems = {};

constinit const GroupItems kFineAdjustBlackItems = {};

constinit const GroupItems kDeviceFunctionItems = {};
// clang-format on

}  // namespace vms
