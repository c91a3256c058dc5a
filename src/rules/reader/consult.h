#pragma once

#include <string_view>

#include "rules/context.h"

namespace vms::rules {

/// Defines the predicates that are written in the rule language itself. Once for each context.
void ConsultPrelude(ZULContext& context);

/// Stores a text's clauses and runs its queries, in order. What precedes an error stays.
void Consult(ZULContext& context, std::string_view text);

}  // namespace vms::rules
