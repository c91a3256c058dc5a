#include "appif/commands.h"

namespace vms {

SdkResult RunFmixCommandOnce(DriverContext&, SdkOpCode, uint32_t, void*) {
    return SdkResult::NotSupported;
}

SdkResult RunSdkCommandOnce(DriverContext&, SdkOpCode, SdkId, void*) {
    return SdkResult::NotSupported;
}

}  // namespace vms
