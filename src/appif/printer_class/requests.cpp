// The printer-class layer. Its rows are still to come; until then every public id passes on to the common layer and
// the setting items, and no printer rules an id out.
#include "appif/layers.h"

namespace vms {

RequestTable PrinterClassRequests() {
    return {};
}

SdkResult IsRequestSupported(CmNonSvSDK&, SdkId) {
    return SdkResult::Done;
}

SdkResult BuildRequestList(CmNonSvSDK&, RequestSupportTable&) {
    return SdkResult::Done;
}

}  // namespace vms
