// Some items answer from what other requests answer, so they make requests of other programs' kind themselves.
#pragma once

#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class DriverContext;

using RequestPath = SdkResult (*)(DriverContext& context, SdkOpCode operation, SdkId id, void* data);

/// Bound by whoever builds the user data; a path left null answers NotSupported.
struct ItemRequestPaths {
    /// The printer-class and common layers, then the items: no table of supported requests, no PostScript layer.
    RequestPath printerClass = nullptr;
    /// Every layer, as another program's request goes.
    RequestPath full = nullptr;
};

/// Each request starts afresh and works on the context's working DEVMODE. The context needs its user data.
SdkResult RequestAsPrinterClass(DriverContext& context, SdkOpCode operation, SdkId id, void* data);
SdkResult RequestAsOtherProgram(DriverContext& context, SdkOpCode operation, SdkId id, void* data);

}  // namespace vms
