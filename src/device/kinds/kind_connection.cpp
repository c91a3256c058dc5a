#include "device/kinds/kind_connection.h"

#include <algorithm>

#include "device/query/pending_request.h"

namespace vms {

QueryError KindConnection::Run(const QueryKindContext& context, KindQuery& query,
                               const std::function<void(KindConnection&)>& ask) {
    if (!context.connection) return QueryError::Failed;
    const wire::DeviceConnectionParams* parameters = context.parameters;
    if (!parameters) return QueryError::NotRun;
    if (!parameters->hasAddress || !parameters->address) return QueryError::WrongDevice;

    KindConnection connection(*context.connection, query);
    wire::AddressBlock address = *parameters->address;
    query.result = context.connection->open(parameters->host, &address, 0, 0, parameters->flags, &connection.session_);
    if (query.result == 0) {
        const ScopeExit close([&] { context.connection->close(connection.session_); });
        ask(connection);
    }
    return QueryError::None;
}

bool KindConnection::Check(std::int32_t code) {
    if (query_.result == 0 && code < 0) query_.result = code;
    return query_.result == 0;
}

bool KindConnection::Await(const std::function<bool(const wire::ConnectionAnswer&)>& take,
                           const std::function<std::int32_t(wire::Callback*, void*)>& call) {
    bool usable = true;
    PendingRequest pending(
        [&](const void* answer) { usable = take(*static_cast<const wire::ConnectionAnswer*>(answer)); });
    const DeviceQueryStatus status = pending.Wait(call(PendingRequest::Complete, pending.Ticket()));
    lastStatus_ = IsFailure(status.detail) ? static_cast<std::int32_t>(status.detail) : status.value;
    return Check(lastStatus_) && Fail(usable ? status.status : QueryError::Failed);
}

std::function<bool(const wire::ConnectionAnswer&)> KindConnection::EachEntry(TakeEntry take) {
    return [take = std::move(take)](const wire::ConnectionAnswer& answer) {
        if (answer.kind != wire::ConnectionAnswerKind::Status) return false;
        std::ranges::for_each(EntriesOf<wire::StatusEntry>(answer), take);
        return true;
    };
}

bool KindConnection::AskStatus(std::span<const std::uint32_t> codes, const TakeEntry& take) {
    return Ask(EachEntry(take), &wire::ConnectionInterface::getStatus, static_cast<std::uint32_t>(codes.size()),
               memory_.Keep(codes));
}

}  // namespace vms
