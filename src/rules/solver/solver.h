#pragma once

#include <vector>

#include "rules/context.h"
#include "rules/solver/bindings.h"
#include "rules/solver/query_state.h"
#include "rules/store/error.h"

namespace vms::rules {

/// Runs the goals of one query and of the propagation that follows it.
///
/// This is no general Prolog machine: a clause yields at most one solution, and only a conjunction backtracks, into the
/// clauses of its first goal. Backtracking undoes bindings, but neither states nor anything told to the host.
class Solver {
public:
    explicit Solver(ZULContext& context) : context_(context), unboundMode_(context.HasOption(option::kUnboundMode)) {}

    ZULContext& Context() const { return context_; }
    Bindings& Variables() { return bindings_; }
    QueryState& State() { return state_; }
    /// For terms that need only last as long as the query.
    ZULArena& Arena() { return arena_; }
    uint32_t ClauseNumber() const { return clauseNumber_; }
    /// The name of the element whose change caused the running re-evaluation, if any.
    const Atom* PropagationSource() const { return propagationSource_; }

    // solver.cpp
    ZULFrame NewFrame(uint32_t slots);
    /// Runs the query's own goal.
    Result RunQuery(ZULBinding goal);
    /// Runs an element's rules again, in unbound mode, and records the value that they give it.
    Result Reevaluate(ZULFunctor& element);
    Result Call(ZULBinding goal);
    /// `operation` names the caller in an error.
    Result CallConjunction(ZULBinding first, ZULBinding rest, std::string_view operation);
    /// Runs a goal by its rules, even in unbound mode.
    Result Apply(ZULBinding goal);
    /// Counts work against the goal's allowance; running out is an error, which is how an endless rule ends.
    void Spend(uint32_t steps = 1);

    // unify.cpp
    /// A failure may leave bindings behind, for the caller to restore.
    bool Unify(ZULBinding left, ZULBinding right);
    /// For two terms of one functor; does not run a built-in.
    bool UnifyArguments(ZULBinding left, ZULBinding right);
    /// Fails when there is no value.
    bool UnifyWithValue(ZULBinding term, Term value);
    bool Identical(ZULBinding left, ZULBinding right);

    // recorded_values.cpp
    /// These work a `$` variable out by its rules when it has no value yet.
    Term CurrentValue(ZULFunctor& element);
    Term CurrentPropertyValue(ZULFunctor& property, Atom& key);

private:
    // Each level takes a few hundred bytes of the stack, and each goal of a conjunction two levels.
    static constexpr int kMaxNesting = 600;
    static constexpr uint32_t kStepsPerGoal = 500'000;

    enum class Clauses { All, DefaultsOnly };
    enum class Recording { WithReadList, ValuesOnly };

    NestingGuard Nest() { return {nesting_, kMaxNesting}; }
    bool Tracing() const { return context_.HasOption(option::kTrace) && unifying_ == 0; }

    void MarkQueryFunctors(Term goal);
    Clauses ClausesFor(const ZULFunctor& predicate) const;
    Result TryClauses(ZULBinding goal, Clauses which, const ZULBinding* rest = nullptr);
    Result ResolveClause(ZULBinding goal, const Clause& clause, uint32_t call);
    Result RunBuiltin(ZULBinding goal);
    Result RunBody(ZULBinding goal, const Clause& clause, ZULFrame frame);
    Result CallOnce(ZULBinding tag);
    Result CallAndGroup(ZULBinding group);
    Result CallGroupMember(ZULBinding goal);
    void NoteAnswered(ZULFunctor& predicate, Clauses which);
    void NoteReads(Term head);
    /// A body's reads reach the query only when the body succeeds, and those of a body that fails are forgotten.
    void NoteRead(ZULFunctor& functor);
    void DropReadsFrom(size_t first);
    void CommitReads();
    /// Without a result, the line that announces the call.
    void TraceStep(std::optional<Result> result, ZULBinding goal, uint32_t clauseNumber);

    bool UnifyFunctors(ZULBinding left, ZULBinding right);
    ZULBinding StripTags(ZULBinding term) const;

    Result CallStatusFunctor(ZULBinding goal);
    void Evaluate(ZULFunctor& variable, Term key);
    Atom* PropertyKeyOf(ZULBinding goal) const;
    Term StoredValue(ZULBinding goal, size_t argument) const;
    void StoreValue(ZULBinding goal, size_t argument, Term value);
    void RecordGoalValues(ZULBinding goal, Recording recording);
    bool BoundLastQuery(ZULBinding goal, Recording recording, bool followVariables);
    bool RecordArgument(ZULBinding goal, size_t argument, ZULBinding value, Recording recording);
    bool RecordCurrentValue(ZULBinding goal, size_t argument);
    bool RecordNested(ZULBinding term, Recording recording);

    ZULContext& context_;
    ZULArena arena_;
    Bindings bindings_;
    QueryState state_;

    bool unboundMode_;
    bool collectsReads_ = true;
    /// What the bodies now running have read, each once. It reaches the read list when the outermost of them succeeds.
    std::vector<ZULFunctor*> pendingReads_;
    int openBodies_ = 0;

    const Atom* propagationSource_ = nullptr;
    uint32_t clauseNumber_ = 0;
    uint32_t stepsLeft_ = kStepsPerGoal;
    int nesting_ = 0;
    int unifying_ = 0;
};

}  // namespace vms::rules
