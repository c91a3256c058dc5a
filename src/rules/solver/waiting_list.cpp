#include "rules/solver/waiting_list.h"

namespace vms::rules {
namespace {

/// Each pass over the list that finds no candidate is followed by a less demanding one.
enum class Pass {
    Strict,           ///< also holds back what refers to an element that is held back
    AwaitAll,         ///< every awaited element must be decided
    AwaitQueuedOnly,  ///< an awaited element that is not queued will never be decided
};

bool MustWait(const ZULFunctor& element, Pass pass) {
    return std::ranges::any_of(element.WaitsFor(), [&](const ZULFunctor* awaited) {
        return !awaited->marks.visited && (pass != Pass::AwaitQueuedOnly || awaited->marks.queued);
    });
}

}  // namespace

void WaitingList::Put(ZULFunctor& element, ZULFunctor* source) {
    if (element.marks.visited || element.marks.queued || element.arity != 1) return;
    state_.Touch(element).queued = true;
    element.propagatedFrom = source;

    // The marks spare the common case a search of the list.
    auto firstReferrer = waiting_.end();
    if (!element.noPropagate &&
        std::ranges::any_of(element.Referrers(), [](const ZULFunctor* referrer) { return referrer->marks.queued; })) {
        firstReferrer = std::ranges::find_if(waiting_, [&](ZULFunctor* other) { return element.HasReferrer(*other); });
    }
    const auto position = waiting_.insert(firstReferrer, &element);
    element.marks.placed = true;
    if (firstReferrer == waiting_.end()) return;

    // Moving ahead of its referrers may have taken it ahead of elements that it refers to; those come along.
    (*firstReferrer)->marks.placed = false;
    for (auto next = std::next(firstReferrer); next != waiting_.end();) {
        const auto other = next++;
        if ((*other)->marks.placed && (*other)->HasReferrer(element)) {
            waiting_.splice(position, waiting_, other);
            element.marks.placed = false;
        }
    }
}

ZULFunctor& WaitingList::FetchCandidate() {
    const auto take = [&](std::list<ZULFunctor*>::iterator candidate) -> ZULFunctor& {
        ZULFunctor& element = **candidate;
        if (candidate != waiting_.begin()) waiting_.splice(waiting_.end(), waiting_, waiting_.begin(), candidate);
        waiting_.erase(candidate);
        return element;
    };

    ++fetches_;
    for (const Pass pass : {Pass::Strict, Pass::AwaitAll, Pass::AwaitQueuedOnly}) {
        for (auto candidate = waiting_.begin(); candidate != waiting_.end(); ++candidate) {
            const ZULFunctor& element = **candidate;
            const bool heldBack = pass == Pass::Strict && element.marks.heldBackInFetch == fetches_;
            if (!heldBack && !MustWait(element, pass)) return take(candidate);
            if (pass != Pass::Strict) continue;
            for (ZULFunctor* referrer : element.Referrers()) state_.Touch(*referrer).heldBackInFetch = fetches_;
        }
    }

    // The elements wait for each other in a circle.
    trace_.Print("<<ERROR: fetch_candidate/waiting list illegal status.>>\n");
    return take(waiting_.begin());
}

}  // namespace vms::rules
