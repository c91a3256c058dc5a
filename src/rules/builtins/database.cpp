// Built-ins that read and change the clauses and the operators.

#include "rules/builtins/builtin_call.h"
#include "rules/builtins/builtins.h"
#include "rules/reader/variable_table.h"
#include "rules/store/operators.h"

namespace vms::rules {
namespace {

Term Renumbered(ZULArena& arena, VariableTable& variables, Term term) {
    if (term->slots == 0) return term;
    if (term->kind == TermKind::Variable) return variables.Named(arena, *term->variableName);
    return MapSubterms(arena, term, [&](Term child) { return Renumbered(arena, variables, child); });
}

/// The clause is stored as it is written: its variables are its own, whatever they hold in the asserting rule.
template <Program::Position kPosition>
Result Assert(const BuiltinCall& call) {
    const Term term = call.Literal(0);
    if (!HeadOf(term)->IsFunctor()) return Result::Fail;
    CheckNotBuiltin(*HeadOf(term)->functor);
    call.solver.Spend(term->size);

    Program& program = call.context.program;
    VariableTable variables;
    Clause& clause = program.NewClause(Renumbered(call.terms.Arena(), variables, term));
    CollectReferrers(clause);
    program.Add(clause, kPosition);
    clause.Predicate().inClauseIndex = false;
    if (kPosition == Program::Position::First) program.Complete(clause);
    program.NoteChange();
    return Result::True;
}

struct Match {
    Clause* clause = nullptr;
    ZULFrame frame = {};
};

/// The first clause whose head unifies with the first argument. The bindings stay.
Match FindClause(const BuiltinCall& call) {
    const ZULBinding head = call.Argument(0);
    if (!head.term->IsFunctor() || head.term->functor->builtin) return {};

    Bindings& variables = call.solver.Variables();
    const Bindings::Mark mark = variables.Save();
    for (Clause* clause = head.term->functor->clauses.First(); clause; clause = clause->next) {
        const ZULFrame frame = call.solver.NewFrame(clause->slots);
        // Unifying can run goals, and those can remove the clause.
        if (clause->answers && call.solver.UnifyArguments(head, {clause->head, frame}) && clause->answers) {
            return {clause, frame};
        }
        variables.Restore(mark);
    }
    return {};
}

Result Retract(const BuiltinCall& call) {
    Clause* clause = FindClause(call).clause;
    if (clause) call.context.program.Remove(*clause);
    return ResultOf(clause != nullptr);
}

Result ClauseBody(const BuiltinCall& call) {
    if (call.Value(1)->kind != TermKind::Unbound) return Result::Fail;
    const auto [clause, frame] = FindClause(call);
    return ResultOf(clause &&
                    call.solver.Unify(call.Argument(1), {clause->body ? clause->body : call.terms.Truth(true), frame}));
}

Result Abolish(const BuiltinCall& call) {
    Atom* name = call.LiteralAtom(0);
    const Term arity = call.Literal(1);
    if (!name || !arity->IsInteger() || static_cast<size_t>(arity->value) > kMaxArity) return Result::Fail;
    call.context.program.Abolish(call.terms.Functor(*name, static_cast<size_t>(arity->value)));
    return Result::True;
}

Result DefineOperator(const BuiltinCall& call) {
    const std::optional<int32_t> priority = call.IntegerAt(0);
    const std::optional<OperatorType> type = call.AtomAt(1) ? OperatorTypeNamed(call.AtomAt(1)->text) : std::nullopt;
    if (!priority || !type || !call.AtomAt(2)) return Result::Fail;
    PutOperator(call.terms, *call.AtomAt(2), *type, static_cast<uint32_t>(*priority));
    return Result::True;
}

constexpr Builtin kBuiltins[] = {
    {"assert", 1, Assert<Program::Position::Last>},
    {"assertz", 1, Assert<Program::Position::Last>},
    {"asserta", 1, Assert<Program::Position::First>},
    {"retract", 1, Retract},
    {"clause", 2, ClauseBody},
    {"abolish", 2, Abolish},
    {"op", 3, DefineOperator},
};

}  // namespace

std::span<const Builtin> DatabaseBuiltins() {
    return kBuiltins;
}

}  // namespace vms::rules
