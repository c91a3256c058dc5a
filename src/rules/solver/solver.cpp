#include "rules/solver/solver.h"

#include "rules/builtins/builtin_call.h"
#include "rules/trace/printer.h"

namespace vms::rules {
namespace {

Result ReportedOutside(Result result) {
    return result == Result::CutFail ? Result::Fail : result;
}

bool IsRunnable(Term goal) {
    return goal->IsFunctor() || goal->kind == TermKind::Tag || goal->kind == TermKind::AndGroup;
}

std::string_view TraceLabel(std::optional<Result> result) {
    if (!result) return "CALL: ";
    switch (*result) {
        case Result::Fail: return "FAIL: ";
        case Result::True: return "TRUE: ";
        case Result::FailStar: return "FAIL*:";
        default: return "CUT:  ";
    }
}

}  // namespace

ZULFrame Solver::NewFrame(uint32_t slots) {
    Spend(slots + 1);
    return bindings_.NewFrame(slots, ++context_.callCount);
}

void Solver::Spend(uint32_t steps) {
    if (steps > stepsLeft_) RaiseRunError(ErrorCode::NodeOverflow, "pl_call");
    stepsLeft_ -= steps;
}

Result Solver::RunQuery(ZULBinding goal) {
    if (unboundMode_) MarkQueryFunctors(goal.term);
    return Call(goal);
}

void Solver::MarkQueryFunctors(Term goal) {
    if (!goal->IsFunctor()) return;
    if (!goal->functor->builtin) {
        QueryMarks& marks = state_.Touch(*goal->functor);
        marks.reevaluating = marks.propagationTarget = true;
    }
    for (Term argument : Subgoals(goal)) MarkQueryFunctors(argument);
}

Result Solver::Reevaluate(ZULFunctor& element) {
    // Only re-evaluations follow the query's own goal, so the query's modes need not come back.
    unboundMode_ = true;
    collectsReads_ = false;
    stepsLeft_ = kStepsPerGoal;
    propagationSource_ = element.propagatedFrom ? element.propagatedFrom->name : nullptr;
    // What an earlier step read may be out of date: an action can have changed the setting since.
    state_.SetBound(element, 0, nullptr);
    element.marks.reevaluating = element.marks.propagationTarget = true;

    const Bindings::Mark mark = bindings_.Save();
    const ZULBinding goal{NewCompound(arena_, element, {context_.terms.VariableX()}), NewFrame(1)};
    const ZULBinding query{NewCompound(arena_, context_.terms.Functor(Keyword::Query), {goal.term}), goal.frame};
    TraceStep({}, query, 0);
    const Result result = Call(goal);
    if (result == Result::True) RecordGoalValues(goal, Recording::ValuesOnly);
    TraceStep(result, query, 0);
    bindings_.Restore(mark);

    element.marks.reevaluating = element.marks.propagationTarget = false;
    return result;
}

Result Solver::Call(ZULBinding goal) {
    const NestingGuard nesting = Nest();
    goal = bindings_.Follow(goal);
    if (!IsRunnable(goal.term)) RaiseRunError(ErrorCode::NotCallable, "pl_call");
    if (goal.term->kind == TermKind::AndGroup) return CallAndGroup(goal);
    if (goal.term->kind == TermKind::Tag) return CallOnce(goal);

    ZULFunctor& predicate = *goal.term->functor;
    if (!predicate.IsCallable()) return Result::Fail;
    if (predicate.marks.visited) return CallStatusFunctor(goal);
    if (predicate.marks.underEvaluation) return Result::Fail;

    const Clauses which = ClausesFor(predicate);
    predicate.marks.reevaluating = false;
    const Result result = TryClauses(goal, which);
    if (result == Result::True) {
        RecordGoalValues(goal, Recording::WithReadList);
        NoteAnswered(predicate, which);
    }
    return ReportedOutside(result);
}

Result Solver::CallConjunction(ZULBinding first, ZULBinding rest, std::string_view operation) {
    first = bindings_.Follow(first);
    if (!IsRunnable(first.term)) RaiseRunError(ErrorCode::NotCallable, operation);
    if (first.term->IsFunctor()) return TryClauses(first, ClausesFor(*first.term->functor), &rest);

    const Result result = Call(first);
    return result == Result::True ? Call(rest) : result;
}

Result Solver::Apply(ZULBinding goal) {
    goal = bindings_.Follow(goal);
    if (!IsRunnable(goal.term)) RaiseRunError(ErrorCode::NotCallable, "pl_apply");
    if (!goal.term->IsFunctor()) {
        Call(goal);
        return Result::True;
    }

    const ZULFunctor& predicate = *goal.term->functor;
    if (!predicate.IsCallable()) return Result::Fail;
    if (predicate.marks.visited) return CallStatusFunctor(goal);
    if (TryClauses(goal, Clauses::All) == Result::True) RecordGoalValues(goal, Recording::WithReadList);
    return Result::True;
}

Solver::Clauses Solver::ClausesFor(const ZULFunctor& predicate) const {
    return unboundMode_ && !predicate.builtin && !predicate.marks.reevaluating ? Clauses::DefaultsOnly : Clauses::All;
}

/// With `rest`, a clause counts only when the rest of the conjunction succeeds after it.
Result Solver::TryClauses(ZULBinding goal, Clauses which, const ZULBinding* rest) {
    // An operand without a value would match `_X+_Y`, and so would its `_X`, without end.
    if (goal.term->Is(Keyword::Is) && bindings_.Follow(goal.Child(1)).term->IsOpen()) return Result::Fail;

    const ZULFunctor& predicate = *goal.term->functor;
    const uint32_t call = ++context_.callCount;
    const Bindings::Mark mark = bindings_.Save();

    for (const ClauseList* list : {&predicate.clauses, &predicate.completions, &predicate.defaults}) {
        if (which == Clauses::DefaultsOnly && list != &predicate.defaults) continue;
        for (const Clause* clause = list->First(); clause; clause = clause->next) {
            Spend(clause->slots + 1);
            if (!clause->answers) continue;

            Result result = predicate.marks.visited ? CallStatusFunctor(goal) : ResolveClause(goal, *clause, call);
            if (rest && (result == Result::True || result == Result::Cut)) {
                const Result after = Call(*rest);
                if (after != Result::Fail || result != Result::Cut) result = after;
            }
            if (result == Result::True) return result;
            bindings_.Restore(mark);
            if (result != Result::Fail) return result;
        }
    }
    return Result::Fail;
}

Result Solver::ResolveClause(ZULBinding goal, const Clause& clause, uint32_t call) {
    const NestingGuard nesting = Nest();
    if (goal.term->functor->builtinFunction) return RunBuiltin(goal);

    clauseNumber_ = clause.number;
    const ZULFrame frame = bindings_.NewFrame(clause.slots, call);
    Result result = Result::Fail;
    if (clause.body) {
        if (!UnifyFunctors(goal, {clause.head, frame})) return Result::Fail;
        result = RunBody(goal, clause, frame);
    } else {
        TraceStep({}, goal, clause.number);
        result = ResultOf(UnifyArguments(goal, {clause.head, frame}));
    }

    if (result == Result::True) {
        if (collectsReads_) NoteReads(clause.head);
        if (openBodies_ == 0) CommitReads();
    }
    TraceStep(result, goal, clause.number);
    return result;
}

Result Solver::RunBuiltin(ZULBinding goal) {
    TraceStep({}, goal, 0);
    const Result result = goal.term->functor->builtinFunction(BuiltinCall(*this, goal));
    TraceStep(result, goal, 0);
    return result;
}

Result Solver::RunBody(ZULBinding goal, const Clause& clause, ZULFrame frame) {
    TraceStep({}, goal, clause.number);
    const size_t readsBefore = pendingReads_.size();
    ++openBodies_;
    const Result result = Call({clause.body, frame});
    --openBodies_;
    if (result == Result::True) return result;

    DropReadsFrom(readsBefore);
    // Also when the cut is the body's last goal: such a clause fails, and rule texts rely on it.
    return result == Result::Cut ? Result::CutFail : Result::Fail;
}

void Solver::NoteReads(Term head) {
    if (!head->IsCompound() || head->functor->builtin) return;
    Spend();
    NoteRead(*head->functor);
    for (Term argument : Subgoals(head)) NoteReads(argument);
}

void Solver::NoteRead(ZULFunctor& functor) {
    if (openBodies_ == 0) return state_.AddRead(functor);
    QueryMarks& marks = state_.Touch(functor);
    if (!marks.read && !std::exchange(marks.readPending, true)) pendingReads_.push_back(&functor);
}

void Solver::DropReadsFrom(size_t first) {
    for (size_t i = first; i < pendingReads_.size(); ++i) pendingReads_[i]->marks.readPending = false;
    pendingReads_.resize(first);
}

void Solver::CommitReads() {
    for (ZULFunctor* functor : pendingReads_) {
        functor->marks.readPending = false;
        state_.AddRead(*functor);
    }
    pendingReads_.clear();
}

Result Solver::CallOnce(ZULBinding tag) {
    OnceState& once = *tag.term->once;
    if (once.decidedIn == tag.frame.call) return ResultOf(once.succeeded);
    const Result result = Call(tag.Child(0));
    once = {tag.frame.call, result == Result::True};
    return result;
}

Result Solver::CallAndGroup(ZULBinding group) {
    if (group.term->Children().empty()) return Result::Fail;

    const Bindings::Mark mark = bindings_.Save();
    for (Term member : group.term->Children()) {
        const Result result = CallGroupMember(bindings_.Follow({member, group.frame}));
        if (result == Result::True) continue;
        bindings_.Restore(mark);
        return ReportedOutside(result);
    }

    for (Term member : group.term->Children()) {
        const Term goal = bindings_.Follow(StripTags({member, group.frame})).term;
        if (goal->IsFunctor()) NoteAnswered(*goal->functor, ClausesFor(*goal->functor));
    }
    return Result::True;
}

Result Solver::CallGroupMember(ZULBinding goal) {
    Spend();
    if (goal.term->kind == TermKind::Tag) return CallOnce(goal);
    if (!goal.term->IsFunctor()) RaiseRunError(ErrorCode::NotCallable, "pl_call_and_group");

    const ZULFunctor& predicate = *goal.term->functor;
    if (!predicate.IsCallable()) return Result::Fail;
    if (predicate.marks.visited) return CallStatusFunctor(goal);
    return TryClauses(goal, unboundMode_ && !predicate.builtin ? Clauses::DefaultsOnly : Clauses::All);
}

void Solver::NoteAnswered(ZULFunctor& predicate, Clauses which) {
    if (which == Clauses::DefaultsOnly) {
        // Its rules did not run, so the reason that they gave earlier still stands.
        if (!predicate.ruleTarget) return;
        predicate.reasonKept = true;
    } else {
        if (predicate.arity != 1 || predicate.builtin) return;
        // Pushing the state although no rule set one is what restores a control once its conflict is gone.
        if (!predicate.local && predicate.marks.propagationTarget &&
            context_.host.Ask(predicate, &ZULHostCallbacks::HasControl)) {
            predicate.marks.stateChanged = true;
        }
    }
    state_.AddChanged(predicate);
}

void Solver::TraceStep(std::optional<Result> result, ZULBinding goal, uint32_t clauseNumber) {
    if (!Tracing()) return;
    Trace& trace = context_.trace;
    trace.Print(TraceLabel(result));
    trace.Print(clauseNumber > 0 ? "[%3d] " : "      ", {clauseNumber});
    ZULArena scratch;
    const Term detached = bindings_.Detach(scratch, goal);
    PrintGoal(trace, detached, goal.frame.call);
    trace.PrintAndFlush("\n");
}

}  // namespace vms::rules
