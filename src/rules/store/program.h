#pragma once

#include <deque>
#include <vector>

#include "rules/store/term_store.h"

namespace vms::rules {

/// A rule's head, or the fact itself.
inline Term HeadOf(Term clause) {
    return clause->Is(Keyword::Rule) ? clause->Child(0) : clause;
}

/// A load error for a built-in predicate, to which rules cannot add clauses.
void CheckNotBuiltin(const ZULFunctor& predicate);

/// Makes the clause's predicate a referrer of every element that its body mentions.
void CollectReferrers(const Clause& clause);

/// All clauses of a context: those that rules wrote, and those that the engine adds because the rules imply them.
class Program {
public:
    using Clauses = std::deque<Clause*>;
    enum class Position { First, Last };

    explicit Program(TermStore& terms) : terms_(terms) {}

    const Clauses& UserClauses() const { return users_; }
    const Clauses& Completions();
    const Clauses& Defaults() const { return defaults_; }
    /// The clauses that still ask for the rewrites that follow reading, in order.
    std::vector<Clause*>& Unexpanded() { return unexpanded_; }

    /// Splits a rule or a fact. A head that is neither an atom nor a compound term is a load error.
    Clause& NewClause(Term term);
    void AddBuiltin(Term term);
    void Add(Clause& clause, Position position = Position::Last);
    void Remove(Clause& clause);
    void Abolish(ZULFunctor& predicate);

    /// Adds what a new clause implies: the fallback of a `$` variable, and a default clause for each element and
    /// property that it mentions.
    void Complete(const Clause& clause);
    /// Lets the element answer with its current value when none of its rules applies.
    void EnsureDefault(ZULFunctor& element);
    /// Lets a single choice succeed when none of its rules applies, which is what enables and shows it again.
    void EnsureCatchAll(ZULFunctor& choice);

    void NoteChange() { changed_ = true; }
    /// Source lines mean nothing once rules have edited the database, so the trace shows positions from then on.
    void RenumberIfChanged();

private:
    void CompleteStatusVariable(const Clause& clause);
    void RecheckStatusVariable(ZULFunctor& variable);
    void SetCompletion(ZULFunctor& variable, Completion completion);
    void AddCompletion(ZULFunctor& predicate, Term argument);
    void AddDefaults(Term term);
    void ReleaseUses(Term term);

    TermStore& terms_;
    Clauses users_;
    Clauses completions_;
    Clauses defaults_;
    // Kept apart because by the time that the whole text is read, most clauses have left the cache.
    std::vector<Clause*> unexpanded_;
    bool changed_ = false;
};

}  // namespace vms::rules
