#pragma once

// Rewrites that work out, while loading, what a body would work out every time it runs.

#include "rules/context.h"

namespace vms::rules {

/// Works out arithmetic and comparisons whose operands are integers. Dividing by zero is a load error.
Term FoldConstants(TermStore& terms, Term term);

/// Removes the `true` and `fail` that other rewrites leave in conjunctions, `|` and negations.
Term SimplifyTruth(TermStore& terms, Term term);

/// Replaces, in every rule, each goal about a constant by its answer.
void SubstituteConstants(ZULContext& context);

}  // namespace vms::rules
