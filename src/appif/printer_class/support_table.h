// The list of supported requests that other programs can ask for. Building the table and the support test are
// declared with the layers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "items/framework/sdk_buffer.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

struct RequestSupportTable;

/// The byte that the list of supported requests pairs with each id. Nothing in the driver reads it; it only tells
/// the caller what kind of request it is.
enum class RequestKind : std::int8_t { Fixed = 0, Value = -1, Choice = -2 };

/// The supported ids in ascending order, each with its kind for SdkOpCode::ListWithValues.
struct SupportedRequest {
    std::uint32_t id;
    std::int32_t kind;
};
static_assert(sizeof(SupportedRequest) == 8);
std::vector<SupportedRequest> ListSupportedRequests(const RequestSupportTable& table);

/// Takes the excluded ids (a list ended by 0) out of a list that request SdkId::SupportedIds gave, in its form for
/// `operation` (List: ids; ListWithValues: pairs), and lowers the count. The freed places at the end become 0.
void RemoveExcludedIds(SdkOpCode operation, std::span<const std::uint32_t> excluded, std::uint32_t& count,
                       SdkBuffer list);

}  // namespace vms
