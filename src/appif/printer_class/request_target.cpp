#include "appif/printer_class/request_target.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/core_data.h"

namespace vms {

PrinterClassTarget PrinterClassTarget::Of(DriverContext& context, NestedRequest request) {
    return {.context = context,
            .devmode = *GetWorkingDevmode(context),
            .defaults = context.GetDevmode(DevmodeKind::DriverDefault),
            .coreData = GetWorkingCoreData(context),
            .description = context.GetDeviceDescription(),
            .model = context.GetModelNumber(),
            .request = std::move(request)};
}

bool PrinterClassTarget::Has(Feature feature) const {
    return TestModelFeature(model, feature);
}

PsOptionBlock* PrinterClassTarget::Options() const {
    return coreData ? &coreData->options : nullptr;
}

CmSvConflict* PrinterClassTarget::Items() const {
    const UserData* user = context.GetUserData();
    return user ? user->GetItemManager() : nullptr;
}

PCPdlData* PrinterClassTarget::PdlData() const {
    const UserData* user = context.GetUserData();
    return user ? user->GetPdlData() : nullptr;
}

PCConfiguration* PrinterClassTarget::Configuration() const {
    const UserData* user = context.GetUserData();
    return user ? user->GetConfiguration() : nullptr;
}

SdkResult PrinterClassTarget::Request(SdkOpCode operation, SdkId id, SdkBuffer buffer) const {
    return request ? request(operation, id, buffer) : SdkResult::NotSupported;
}

}  // namespace vms
