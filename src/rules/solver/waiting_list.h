#pragma once

#include <list>

#include "rules/solver/query_state.h"
#include "rules/trace/trace.h"

namespace vms::rules {

/// The elements that a propagation has yet to re-evaluate, each kept ahead of those whose rules refer to it.
class WaitingList {
public:
    WaitingList(QueryState& state, Trace& trace) : state_(state), trace_(trace) {}

    const std::list<ZULFunctor*>& Elements() const { return waiting_; }

    /// Does nothing for an element that is queued or decided already.
    void Put(ZULFunctor& element, ZULFunctor* source);

    /// Takes the first element that need not wait for another. The list must not be empty.
    ZULFunctor& FetchCandidate();

private:
    QueryState& state_;
    Trace& trace_;
    std::list<ZULFunctor*> waiting_;
    uint32_t fetches_ = 0;
};

}  // namespace vms::rules
