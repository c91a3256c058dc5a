// The way in for the requests of other programs. Each works on the context's current DEVMODE.
#pragma once

#include <cstdint>

#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class DriverContext;

/// A request of the companion application, whose ids lie below kFirstSdkId.
SdkResult RunFmixCommandOnce(DriverContext& context, SdkOpCode operation, uint32_t id, void* data);

/// Any other request.
SdkResult RunSdkCommandOnce(DriverContext& context, SdkOpCode operation, SdkId id, void* data);

/// A request of the driver's own printer-class items: past the table of supported requests and the PostScript layer.
SdkResult RunPrinterClassCommandOnce(DriverContext& context, SdkOpCode operation, SdkId id, void* data);

}  // namespace vms
