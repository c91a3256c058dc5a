// A request of another program, as one layer of the driver answers it.
#pragma once

#include <span>

#include "items/framework/sdk_buffer.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmNonSvSDK;

/// Answers one id. The buffer is the caller's: it may be null, is never kept, and is only as large as the size query
/// said. A handler checks everything before it writes, so that a refusal changes nothing.
using RequestHandler = SdkResult (*)(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

/// Each layer answers the ids of its rows; a layer lists an id once.
struct RequestRow {
    SdkId id;
    RequestHandler handler;
};
using RequestTable = std::span<const RequestRow>;

/// Null when the layer does not answer the id.
const RequestRow* FindRequestRow(RequestTable table, SdkId id);

/// For the ids that a layer refuses by number, whatever the operation.
SdkResult AnswerNotSupported(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

}  // namespace vms
