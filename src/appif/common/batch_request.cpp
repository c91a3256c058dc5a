// SdkId::Batch: many values or lists in one call, each asked for as an outside caller would.
#include <cstring>
#include <vector>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "vocabulary/sdk_records.h"

namespace vms {
namespace {

/// More than any request answers; a size beyond it is taken as a failed size query.
constexpr std::uint32_t kLargestAnswer = 1 << 20;

struct InnerAnswer {
    std::uint32_t result = ToRaw(SdkResult::Done);
    std::uint32_t count = 0;
    std::vector<std::byte> data;
};

/// The size query of one id, through the whole request path.
std::optional<std::uint32_t> SizeOf(CmNonSvSDK& sdk, SdkId id, std::uint32_t& result) {
    std::uint32_t size = 0;
    result = ToRaw(sdk.RequestItem(SdkOpCode::Size, id, &size));
    if (result != ToRaw(SdkResult::Done)) return std::nullopt;
    if (size > kLargestAnswer) {
        result = ToRaw(SdkResult::Failed);
        return std::nullopt;
    }
    return size;
}

std::optional<std::uint32_t> CountOf(CmNonSvSDK& sdk, SdkId id, std::uint32_t& result) {
    std::uint32_t count = 0;
    result = ToRaw(sdk.RequestItem(SdkOpCode::Count, id, &count));
    if (result != ToRaw(SdkResult::Done)) return std::nullopt;
    return count;
}

/// A value (Get) or a list (List) of one id; the data is as large as its sizes said, whatever the request wrote.
InnerAnswer Ask(CmNonSvSDK& sdk, SdkOpCode operation, SdkId id) {
    InnerAnswer answer;
    // A batch that lists itself would read a value buffer as a list of ids.
    if (id == SdkId::Batch) {
        answer.result = ToRaw(SdkResult::NotSupported);
        return answer;
    }
    std::uint32_t elements = 1;
    if (operation == SdkOpCode::List) {
        const auto count = CountOf(sdk, id, answer.result);
        if (!count) return answer;
        elements = *count;
    }
    const auto size = SizeOf(sdk, id, answer.result);
    if (!size) return answer;
    if (std::uint64_t{elements} * *size > kLargestAnswer) {
        answer.result = ToRaw(SdkResult::Failed);
        return answer;
    }
    answer.data.resize(std::size_t{elements} * *size);
    answer.result = ToRaw(sdk.RequestItem(operation, id, answer.data.data()));
    if (operation == SdkOpCode::List) answer.count = elements;
    if (answer.result != ToRaw(SdkResult::Done)) answer.data.clear();
    return answer;
}

/// The ids of the caller's list, up to its terminating 0.
std::vector<SdkId> ListedIds(SdkBuffer buffer) {
    std::vector<SdkId> ids;
    const SdkBuffer list(static_cast<std::byte*>(buffer.Data()) + sizeof(SdkBatchHead));
    for (std::size_t i = 0;; ++i) {
        const auto id = list.Read<std::uint32_t>(i);
        if (id == 0) return ids;
        ids.push_back(SdkId{id});
    }
}

std::uint32_t RoomFor(CmNonSvSDK& sdk, SdkOpCode operation, const std::vector<SdkId>& ids) {
    std::uint32_t total = kBatchRecordRoom;
    for (const SdkId id : ids) {
        std::uint32_t result = 0;
        std::uint64_t data = 0;
        if (id != SdkId::Batch) {
            const auto count =
                operation == SdkOpCode::List ? CountOf(sdk, id, result) : std::optional<std::uint32_t>(1);
            const auto size = count ? SizeOf(sdk, id, result) : std::nullopt;
            if (size) data = std::uint64_t{*count} * *size;
        }
        total += kBatchRecordRoom + static_cast<std::uint32_t>(std::min<std::uint64_t>(data, kLargestAnswer));
    }
    return total;
}

}  // namespace

SdkResult AnswerBatch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!IsOneOf(operation, {SdkOpCode::Size, SdkOpCode::Count, SdkOpCode::Get, SdkOpCode::List})) {
        return SdkResult::NotSupported;
    }
    if (!buffer) return SdkResult::Failed;
    const std::vector<SdkId> ids = ListedIds(buffer);
    auto* output = static_cast<std::byte*>(buffer.Data()) + buffer.Read<SdkBatchHead>().outputOffset;

    if (operation == SdkOpCode::Size || operation == SdkOpCode::Count) {
        const SdkOpCode sized = operation == SdkOpCode::Size ? SdkOpCode::Get : SdkOpCode::List;
        SdkBuffer(output).Write<std::uint32_t>(RoomFor(sdk, sized, ids));
        return SdkResult::Done;
    }
    for (const SdkId id : ids) {
        const InnerAnswer answer = Ask(sdk, operation, id);
        const SdkBatchRecord record{.id = ToRaw(id),
                                    .result = answer.result,
                                    .count = answer.count,
                                    .size = static_cast<std::uint32_t>(answer.data.size())};
        SdkBuffer(output).Write<SdkBatchRecord>(record);
        std::memcpy(output + sizeof record, answer.data.data(), answer.data.size());
        output += kBatchRecordRoom + answer.data.size();
    }
    std::memset(output, 0, kBatchTerminatorSize);
    return SdkResult::Done;
}

}  // namespace vms
