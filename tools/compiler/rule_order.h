#pragma once

#include <string>
#include <string_view>

namespace vms {

/// The `wait` clauses that make the engine evaluate every head of `rules` after all that it depends on.
///
/// By itself the engine orders only direct neighbours, and evaluates a setting once in a run. A setting that a change
/// reaches both by a short and by a long way would therefore be decided before the long way has arrived.
/// Throws SourceError when rules depend on each other in a circle.
std::string OrderingClauses(std::string_view rules);

}  // namespace vms
