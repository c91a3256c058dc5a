#include "appif/layers.h"
#include "appif/sdk_object.h"
#include "context/user_data.h"
#include "psmodel/parameters/pdl_parameters.h"

namespace vms {

RequestTable PostScriptRequests() {
    return {};
}

SdkResult ApplyPostScriptRequestList(CmNonSvSDK& sdk) {
    PCPdlData* pdlData = sdk.PdlData();
    if (!pdlData) return SdkResult::Failed;
    return BuildRequestList(sdk, pdlData->requests);
}

}  // namespace vms
