#pragma once

#include "rules/context.h"

namespace vms::rules {

/// The rewrites that wait until a whole text is read: environment atoms, selections, waits, and a clause of its own for
/// each single choice that a rule controls.
void ExpandClauses(ZULContext& context);

}  // namespace vms::rules
