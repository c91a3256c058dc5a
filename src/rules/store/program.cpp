/*
 * Keeps a context's clauses in three lists, for user clauses, completions and defaults, and links
 * them to their predicates as well. A user clause is made by NewClause, entered by Add and given
 * its implied clauses by Complete; Remove and Abolish undo the entry. Use counts on functors,
 * raised by Add and lowered on removal, decide when a default leaves the listing. Removing clauses
 * also sets a flag that RenumberIfChanged later consumes.
 */
#include "rules/store/program.h"

#include "rules/store/error.h"

namespace vms::rules {
namespace {

// Looks through groups and built-in functors such as `,` and `not` down to the one-argument goals:
// the body `a(on), not b(off)` yields a and b. The arguments of those goals are not searched, and
// a predicate does not become its own referrer.
void CollectReferrers(ZULFunctor& predicate, Term goal) {
    if (goal->IsAtom()) return;
    if (!goal->IsFunctor() || goal->functor->builtin) {
        for (Term subgoal : Subgoals(goal)) CollectReferrers(predicate, subgoal);
    } else if (goal->functor->arity == 1 && goal->functor != &predicate) {
        goal->functor->AddReferrer(predicate);
    }
}

// Only elements and properties have a default clause to drop, so atoms go uncounted.
void CountUses(Term term) {
    if (term->IsCompound()) ++term->functor->uses;
    for (Term subgoal : Subgoals(term)) CountUses(subgoal);
}

bool IsStatusVariable(const ZULFunctor& functor) {
    return functor.arity == 1 && functor.local && !functor.base && !functor.constantValue && !functor.noPropagate;
}

// Folds one more clause into the result: on, on gives AllGiveOn, and a following off gives
// Impossible, which no later clause can undo. The head needs an argument, which IsStatusVariable
// ensures.
Completion CompletionAfter(Completion before, const Clause& clause) {
    const Term value = clause.head->Child(0);
    const Completion own = value->Is(Keyword::On)    ? Completion::AllGiveOn
                           : value->Is(Keyword::Off) ? Completion::AllGiveOff
                                                     : Completion::Impossible;
    return before == Completion::NoClauseYet || before == own ? own : Completion::Impossible;
}

}  // namespace

void CheckNotBuiltin(const ZULFunctor& predicate) {
    if (predicate.builtin) RaiseLoadError(ErrorCode::SystemFunctorRedefined, {predicate.Name()});
}

void CollectReferrers(const Clause& clause) {
    if (clause.body && clause.Predicate().arity > 0) CollectReferrers(clause.Predicate(), clause.body);
}

Clause& Program::NewClause(Term term) {
    if (!HeadOf(term)->IsFunctor()) RaiseLoadError(ErrorCode::ClauseNotFunctor);
    Clause& clause = terms_.Arena().New<Clause>();
    clause.head = HeadOf(term);
    clause.body = term->Is(Keyword::Rule) ? term->Child(1) : nullptr;
    // Add and Remove count uses over this term, so it has to stay the same while the clause is
    // entered, or the counts would drift.
    clause.entered = term;
    clause.slots = term->slots;
    return clause;
}

// The clause joins its predicate but not the user list, and its uses are not counted. The mark
// makes Abolish and EnsureDefault pass the predicate by.
void Program::AddBuiltin(Term term) {
    Clause& clause = NewClause(term);
    clause.Predicate().builtin = true;
    clause.Predicate().clauses.Append(clause);
}

void Program::Add(Clause& clause, Position position) {
    if (position == Position::First) {
        users_.push_front(&clause);
        clause.Predicate().clauses.Prepend(clause);
    } else {
        users_.push_back(&clause);
        clause.Predicate().clauses.Append(clause);
    }
    if (clause.needs.AfterReading()) unexpanded_.push_back(&clause);
    CountUses(clause.entered);
}

void Program::Remove(Clause& clause) {
    std::erase(users_, &clause);
    clause.Predicate().clauses.Remove(clause);
    ReleaseUses(clause.entered);
    NoteChange();
    // Has to follow the unlinking above, since it evaluates the clauses that are left.
    RecheckStatusVariable(clause.Predicate());
}

void Program::Abolish(ZULFunctor& predicate) {
    NoteChange();
    if (predicate.builtin) return;
    predicate.inClauseIndex = false;
    std::erase_if(users_, [&](const Clause* clause) { return &clause->Predicate() == &predicate; });
    while (Clause* clause = predicate.clauses.First()) {
        predicate.clauses.Remove(*clause);
        ReleaseUses(clause->entered);
    }
}

// An element that nothing mentions any more leaves the listing, but keeps answering through its default clause.
void Program::ReleaseUses(Term term) {
    // The count falls for every mention, so an element named twice in a clause loses two here,
    // just as CountUses added two.
    if (term->IsCompound() && --term->functor->uses == 0 && !term->functor->defaults.Empty()) {
        std::erase(defaults_, term->functor->defaults.First());
    }
    for (Term subgoal : Subgoals(term)) ReleaseUses(subgoal);
}

void Program::Complete(const Clause& clause) {
    CompleteStatusVariable(clause);
    AddDefaults(clause.head);
    if (clause.body) AddDefaults(clause.body);
}

void Program::CompleteStatusVariable(const Clause& clause) {
    ZULFunctor& variable = clause.Predicate();
    if (IsStatusVariable(variable)) SetCompletion(variable, CompletionAfter(variable.completion, clause));
}

// Removing a clause can lift Impossible, which the stored completion alone cannot show, so all
// remaining clauses are evaluated again: on, off without the off becomes AllGiveOn. With no clause
// left, the present completion stays.
void Program::RecheckStatusVariable(ZULFunctor& variable) {
    if (!IsStatusVariable(variable) || variable.clauses.Empty()) return;
    Completion completion = Completion::NoClauseYet;
    for (const Clause* clause = variable.clauses.First(); clause; clause = clause->next) {
        completion = CompletionAfter(completion, *clause);
    }
    SetCompletion(variable, completion);
}

void Program::SetCompletion(ZULFunctor& variable, Completion completion) {
    if (std::exchange(variable.completion, completion) == completion) return;
    if (Clause* outdated = variable.completions.First()) variable.completions.Remove(*outdated);
    if (completion != Completion::Impossible) {
        // The fallback answers with the opposite value: on when all clauses give off, and off when
        // all give on.
        AddCompletion(variable, terms_.OnOff(completion == Completion::AllGiveOff));
    }
}

// Outdated ones leave the list only here, because searching it for each would make loading quadratic.
const Program::Clauses& Program::Completions() {
    std::erase_if(completions_, [](const Clause* clause) { return !clause->answers; });
    return completions_;
}

void Program::EnsureCatchAll(ZULFunctor& choice) {
    if (choice.completions.Empty()) AddCompletion(choice, &kAnonymous);
}

void Program::AddCompletion(ZULFunctor& predicate, Term argument) {
    Clause& clause =
        NewClause(terms_.Compound(Keyword::Rule, {terms_.Compound(predicate, {argument}), terms_.Truth(true)}));
    completions_.push_back(&clause);
    predicate.completions.Append(clause);
}

void Program::AddDefaults(Term term) {
    if (term->IsCompound()) {
        ZULFunctor& functor = *term->functor;
        // Returning here also leaves the arguments unvisited, so nothing inside such a term gets a
        // default from this walk.
        if (functor.noPropagate || functor.constantValue) return;
        if (functor.arity == 1) EnsureDefault(functor);
    }
    for (Term subgoal : Subgoals(term)) AddDefaults(subgoal);
}

// For an element the clause has the head element(X) and the body cut, Status2(name, X). For a
// property the head holds the value Y and then the key X, and the body asks Status4(base, X, name,
// Y); the base element gets its own default first.
void Program::EnsureDefault(ZULFunctor& element) {
    if (element.builtin || !element.defaults.Empty()) return;

    const Term x = terms_.VariableX();
    const Term y = terms_.VariableY();
    const Term name = terms_.AtomTerm(*element.name);
    Term head = nullptr;
    Term lookup = nullptr;
    if (element.base) {
        EnsureDefault(*element.base);
        head = terms_.Compound(element, {y, x});
        lookup = terms_.Compound(Keyword::Status4, {terms_.AtomTerm(*element.base->name), x, name, y});
    } else {
        head = terms_.Compound(element, {x});
        lookup = terms_.Compound(Keyword::Status2, {name, x});
    }

    const Term body = terms_.Compound(Keyword::And, {terms_.AtomTerm(Keyword::Cut), lookup});
    Clause& clause = NewClause(terms_.Compound(Keyword::Rule, {head, body}));
    defaults_.push_back(&clause);
    element.defaults.Append(clause);
}

void Program::RenumberIfChanged() {
    if (!std::exchange(changed_, false)) return;
    uint32_t number = 0;
    // Numbers run on across the lists: with 3 user clauses and 2 completions, the defaults start
    // at 6. Completions() drops outdated clauses first, so they take no number.
    for (const Clauses* list : {&UserClauses(), &Completions(), &Defaults()}) {
        for (Clause* clause : *list) clause->number = ++number;
    }
}

}  // namespace vms::rules
