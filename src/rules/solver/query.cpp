#include "rules/solver/query.h"

#include <iterator>

#include "rules/solver/element_values.h"
#include "rules/solver/solver.h"
#include "rules/solver/waiting_list.h"
#include "rules/trace/printer.h"

namespace vms::rules {
namespace {

using Host = ZULHostCallbacks;

/// Only an element with rules of its own passes a change on at once; the referrers of the others are deferred.
bool PropagatesAtOnce(const ZULFunctor& element) {
    return !element.clauses.Empty() && !element.noPropagate;
}

void CollectVariables(Term term, std::map<Atom*, Term, BySerial>& variables) {
    if (term->kind == TermKind::Variable) variables.emplace(term->variableName, term);
    ForEachSubterm(term, [&](Term child) { CollectVariables(child, variables); });
}

class Query {
public:
    explicit Query(ZULContext& context) : context_(context), solver_(context) {}

    Result Execute(Term goal) {
        if (!goal->IsFunctor()) RaiseRunError(ErrorCode::NotCallable, "pl_execute_main");
        context_.program.RenumberIfChanged();

        const ZULBinding query{goal, solver_.NewFrame(goal->slots)};
        const Result result = solver_.RunQuery(query);
        if (Tracing()) TraceAnswer(query, result == Result::True);
        if (result == Result::True) {
            RemoveStaleReasons();
            if (!goal->functor->builtin) Propagate();
            for (ZULFunctor* element : InCreationOrder(state_.Changed())) PushState(*element);
            RemoveStaleReasons();
        }
        state_.Finish();
        return result;
    }

    Result ExecuteGoalOf(ZULFunctor& element, std::string_view heading) {
        if (Tracing()) trace_.PrintAndFlush("<< %s %s/%d >>\n", {heading, element.Name(), element.arity});
        return Execute(NewCompound(solver_.Arena(), element, {context_.terms.VariableX()}));
    }

private:
    bool Tracing() const { return context_.HasOption(option::kTrace); }

    void Propagate() {
        const std::vector<ZULFunctor*> read = InCreationOrder(state_.Read());
        for (ZULFunctor* element : read) element->marks.visited = true;

        std::vector<ZULFunctor*> sources;
        for (ZULFunctor* element : read) {
            if (HandOverAndTrace(*element) || element->forcePropagate) sources.push_back(element);
        }
        QueueReferrers(sources);

        while (!waiting_.Elements().empty()) {
            if (Tracing()) TraceWaitingList();
            PropagateFrom(waiting_.FetchCandidate());
        }
        for (ZULFunctor* element : deferred_) {
            if (!CanReevaluate(*element)) continue;
            Reevaluate(*element);
            MarkDecided(*element);
        }
    }

    void QueueReferrers(const std::vector<ZULFunctor*>& sources) {
        std::vector<ZULFunctor*> candidates;
        for (ZULFunctor* source : sources) {
            for (const bool atOnce : {true, false}) {
                for (ZULFunctor* referrer : source->Referrers()) {
                    if (PropagatesAtOnce(*referrer) != atOnce) continue;
                    referrer->propagatedFrom = source;
                    candidates.push_back(referrer);
                }
            }
        }

        // In a check, everything at the first level counts as caused by the setting that the user changed.
        const auto checked = std::ranges::find_if(sources, &ZULFunctor::forcePropagate);
        for (ZULFunctor* candidate : candidates) {
            waiting_.Put(*candidate, checked != sources.end() ? *checked : candidate->propagatedFrom);
        }
    }

    static bool CanReevaluate(const ZULFunctor& element) {
        return !element.marks.visited && element.arity == 1 && !element.base;
    }

    void PropagateFrom(ZULFunctor& element) {
        if (!CanReevaluate(element)) return;
        if (Reevaluate(element)) {
            if (element.marks.stateChanged && element.applied) element.marks.pushPending = true;
            if (PropagatesAtOnce(element)) {
                for (ZULFunctor* referrer : element.Referrers()) waiting_.Put(*referrer, &element);
            } else {
                std::ranges::copy(element.Referrers(), std::back_inserter(deferred_));
            }
        }
        MarkDecided(element);
    }

    /// True when the element's value changed.
    bool Reevaluate(ZULFunctor& element) {
        if (const ZULFunctor* source = element.propagatedFrom; source && Tracing()) {
            trace_.PrintAndFlush("<< propagate from %s/%d>>\n", {source->Name(), source->arity});
        }
        if (solver_.Reevaluate(element) != Result::True) return false;
        RemoveStaleReasons();
        return HandOverAndTrace(element);
    }

    void MarkDecided(ZULFunctor& element) {
        state_.AddRead(element);
        element.marks.visited = true;
        element.marks.queued = element.marks.placed = false;
        element.propagatedFrom = nullptr;
    }

    bool SettledEarlierInBatch(const ZULFunctor& element) const {
        return context_.inBatch && element.applied && !element.initialRun;
    }

    // A reason given in this query is marked as kept, so each element needs looking at only once.
    void RemoveStaleReasons() {
        for (; reasonsSeen_ < state_.Changed().size(); ++reasonsSeen_) {
            const ZULFunctor& element = *state_.Changed()[reasonsSeen_];
            if (!element.reasonKept && !SettledEarlierInBatch(element)) element.name->reason = nullptr;
        }
    }

    void PushState(ZULFunctor& element) {
        const QueryMarks& marks = element.marks;
        if (!marks.stateChanged || (SettledEarlierInBatch(element) && !marks.pushPending)) return;
        context_.host.Ask(element, marks.hidden ? &Host::HideControl : &Host::ShowControl);
        context_.host.Ask(element, marks.disabled ? &Host::DisableControl : &Host::EnableControl);
        context_.host.Ask(element, marks.readOnly ? &Host::SetControlReadOnly : &Host::SetControlWritable);
    }

    bool HandOverAndTrace(ZULFunctor& functor) {
        if (!HandOver(context_, functor)) return false;
        if (!Tracing()) return true;

        trace_.Print("\t");
        if (functor.base) trace_.Print("%s(_)::", {functor.base->Name()});
        trace_.Print("%s/%d[", {functor.Name(), functor.arity});
        if (functor.base) {
            for (const auto& [key, record] : functor.rows->bound) {
                if (!record.handedOver || !record.value->IsAtom()) continue;
                trace_.Print("%s->%s", {key->text, NameOf(record.value).text});
            }
        } else {
            PrintGoal(trace_, functor.bound[0], 0);
        }
        trace_.PrintAndFlush("]\n");
        return true;
    }

    void TraceWaitingList() {
        trace_.Print("<< [ ");
        for (const ZULFunctor* element : waiting_.Elements()) trace_.Print("%s ", {element->Name()});
        trace_.PrintAndFlush("] >>\n");
    }

    void TraceAnswer(ZULBinding query, bool succeeded) {
        ZULArena& arena = solver_.Arena();
        PrintTerm(context_, NewCompound(arena, context_.terms.Functor(Keyword::Query), {query.term}));
        trace_.PrintAndFlush(succeeded ? ".\t=>yes.\n" : ".\t=>no.\n");
        if (!succeeded || query.term->slots == 0) return;

        std::map<Atom*, Term, BySerial> variables;
        CollectVariables(query.term, variables);
        for (const auto& [name, variable] : variables) {
            trace_.Print("\t%s:=", {name->text});
            PrintTerm(context_, solver_.Variables().Detach(arena, {variable, query.frame}));
            trace_.Print(" ");
        }
        trace_.PrintAndFlush("\n");
    }

    ZULContext& context_;
    Trace& trace_ = context_.trace;
    Solver solver_;
    QueryState& state_ = solver_.State();
    WaitingList waiting_{state_, trace_};
    std::vector<ZULFunctor*> deferred_;
    size_t reasonsSeen_ = 0;
};

}  // namespace

Result ExecuteQuery(ZULContext& context, Term goal) {
    return Query(context).Execute(goal);
}

bool CheckConflict(ZULContext& context, ZULFunctor& element) {
    const ScopedFlag forced(element.forcePropagate);
    return Query(context).ExecuteGoalOf(element, "check conflict") == Result::True;
}

bool InitialConflict(ZULContext& context, ZULFunctor& element) {
    if (element.applied) return false;
    const ScopedFlag initial(element.initialRun);
    const Result result = Query(context).ExecuteGoalOf(element, "Initial conflict");
    element.applied = true;
    return result == Result::True;
}

}  // namespace vms::rules
