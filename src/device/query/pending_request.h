#pragma once

#include <cstdint>
#include <functional>

#include "device/query/query_status.h"
#include "platform/handles.h"

namespace vms {

/// One call of an asynchronous operation. The library gets a ticket in place of a pointer, so a callback that comes
/// twice, or after the wait has been given up, finds nothing to touch.
class PendingRequest : Immovable {
public:
    /// Long enough for a device that has to wake up first.
    static constexpr DWORD kTimeLimitMs = 60'000;

    /// Runs inside the callback, on the library's thread, when there is an answer.
    using Receiver = std::function<void(const void* answer)>;

    explicit PendingRequest(Receiver receiver);
    ~PendingRequest();

    /// What to hand to the library as the callback and as its context.
    static void Complete(void* ticket, std::uint64_t, std::uint64_t, std::int32_t status, const void* answer);
    void* Ticket() const { return reinterpret_cast<void*>(ticket_); }

    /// Takes what the library answered to the call, and waits for the callback unless that was a refusal. A failure
    /// code of either is the detail; any other status of the callback is the value.
    DeviceQueryStatus Wait(std::int32_t callResult);

private:
    void Withdraw();

    Receiver receiver_;
    UniqueKernelHandle event_;
    std::uintptr_t ticket_ = 0;
    std::int32_t status_ = 0;
    QueryError error_ = QueryError::None;
};

/// Keeps the module that holds the address loaded for good, because a callback may still run through it.
void PinModuleAt(const void* address);

}  // namespace vms
