#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/store/term_store.h"

namespace vms::rules {

/// `f` is the operator. An `x` operand must have a lower priority; a `y` operand may have the same.
enum class OperatorType { Fx, Fy, Xf, Yf, Xfx, Xfy, Yfx, Yfy };

struct ZULOpDef {
    /// The highest priority that the operand on each side may have.
    int64_t LeftLimit() const;
    int64_t RightLimit() const;

    OperatorType type = OperatorType::Xfx;
    int64_t priority = 0;
    ZULFunctor* functor = nullptr;
};

struct ZULOperator {
    std::optional<ZULOpDef> prefix;
    std::optional<ZULOpDef> infix;
    std::optional<ZULOpDef> postfix;
};

inline constexpr int64_t kCommaPriority = 1000;

/// All three are empty for a name that is no operator.
const ZULOperator& OperatorsOf(const Atom& name);
std::optional<OperatorType> OperatorTypeNamed(std::string_view name);
/// Changing a system functor's definition is a run-time error.
ZULOpDef& PutOperator(TermStore& terms, Atom& name, OperatorType type, uint32_t priority);
void LoadBuiltinOperators(TermStore& terms);
/// 0 unless the term can be written with an operator.
int64_t OperatorPriority(Term term);

}  // namespace vms::rules
