#pragma once

#include "rules/context.h"

namespace vms::rules {

/// The form of the dumps: as a rule text would write it or, by option, with each term's kind and address.
void PrintTerm(ZULContext& context, Term term);

/// The compact form of the solver's trace. Once-only conditions show their state in the predicate call `call`.
void PrintGoal(Trace& trace, Term term, uint32_t call);

/// The engine's version, the program and, by option, the functors and their referrers.
void DumpAfterLoad(ZULContext& context);

}  // namespace vms::rules
