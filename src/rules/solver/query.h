#pragma once

#include "rules/context.h"

namespace vms::rules {

/// Runs a goal. When it succeeds, the values that it established go to the host, every element that depends on a
/// changed one is re-evaluated, and the control states are pushed.
Result ExecuteQuery(ZULContext& context, Term goal);

/// Both run the element's own goal as a query.
bool CheckConflict(ZULContext& context, ZULFunctor& element);
bool InitialConflict(ZULContext& context, ZULFunctor& element);

}  // namespace vms::rules
