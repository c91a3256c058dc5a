#include "appif/commands.h"

#include <memory>
#include <new>

#include "appif/sdk_object.h"

namespace vms {
namespace {

template <class Object>
SdkResult RunOnce(DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    try {
        // Every request starts from a fresh object, so that what one leaves behind is only in the DEVMODE and the
        // stores.
        const auto sdk = std::make_unique<Object>();
        return sdk->Request(context, operation, id, data);
    } catch (const std::bad_alloc&) {
        return SdkResult::Failed;
    }
}

}  // namespace

SdkResult RunSdkCommandOnce(DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    return RunOnce<SDK>(context, operation, id, data);
}

SdkResult RunPrinterClassCommandOnce(DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
    return RunOnce<PCSDK>(context, operation, id, data);
}

}  // namespace vms
