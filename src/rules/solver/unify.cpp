/*
 * Matches two terms, each paired with the frame its variables belong to. Unify may bind variables
 * on either side; compound terms go to UnifyFunctors, which comes back through UnifyArguments for
 * the property key and each argument. Identical walks two terms in a similar way but binds
 * nothing. Bindings made before a mismatch are not undone here, so a false result can leave some
 * behind.
 */
#include "rules/solver/solver.h"

namespace vms::rules {
namespace {

// Compares Term pointers, not contents, so the set must hold that very term object.
bool SetHolds(Term set, Term value) {
    return value->IsValue() && std::ranges::find(set->Children(), value) != set->Children().end();
}

}  // namespace

/// Looks through tags, but stops at a variable that does not lead to one: that is the variable to bind.
ZULBinding Solver::StripTags(ZULBinding term) const {
    for (ZULBinding value = bindings_.Follow(term); value.term->kind == TermKind::Tag; value = bindings_.Follow(term)) {
        term = value.Child(0);
    }
    return term;
}

bool Solver::Unify(ZULBinding left, ZULBinding right) {
    const NestingGuard nesting = Nest();
    // Each further round takes the tails of two lists.
    for (;;) {
        Spend();
        left = StripTags(left);
        right = StripTags(right);
        const ZULBinding a = bindings_.Follow(left);
        const ZULBinding b = bindings_.Follow(right);

        if (a.term->kind == TermKind::Anonymous) return true;
        // Comes before the group check, so an unbound left side is bound to a group on the right
        // instead of raising NotUnifiable.
        if (a.term->kind == TermKind::Unbound) {
            if (b.term->kind == TermKind::Member) return false;
            const bool sameVariable = b.term->kind == TermKind::Unbound && a.frame.firstSlot == b.frame.firstSlot;
            if (!sameVariable) bindings_.Bind(left, right);
            return true;
        }
        if (a.term->kind == TermKind::AndGroup || b.term->kind == TermKind::AndGroup) {
            RaiseRunError(ErrorCode::NotUnifiable, "pl_unification_sub");
        }
        if (b.term->kind == TermKind::Anonymous) return true;
        if (a.term->kind == TermKind::Member) return SetHolds(a.term, b.term);
        if (b.term->kind == TermKind::Member) return SetHolds(b.term, a.term);
        if (b.term->kind == TermKind::Unbound) {
            bindings_.Bind(right, left);
            return true;
        }

        // [1] against [1, 2] ends here in the second round: the heads agree, then Nil meets List.
        if (a.term->kind != b.term->kind) return false;
        if (a.term->IsFunctor()) return UnifyFunctors(a, b);
        if (!a.term->IsList()) return a.term == b.term;
        if (!Unify(a.Child(0), b.Child(0))) return false;
        left = a.Child(1);
        right = b.Child(1);
    }
}

bool Solver::UnifyFunctors(ZULBinding left, ZULBinding right) {
    ZULFunctor& functor = *left.term->functor;
    if (&functor != right.term->functor) return false;
    // UnifyArguments guards the same counter while this guard is held, so one level of compound
    // terms counts twice toward kMaxNesting.
    const NestingGuard untraced(unifying_, kMaxNesting);

    // A set cannot be bound to a variable, so the variable takes the element's value and that is looked up in the set.
    if (functor.arity == 1) {
        // Either side may hold the set. With A and B in it and a current value of B, the variable
        // becomes B and UnifyArguments finds B in the set; a value of C fails there.
        for (const auto& [set, variable] : {std::pair(left, right), std::pair(right, left)}) {
            if (set.term->Child(0)->kind == TermKind::Member &&
                bindings_.Follow(variable.Child(0)).term->kind == TermKind::Unbound &&
                !UnifyWithValue(variable.Child(0), CurrentValue(functor))) {
                return false;
            }
        }
    }

    // Unifying two terms of a built-in runs it, which is why `fail = fail` fails.
    if (functor.builtinFunction) return RunBuiltin(left) == Result::True;
    return UnifyArguments(left, right);
}

bool Solver::UnifyArguments(ZULBinding left, ZULBinding right) {
    const NestingGuard untraced(unifying_, kMaxNesting);
    const ZULFunctor& functor = *left.term->functor;
    // The left functor supplies base and arity for both sides, so callers must pass two terms of
    // the same functor.
    if (functor.base && !Unify({left.term->PropertyKey(), left.frame}, {right.term->PropertyKey(), right.frame})) {
        return false;
    }
    for (size_t i = 0; i < functor.arity; ++i) {
        if (!Unify(left.Child(i), right.Child(i))) return false;
    }
    return true;
}

bool Solver::UnifyWithValue(ZULBinding term, Term value) {
    // A null value is a mismatch; an open one becomes kAnonymous, which Unify accepts even against
    // a set.
    return value && Unify(term, {value->IsOpen() ? &kAnonymous : value});
}

bool Solver::Identical(ZULBinding left, ZULBinding right) {
    const NestingGuard nesting = Nest();
    for (;;) {
        Spend();
        const ZULBinding a = bindings_.Follow(left);
        const ZULBinding b = bindings_.Follow(right);
        // Differing kinds are settled first, so the default case raises only when both sides have
        // the same unsupported kind, such as two tags.
        if (a.term->kind != b.term->kind || a.term->FunctorOrNull() != b.term->FunctorOrNull()) return false;

        switch (a.term->kind) {
            case TermKind::Unbound: return left.term == right.term && left.frame.firstSlot == right.frame.firstSlot;
            case TermKind::Anonymous:
            case TermKind::Integer:
            case TermKind::Nil: return a.term == b.term;
            case TermKind::Functor:
            case TermKind::List: break;
            default: RaiseRunError(ErrorCode::UnsupportedTermKind, "term_compare", {static_cast<int>(a.term->kind)});
        }
        if (a.term->IsAtom()) return true;

        const size_t last = a.term->Children().size() - 1;
        // For f(a, b, c) last is 2: a and b are compared by recursion, c by the next round, so a
        // long list does not deepen the nesting.
        for (size_t i = 0; i < last; ++i) {
            if (!Identical(a.Child(i), b.Child(i))) return false;
        }
        left = a.Child(last);
        right = b.Child(last);
    }
}

}  // namespace vms::rules
