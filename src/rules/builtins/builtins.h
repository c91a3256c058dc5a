#pragma once

#include <span>
#include <string_view>

#include "rules/context.h"

namespace vms::rules {

/// A built-in's function runs in place of each clause of its predicate, so it needs a clause to run at all.
enum class ClauseFrom {
    Engine,   ///< it gets a dummy clause, and rules cannot add others
    Prelude,  ///< an operator that the prelude defines
    Rules,    ///< it has none until a rule text gives it one
};

struct Builtin {
    std::string_view name;
    size_t arity;
    BuiltinFunction function;  ///< null: the goal just succeeds
    ClauseFrom clause = ClauseFrom::Engine;
};

std::span<const Builtin> ControlBuiltins();
std::span<const Builtin> ArithmeticBuiltins();
std::span<const Builtin> ElementStateBuiltins();
std::span<const Builtin> DatabaseBuiltins();
std::span<const Builtin> HostFacingBuiltins();

void DeclareBuiltins(ZULContext& context);

}  // namespace vms::rules
