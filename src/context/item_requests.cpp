#include "context/item_requests.h"

#include "context/driver_context.h"
#include "context/user_data.h"

namespace vms {
namespace {

SdkResult Run(RequestPath path, DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    return path ? path(context, operation, id, data) : SdkResult::NotSupported;
}

}  // namespace

SdkResult RequestAsPrinterClass(DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    UserData* user = context.GetUserData();
    return user ? Run(user->Members().requests.printerClass, context, operation, id, data) : SdkResult::NotSupported;
}

SdkResult RequestAsOtherProgram(DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    UserData* user = context.GetUserData();
    return user ? Run(user->Members().requests.full, context, operation, id, data) : SdkResult::NotSupported;
}

}  // namespace vms
