#pragma once

#include <functional>
#include <span>

#include "device/kinds/query_kinds.h"
#include "device/protocol/wire_memory.h"

namespace vms {

/// The open connection of one query. Its functions answer whether all has gone well so far, and leave the first failure
/// in the query.
class KindConnection {
public:
    /// Runs `ask` over a connection that it opens and closes.
    static QueryError Run(const QueryKindContext& context, KindQuery& query,
                          const std::function<void(KindConnection&)>& ask);

    const wire::ConnectionInterface& Interface() const { return interface_; }
    wire::Session Session() const { return session_; }
    /// For what a request points to: it lasts until the connection is closed.
    wire::Memory& Memory() { return memory_; }
    std::int32_t LastStatus() const { return lastStatus_; }

    bool Check(std::int32_t code);
    bool Fail(QueryError error) { return Check(static_cast<std::int32_t>(error)); }

    /// Calls an asynchronous operation and waits. `take` runs inside the callback and refuses an answer with false.
    template <typename Operation, typename... Arguments>
    bool Ask(const std::function<bool(const wire::ConnectionAnswer&)>& take, Operation operation,
             Arguments... arguments) {
        return Await(take, [&](wire::Callback* callback, void* ticket) {
            return (interface_.*operation)(session_, arguments..., callback, ticket);
        });
    }

    using TakeEntry = std::function<void(const wire::StatusEntry&)>;
    /// A `take` for the answers that are status entries.
    static std::function<bool(const wire::ConnectionAnswer&)> EachEntry(TakeEntry take);
    bool AskStatus(std::span<const std::uint32_t> codes, const TakeEntry& take);

private:
    KindConnection(const wire::ConnectionInterface& connection, KindQuery& query)
        : interface_(connection), query_(query) {}

    bool Await(const std::function<bool(const wire::ConnectionAnswer&)>& take,
               const std::function<std::int32_t(wire::Callback*, void*)>& call);

    const wire::ConnectionInterface& interface_;
    KindQuery& query_;
    wire::Session session_ = nullptr;
    wire::Memory memory_;
    std::int32_t lastStatus_ = 0;
};

template <typename Entry>
std::span<const Entry> EntriesOf(const wire::ConnectionAnswer& answer) {
    return wire::ItemsOf(static_cast<const Entry*>(answer.entries), answer.count);
}

inline ByteView DataOf(const wire::StatusItem& item) {
    return wire::ItemsOf(item.data, item.length);
}

}  // namespace vms
