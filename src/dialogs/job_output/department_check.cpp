#include "dialogs/job_output/department_check.h"

#include "base/flags.h"
#include "base/numbers.h"

namespace vms {
namespace {

DepartmentVerdict Refusal(MessageId message) {
    return {.passed = false, .message = message};
}

DepartmentVerdict JudgePin(const Queried<std::int32_t>& answer) {
    if (answer.status.Failed()) return Refusal(MessageId::DeviceQueryFailed);
    if (answer.value != kDepartmentAccepted) return Refusal(MessageId::AccountRejected);
    return {.passed = true, .message = MessageId::AccountAccepted};
}

}  // namespace

DepartmentVerdict JudgeDepartment(std::wstring_view id, const Queried<std::optional<std::uint32_t>>& lookup,
                                  const std::function<Queried<std::int32_t>(std::uint32_t number)>& askForPin) {
    using enum QueryError;
    const QueryError error = lookup.status.status;
    if (error == NotSupported) return {.passed = true};
    if (IsOneOf(error, {NoDriverDirectory, LibraryMissing, EntryPointMissing, NoInterface, InitializeFailed})) {
        return Refusal(MessageId::AccountCheckFailed);
    }
    if (error != None) return Refusal(MessageId::AccountCheckNoAnswer);

    const DeviceCode detail = lookup.status.detail;
    if (!IsFailure(detail)) return lookup.value ? JudgePin(askForPin(*lookup.value)) : DepartmentVerdict{};
    if (IsOneOf(detail, {DeviceCode::ServiceBusy, DeviceCode::UnknownDepartment, DeviceCode::DepartmentLocked})) {
        return Refusal(MessageId::AccountCheckNoAnswer);
    }
    const auto number = detail == DeviceCode::NoNameLookup ? ParseDigitsOnly(id) : std::nullopt;
    return number ? JudgePin(askForPin(*number)) : Refusal(MessageId::AccountCheckFailed);
}

}  // namespace vms
