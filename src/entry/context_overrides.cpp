#include "entry/context_overrides.h"

#include "entry/entry_context.h"

namespace vms {

LONG DefaultPrivateCommand(EntryContext& context, const PrivateCommand& command) {
    const auto worker = context.Overrides().privateCommandWorker;
    return worker && (command[2] & 1) == 0 ? worker(context, command) : 0;
}

bool DefaultPrinterInitialize(EntryContext& context) {
    return FetchConfiguration(context, context.Overrides().sdkCommand);
}

SdkResult DefaultSdkCommand(DriverContext&, SdkOpCode, SdkId, void*) {
    return SdkResult::NotSupported;
}

bool FetchConfiguration(DriverContext& context, decltype(ContextOverrides::sdkCommand) sdkCommand) {
    uint32_t fetch = 1;
    return sdkCommand(context, SdkOpCode::Execute, SdkId::GetConfiguration, &fetch) == SdkResult::Done;
}

}  // namespace vms
