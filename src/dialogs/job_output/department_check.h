#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "device/query/query_status.h"
#include "vocabulary/message_id.h"

namespace vms {

struct DepartmentVerdict {
    bool passed = false;
    std::optional<MessageId> message;

    bool operator==(const DepartmentVerdict&) const = default;
};

/// What to tell a user who has the printer check a department. `lookup` is the printer's answer to the id, and
/// `askForPin` has it check the PIN of the department with a number.
DepartmentVerdict JudgeDepartment(std::wstring_view id, const Queried<std::optional<std::uint32_t>>& lookup,
                                  const std::function<Queried<std::int32_t>(std::uint32_t number)>& askForPin);

}  // namespace vms
