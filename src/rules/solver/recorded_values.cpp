// The values of elements within a query: where a goal finds them, and how a goal that succeeded leaves them for the
// hand-over.

#include "rules/solver/element_values.h"
#include "rules/solver/solver.h"

namespace vms::rules {
namespace {

[[noreturn]] void RaiseUnrecordable(ErrorCode code) {
    RaiseRunError(code, "bound_last_query");
}

}  // namespace

Term Solver::CurrentValue(ZULFunctor& element) {
    if (const Term known = element.bound[0]; element.marks.ReadSoFar() && known && known != &kUnbound) return known;
    if (const Term value = ReadValue(context_, element)) {
        state_.SetBound(element, 0, value);
        return value;
    }
    if (!element.local || element.base || element.marks.underEvaluation || element.constantValue) return nullptr;

    Evaluate(element, nullptr);
    if (!element.bound[0]) return nullptr;
    if (element.bound[0] == &kUnbound) element.bound[0] = &kAnonymous;
    SetValue(context_, element, element.bound[0]);
    element.valueSet = true;
    return element.bound[0];
}

Term Solver::CurrentPropertyValue(ZULFunctor& property, Atom& key) {
    if (const Term known = StoredPropertyValue(property, key); property.marks.ReadSoFar() && known) return known;
    if (const Term value = ReadProperty(context_, property, key)) {
        state_.SetPropertyValue(property, key, value);
        return value;
    }
    if (!property.local || property.marks.underEvaluation) return nullptr;

    Evaluate(property, context_.terms.AtomTerm(key));
    Term value = StoredPropertyValue(property, key);
    if (value == &kUnbound) value = &kAnonymous;
    if (value) WriteProperty(context_, property, key, value);
    return value;
}

/// Runs the rules of a `$` variable, or of its property for `key`, which records their answer.
void Solver::Evaluate(ZULFunctor& variable, Term key) {
    const Term x = context_.terms.VariableX();
    const Term goal = key ? NewCompound(arena_, variable, {x, key}) : NewCompound(arena_, variable, {x});

    state_.Touch(variable).underEvaluation = true;
    Call({NewCompound(arena_, context_.terms.Functor(Keyword::Apply), {goal}), NewFrame(1)});
    variable.marks.underEvaluation = false;
}

/// Answers a goal about an element that this run has decided from its value, without its rules.
Result Solver::CallStatusFunctor(ZULBinding goal) {
    ZULFunctor& element = *goal.term->functor;
    if (element.arity != 1 || element.builtin) return Result::FailStar;

    Term value = nullptr;
    if (element.base) {
        Term key = bindings_.Follow({goal.term->PropertyKey(), goal.frame}).term;
        if (key->IsOpen()) key = ReadValue(context_, *element.base);
        if (!key || !key->IsFunctor()) return Result::FailStar;
        value = StoredPropertyValue(element, NameOf(key));
        if (!value) value = ReadProperty(context_, element, NameOf(key));
    } else {
        value = ReadValue(context_, element);
    }
    return UnifyWithValue(goal.Child(0), value) ? Result::True : Result::FailStar;
}

/// An open key stands for the base element's value in this query.
Atom* Solver::PropertyKeyOf(ZULBinding goal) const {
    Term key = bindings_.Follow({goal.term->PropertyKey(), goal.frame}).term;
    if (key->IsOpen()) key = goal.term->functor->base->bound[0];
    return key && key->IsAtom() ? &NameOf(key) : nullptr;
}

Term Solver::StoredValue(ZULBinding goal, size_t argument) const {
    const ZULFunctor& functor = *goal.term->functor;
    if (!functor.base) return functor.bound[argument];
    Atom* key = PropertyKeyOf(goal);
    return key ? StoredPropertyValue(functor, *key) : nullptr;
}

void Solver::StoreValue(ZULBinding goal, size_t argument, Term value) {
    ZULFunctor& functor = *goal.term->functor;
    if (!functor.base) return state_.SetBound(functor, argument, value);
    if (Atom* key = PropertyKeyOf(goal)) state_.SetPropertyValue(functor, *key, value);
}

void Solver::RecordGoalValues(ZULBinding goal, Recording recording) {
    if (!goal.term->functor->builtin) BoundLastQuery(goal, recording, true);
}

/// Stores the goal's arguments on its functor. True when that told anything new.
bool Solver::BoundLastQuery(ZULBinding goal, Recording recording, bool followVariables) {
    ZULFunctor& functor = *goal.term->functor;
    bool recorded = false;
    for (size_t i = 0; i < functor.arity; ++i) {
        if (goal.term->Child(i)->kind == TermKind::Variable && (functor.system || !followVariables)) continue;
        recorded |= RecordArgument(goal, i, bindings_.Follow(goal.Child(i)), recording);
    }
    if (recorded && recording == Recording::WithReadList) NoteRead(functor);
    return recorded;
}

bool Solver::RecordArgument(ZULBinding goal, size_t argument, ZULBinding value, Recording recording) {
    const ZULFunctor& functor = *goal.term->functor;
    const bool isProperty = functor.base != nullptr;
    bool nested = false;
    switch (value.term->kind) {
        case TermKind::Anonymous:
            return !functor.system && !functor.builtin && !functor.local && RecordCurrentValue(goal, argument);
        case TermKind::Functor:
            if (isProperty && value.term->IsCompound()) {
                RaiseUnrecordable(value.term->functor->base ? ErrorCode::PropertyBoundToProperty
                                                            : ErrorCode::PropertyBoundToCompound);
            }
            nested = RecordNested(value, recording);
            break;
        case TermKind::List:
            nested = RecordNested(value, recording);
            if (isProperty) RaiseUnrecordable(ErrorCode::PropertyBoundToList);
            break;
        case TermKind::Integer:
        case TermKind::Nil:
        case TermKind::Unbound: break;
        default: return false;
    }
    if (functor.system) return nested;

    // The value outlives its frame.
    const Term detached = bindings_.Detach(context_.valueArena, value);
    Spend(detached->size);
    const Term stored = StoredValue(goal, argument);
    if (stored && !nested && CompareStructure(stored, detached) == 0) return false;
    StoreValue(goal, argument, detached);
    return true;
}

/// `_` as an argument means that the element keeps the value it has.
bool Solver::RecordCurrentValue(ZULBinding goal, size_t argument) {
    if (StoredValue(goal, argument)) return true;

    ZULFunctor& functor = *goal.term->functor;
    Term value = nullptr;
    if (functor.base) {
        const Term key = bindings_.Follow({goal.term->PropertyKey(), goal.frame}).term;
        if (!key->IsFunctor() && !key->IsOpen()) RaiseUnrecordable(ErrorCode::BadPropertyKey);
        if (key->IsFunctor()) value = ReadProperty(context_, functor, NameOf(key));
    } else {
        value = ReadValue(context_, functor);
    }
    if (value) StoreValue(goal, argument, value);
    return value != nullptr;
}

bool Solver::RecordNested(ZULBinding term, Recording recording) {
    const NestingGuard nesting = Nest();
    Spend();
    if (term.term->IsFunctor()) return BoundLastQuery(term, recording, false);

    bool recorded = false;
    if (term.term->IsList()) {
        ForEachSubterm(term.term, [&](Term part) { recorded |= RecordNested({part, term.frame}, recording); });
    }
    return recorded;
}

}  // namespace vms::rules
