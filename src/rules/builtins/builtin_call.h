#pragma once

#include <optional>

#include "rules/solver/solver.h"

namespace vms::rules {

constexpr Result ResultOf(bool holds) {
    return holds ? Result::True : Result::Fail;
}

/// One call of a built-in predicate. An argument of the wrong kind reads as null or empty, and fails the goal.
class BuiltinCall {
public:
    BuiltinCall(Solver& caller, ZULBinding goal)
        : solver(caller), context(caller.Context()), terms(context.terms), host(context.host), goal_(goal) {}

    /// As the goal writes it, perhaps a variable.
    ZULBinding Argument(size_t index) const { return goal_.Child(index); }
    Term Literal(size_t index) const { return goal_.term->Child(index); }
    Atom* LiteralAtom(size_t index) const { return Literal(index)->IsAtom() ? &NameOf(Literal(index)) : nullptr; }

    // These follow variables.
    ZULBinding Followed(size_t index) const { return solver.Variables().Follow(Argument(index)); }
    Term Value(size_t index) const { return Followed(index).term; }
    Atom* AtomAt(size_t index) const { return Value(index)->IsAtom() ? &NameOf(Value(index)) : nullptr; }
    std::optional<int32_t> IntegerAt(size_t index) const {
        return Value(index)->IsInteger() ? std::optional(Value(index)->value) : std::nullopt;
    }
    std::optional<bool> OnOffAt(size_t index) const {
        const Term value = Value(index);
        return value->Is(Keyword::On) || value->Is(Keyword::Off) ? std::optional(value->Is(Keyword::On)) : std::nullopt;
    }
    /// The element that the first argument names. A compound term counts by its name.
    ZULFunctor* NamedElement() const { return Value(0)->IsFunctor() ? &terms.ElementNamed(NameOf(Value(0))) : nullptr; }
    /// The same, for an atom only.
    ZULFunctor* AtomElement() const { return AtomAt(0) ? NamedElement() : nullptr; }

    /// Unify the last argument with a result; no result fails.
    Result Answer(Term value) const {
        return ResultOf(solver.UnifyWithValue(Argument(goal_.term->functor->arity - 1), value));
    }
    Result AnswerInteger(std::optional<int32_t> value) const { return Answer(value ? terms.Integer(*value) : nullptr); }
    Result AnswerAtom(const std::optional<std::string>& text) const {
        return Answer(text ? terms.HostAtom(*text) : nullptr);
    }

    Solver& solver;
    ZULContext& context;
    TermStore& terms;
    const HostBanks& host;

private:
    ZULBinding goal_;
};

}  // namespace vms::rules
