/*
 * Replaces goals whose outcome is known at load time by that outcome, and then shrinks the body
 * around them. FoldConstants and SimplifyTruth work from the inside out, so a result found in a
 * subgoal can settle the goal that holds it. SubstituteConstants applies Substitute and
 * SimplifyTruth to the user clauses of the whole program, and needs the constantValue fields to be
 * filled in before it runs.
 */
#include "rules/reader/simplify.h"

#include "rules/store/arithmetic.h"
#include "rules/store/error.h"

namespace vms::rules {
namespace {

bool IsTrue(Term term) {
    return term->Is(Keyword::True);
}
bool IsFail(Term term) {
    return term->Is(Keyword::Fail);
}

int32_t Divided(std::optional<int32_t> result) {
    if (!result) RaiseLoadError(ErrorCode::DivisionByZero);
    return *result;
}

// Expects operands that are all integers, which FoldConstants has checked. With a single operand,
// a and b are the same child, and the one-operand cases use just a.
Term Evaluate(TermStore& terms, Term operation) {
    const int32_t a = operation->Children().front()->value;
    const int32_t b = operation->Children().back()->value;
    switch (operation->keyword) {
        case Keyword::Add: return terms.Integer(Sum(a, b));
        case Keyword::Subtract: return terms.Integer(Difference(a, b));
        case Keyword::Multiply: return terms.Integer(Product(a, b));
        case Keyword::Divide: return terms.Integer(Divided(Quotient(a, b)));
        case Keyword::Modulo: return terms.Integer(Divided(Remainder(a, b)));
        case Keyword::BitAnd: return terms.Integer(a & b);
        case Keyword::BitOr: return terms.Integer(a | b);
        case Keyword::Plus: return terms.Integer(a);
        case Keyword::Minus: return terms.Integer(Difference(0, a));
        case Keyword::Complement: return terms.Integer(~a);
        // With integers on both sides there is nothing left to bind, so `is` comes down to a
        // comparison: 3 is 4 gives false.
        case Keyword::Is:
        case Keyword::Equal: return terms.Truth(a == b);
        case Keyword::NotEqual: return terms.Truth(a != b);
        case Keyword::Less: return terms.Truth(a < b);
        case Keyword::Greater: return terms.Truth(a > b);
        case Keyword::LessOrEqual: return terms.Truth(a <= b);
        case Keyword::GreaterOrEqual: return terms.Truth(a >= b);
        default: return operation;
    }
}

// One `fail` settles the whole group. Otherwise the `true` goals are dropped, so (true, g, true)
// becomes a group with g alone; a group without any is returned uncopied.
Term SimplifyGroup(TermStore& terms, Term group) {
    if (std::ranges::any_of(group->Children(), IsFail)) return terms.Truth(false);
    if (std::ranges::none_of(group->Children(), IsTrue)) return group;

    std::vector<Term> goals(group->Children().begin(), group->Children().end());
    std::erase_if(goals, IsTrue);
    // An empty group would fail, although all its goals held.
    return goals.empty() ? terms.Truth(true) : &NewTerm(terms.Arena(), TermKind::AndGroup, goals);
}

// For a constant c with the value 5, c(X) becomes a unification of X with 5, c(5) becomes true and
// c(4) false. A goal whose argument is of some other kind stays as it is.
Term Substitute(TermStore& terms, Term goal) {
    if (goal->IsFunctor() && goal->functor->arity == 1) {
        const Term argument = goal->Child(0);
        if (argument->kind == TermKind::Anonymous) return terms.Truth(true);
        if (const Term value = goal->functor->constantValue) {
            if (argument->kind == TermKind::Variable) return terms.Compound(Keyword::Unify, {argument, value});
            if (argument->kind == TermKind::Member) {
                // Terms are compared by address here and below, which works as long as equal
                // values share one term.
                return terms.Truth(std::ranges::find(argument->Children(), value) != argument->Children().end());
            }
            return argument->IsValue() ? terms.Truth(argument == value) : goal;
        }
    }
    return MapSubgoals(terms.Arena(), goal, [&](Term subgoal) { return Substitute(terms, subgoal); });
}

}  // namespace

Term FoldConstants(TermStore& terms, Term term) {
    term = MapSubgoals(terms.Arena(), term, [&](Term subgoal) { return FoldConstants(terms, subgoal); });
    const bool known = IsArithmetic(term->keyword) && std::ranges::all_of(term->Children(), &ZULTerm::IsInteger);
    return known ? Evaluate(terms, term) : term;
}

Term SimplifyTruth(TermStore& terms, Term term) {
    term = MapSubgoals(terms.Arena(), term, [&](Term subgoal) { return SimplifyTruth(terms, subgoal); });
    if (term->kind == TermKind::AndGroup) return SimplifyGroup(terms, term);
    // Guards the front() and back() calls that follow, which need at least one child.
    if (term->Children().empty()) return term;

    const Term first = term->Children().front();
    const Term last = term->Children().back();
    if (term->Is(Keyword::And)) {
        // Both tests lead to the last operand: (true, g) leaves g, and (g, fail) leaves fail. For
        // `|` the roles are reversed, so (g | fail) leaves g, its first operand.
        if (IsTrue(first) || IsFail(last)) return last;
        if (IsTrue(last) || IsFail(first)) return first;
    } else if (term->Is(Keyword::Bar)) {
        if (IsTrue(first) || IsFail(last)) return first;
        if (IsTrue(last) || IsFail(first)) return last;
    } else if (term->Is(Keyword::Not) && (IsTrue(first) || IsFail(first))) {
        return terms.Truth(IsFail(first));
    }
    return term;
}

void SubstituteConstants(ZULContext& context) {
    for (Clause* clause : context.program.UserClauses()) {
        // Substitution comes first because it produces the truth values that SimplifyTruth then
        // removes. Clauses without a body are passed over.
        if (clause->body) clause->body = SimplifyTruth(context.terms, Substitute(context.terms, clause->body));
    }
}

}  // namespace vms::rules
