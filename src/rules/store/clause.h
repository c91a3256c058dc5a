#pragma once

#include <cstdint>

#include "rules/store/term.h"

namespace vms::rules {

/// The rewrites that a rule's body asks for.
struct RewriteNeeds {
    // While the clause is read.
    bool stateWords = false;
    bool reason = false;
    bool arithmetic = false;
    // After the whole text is read.
    /// The body holds goals that leave `true` behind: the choices of its element-control goals are looked for in the
    /// body simplified.
    bool simplify = false;
    bool environment = false;
    bool select = false;
    bool wait = false;
    bool elementControl = false;

    bool AfterReading() const { return environment || select || wait || elementControl; }
};

struct Clause {
    ZULFunctor& Predicate() const { return *head->functor; }

    Term head = nullptr;
    Term body = nullptr;     ///< null for a fact
    Term entered = nullptr;  ///< the whole clause before later rewrites; its functors count it as a use
    uint32_t slots = 0;
    uint32_t number = 0;  ///< the source line, or the clause's position once the database has changed
    RewriteNeeds needs;
    bool answers = true;  ///< false once removed, or rewritten to nothing
    Clause* next = nullptr;
};

/// A predicate's clauses in order. A running goal may walk it while its rules add and remove clauses.
class ClauseList {
public:
    Clause* First() const { return first_; }
    bool Empty() const { return !first_; }

    void Append(Clause& clause) {
        (last_ ? last_->next : first_) = &clause;
        last_ = &clause;
    }

    void Prepend(Clause& clause) {
        clause.next = first_;
        first_ = &clause;
        if (!last_) last_ = &clause;
    }

    /// The clause keeps its `next`, for a goal that is trying it right now.
    void Remove(Clause& clause) {
        Clause* previous = nullptr;
        for (Clause* other = first_; other != &clause; other = other->next) previous = other;
        (previous ? previous->next : first_) = clause.next;
        if (last_ == &clause) last_ = previous;
        clause.answers = false;
    }

private:
    Clause* first_ = nullptr;
    Clause* last_ = nullptr;
};

}  // namespace vms::rules
