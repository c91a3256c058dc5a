#pragma once

#include <cstdint>
#include <string_view>

namespace vms {

/// The version of a rule set that states none.
inline constexpr std::uint32_t kUnversionedRules = 100;

enum class RuleVersionKind { Common, Pdl };

/// Finds `CommonRuleVersion(N).` or `CommonRuleVersion(N) :- true.` (or the PDL counterpart) without parsing the rules,
/// because the version decides what must be loaded before them.
std::uint32_t ParseRuleVersion(std::string_view rules, RuleVersionKind kind = RuleVersionKind::Common);

}  // namespace vms
