#include "device/query/pending_request.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "device/protocol/device_codes.h"

namespace vms {
namespace {

SRWLOCK waitingLock = SRWLOCK_INIT;
std::vector<PendingRequest*> waiting;
std::uintptr_t lastTicket = 0;

auto LockWaiting() {
    AcquireSRWLockExclusive(&waitingLock);
    return ScopeExit([] { ReleaseSRWLockExclusive(&waitingLock); });
}

}  // namespace

PendingRequest::PendingRequest(Receiver receiver)
    : receiver_(std::move(receiver)), event_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    const auto lock = LockWaiting();
    ticket_ = ++lastTicket;
    if (event_) waiting.push_back(this);
}

PendingRequest::~PendingRequest() {
    Withdraw();
}

void PendingRequest::Withdraw() {
    const auto lock = LockWaiting();
    std::erase(waiting, this);
}

void PendingRequest::Complete(void* ticket, std::uint64_t, std::uint64_t, std::int32_t status, const void* answer) {
    const auto lock = LockWaiting();
    const auto found = std::ranges::find(waiting, ticket, &PendingRequest::Ticket);
    if (found == waiting.end()) return;
    PendingRequest& request = **found;
    waiting.erase(found);

    request.status_ = status;
    try {
        if (answer) request.receiver_(answer);
    } catch (const std::exception&) {
        request.error_ = QueryError::OutOfMemory;
    }
    SetEvent(request.event_.Get());
}

DeviceQueryStatus PendingRequest::Wait(std::int32_t callResult) {
    const auto failure = [](std::int32_t code) {
        return DeviceQueryStatus{.detail = static_cast<DeviceCode>(code), .value = wire::kComplete};
    };
    const bool signalled =
        callResult >= 0 && event_ && WaitForSingleObject(event_.Get(), kTimeLimitMs) == WAIT_OBJECT_0;
    Withdraw();
    if (callResult < 0) return failure(callResult);
    if (!signalled) {
        PinModuleAt(&waiting);
        return {.status = QueryError::TimedOut, .value = wire::kComplete};
    }

    DeviceQueryStatus result = status_ < 0 ? failure(status_) : DeviceQueryStatus{.value = status_};
    result.status = error_;
    return result;
}

void PinModuleAt(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       static_cast<const wchar_t*>(address), &module);
}

}  // namespace vms
