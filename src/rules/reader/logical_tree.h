#pragma once

#include "rules/context.h"

namespace vms::rules {

/// Makes the rules cheaper to run without changing their answers: conditions that a predicate's clauses share run once
/// for each call, `E(_X), member(_X, List)` becomes one test against a set, and conjunctions become flat groups.
void TranslateLogicalTrees(ZULContext& context);

}  // namespace vms::rules
