/*
 * Rewrites one clause at a time while rules are loaded, so that goals written in short form name
 * the element of the clause's head. Preprocess is the main path: it checks the targets that the
 * body names, lets NoteNeeds walk the body and set the flags in RewriteNeeds, and then runs the
 * rewrites that those flags ask for. Besides the new body, the passes leave marks on shared state:
 * ruleTarget on elements, constantValue on predicates and constantsDefined on the context.
 */
#include "rules/reader/preprocessor.h"

#include <string>

#include "rules/reader/simplify.h"
#include "rules/store/error.h"

namespace vms::rules {
namespace {

struct StateWord {
    Keyword word;
    Keyword goal;
    bool on;
};

// Opposite words share a goal and differ in its last argument: `enable` and `disable` both become
// Enable3, with on and off. ReplaceEnable uses the row it finds without testing for a miss, so
// each keyword that IsStateWord accepts needs a row here.
constexpr StateWord kStateWords[] = {
    {Keyword::Disable, Keyword::Enable3, false},
    {Keyword::Enable, Keyword::Enable3, true},
    {Keyword::Show, Keyword::Show3, true},
    {Keyword::Hide, Keyword::Show3, false},
    {Keyword::ReadOnly, Keyword::ReadOnly3, true},
    {Keyword::Writable, Keyword::ReadOnly3, false},
    {Keyword::Unsupported, Keyword::Unsupported3, true},
};

[[noreturn]] void RaiseAbout(ErrorCode code, const ZULFunctor& functor) {
    RaiseLoadError(code, {functor.Name(), functor.arity});
}

bool IsShortReason(Keyword keyword) {
    return IsBetween(keyword, Keyword::Reason1, Keyword::CopyReason1);
}

// Compares the address of the name, not its text. A goal whose first argument is a variable does
// not match, as that argument must be an atom.
bool AimsAt(Term goal, const ZULFunctor& predicate) {
    return goal->Child(0)->IsAtom() && &NameOf(goal->Child(0)) == predicate.name;
}

// Descends through subgoals until it meets a goal that names a target. Such a goal raises an error
// unless the head has exactly one argument and the target is the head's own name.
void CheckTargets(TermStore& terms, const ZULFunctor& predicate, Term goal) {
    const bool aboutReason = goal->Is(Keyword::Reason3) || goal->Is(Keyword::CopyReason2);
    if (aboutReason) terms.ElementNamed(*predicate.name).ruleTarget = true;

    if (!aboutReason && !IsControlStateGoal(goal->keyword)) {
        for (Term subgoal : Subgoals(goal)) CheckTargets(terms, predicate, subgoal);
    } else if (predicate.arity != 1 || !AimsAt(goal, predicate)) {
        RaiseAbout(ErrorCode::DifferentTarget, *goal->functor);
    }
}

// The first branch that fits a goal decides, and the parts of that goal are not visited; a goal
// that fits none is searched through its subgoals. With the raw-rules option, the branches that
// depend on `expands` are passed over.
void NoteNeeds(ZULContext& context, const ZULFunctor& predicate, Term goal, RewriteNeeds& needs) {
    const Keyword keyword = goal->keyword;
    const bool expands = !context.HasOption(option::kRawRules);
    const bool waits = expands && keyword == Keyword::Wait;

    if (IsStateWord(keyword) || IsShortReason(keyword) || keyword == Keyword::Constant || waits) {
        if (predicate.base) RaiseAbout(ErrorCode::NotAllowedInProperty, *goal->functor);
        if (keyword == Keyword::Constant) context.constantsDefined = true;
        (waits ? needs.wait : keyword == Keyword::Reason1 ? needs.reason : needs.stateWords) = true;
        // ReplaceEnable puts `true` where `constant` stood, which is left for simplification to
        // remove.
        needs.simplify |= waits || keyword == Keyword::Constant;
    } else if (IsControlStateGoal(keyword)) {
        needs.stateWords = needs.simplify = true;
    } else if (IsArithmetic(keyword)) {
        needs.arithmetic = true;
    } else if (keyword == Keyword::SelectEnable || keyword == Keyword::SelectShow) {
        needs.select = needs.elementControl = true;
    } else if (expands && IsElementControl(keyword)) {
        needs.elementControl = true;
    } else if (expands && IsEnvironment(keyword)) {
        needs.environment = true;
    } else {
        for (Term subgoal : Subgoals(goal)) NoteNeeds(context, predicate, subgoal, needs);
    }
}

// For a head named a, Reason1(r) becomes Reason3(a, 1, r) and CopyReason1(r) becomes
// CopyReason2(a, r). Whatever else IsShortReason accepts becomes SetReason3(a, 1, r).
Term AimReason(TermStore& terms, const ZULFunctor& predicate, Term goal) {
    const Term reason = goal->Child(0);
    if (!reason->IsValue() && reason->kind != TermKind::Variable) {
        RaiseLoadError(ErrorCode::BadReason, {goal->functor->Name()});
    }
    terms.ElementNamed(*predicate.name).ruleTarget = true;

    const Term name = terms.AtomTerm(*predicate.name);
    if (goal->Is(Keyword::CopyReason1)) return terms.Compound(Keyword::CopyReason2, {name, reason});
    return terms.Compound(goal->Is(Keyword::Reason1) ? Keyword::Reason3 : Keyword::SetReason3,
                          {name, terms.Integer(1), reason});
}

void MakeConstant(Term head) {
    ZULFunctor& predicate = *head->functor;
    if (!predicate.local) RaiseLoadError(ErrorCode::ConstantNotLocal);
    // With any other number of arguments no value is recorded, so Substitute will not treat goals
    // of this predicate as constants.
    if (predicate.arity != 1) return;
    if (!head->Child(0)->IsValue()) RaiseLoadError(ErrorCode::BadConstantValue);
    predicate.constantValue = head->Child(0);
}

Term ArityOf(TermStore& terms, const ZULFunctor& predicate) {
    return terms.Integer(static_cast<int32_t>(predicate.arity));
}

// Stops at a Reason1 and does not look inside it. If ReplaceEnable ran first, it has already
// turned the one-argument reasons into long forms, and this pass finds none left.
Term ReplaceReason(TermStore& terms, const ZULFunctor& predicate, Term goal) {
    if (!goal->Is(Keyword::Reason1)) {
        return MapSubgoals(terms.Arena(), goal, [&](Term subgoal) { return ReplaceReason(terms, predicate, subgoal); });
    }
    terms.ElementNamed(*predicate.name).ruleTarget = true;
    return terms.Compound(Keyword::Reason3,
                          {terms.AtomTerm(*predicate.name), ArityOf(terms, predicate), goal->Child(0)});
}

}  // namespace

Term ReplacePropertyTerms(TermStore& terms, Term term) {
    if (term->Is(Keyword::PropertyOf)) {
        const Term element = term->Child(0);
        const Term property = term->Child(1);
        const auto hasOneArgument = [](Term side) { return side->IsFunctor() && side->functor->arity == 1; };
        if (hasOneArgument(element) && !element->functor->builtin && hasOneArgument(property)) {
            // The arguments change places, value first and key second: E(k)::P(v) becomes a term
            // of E's property P with the arguments (v, k).
            return terms.Compound(terms.Property(*element->functor, NameOf(property)),
                                  {property->Child(0), element->Child(0)});
        }
    }
    if (term->IsList() && !Contains(term, [](Term part) { return part->Is(Keyword::PropertyOf); })) return term;
    return MapSubterms(terms.Arena(), term, [&](Term child) { return ReplacePropertyTerms(terms, child); });
}

RewriteNeeds PreprocessorCheck(ZULContext& context, const Clause& rule) {
    RewriteNeeds needs;
    NoteNeeds(context, rule.Predicate(), rule.body, needs);
    return needs;
}

void Preprocess(ZULContext& context, Clause& rule) {
    TermStore& terms = context.terms;
    const ZULFunctor& predicate = rule.Predicate();
    // Tested before the rewrites, because ReplaceEnable may set constantValue for this very
    // clause. A value found here comes from an earlier one.
    if (predicate.constantValue && rule.body->IsFunctor()) RaiseAbout(ErrorCode::ConstantRedefined, predicate);
    // Must see the body as written. ReplaceReason turns a reason under a two-argument head into
    // Reason3(name, 2, r), which this check would reject.
    CheckTargets(terms, predicate, rule.body);

    rule.needs = PreprocessorCheck(context, rule);
    if (rule.needs.stateWords) rule.body = ReplaceEnable(terms, rule.head, rule.body);
    if (rule.needs.reason) rule.body = ReplaceReason(terms, predicate, rule.body);
    if (rule.needs.arithmetic) {
        rule.body = FoldConstants(terms, rule.body);
        // The value may have been set just above by ReplaceEnable, so this also stops a clause
        // that combines `constant` with arithmetic.
        if (predicate.constantValue && !rule.body->Is(Keyword::True)) RaiseLoadError(ErrorCode::ConstantTooComplex);
    }
}

Term ReplaceEnable(TermStore& terms, Term head, Term body) {
    const ZULFunctor& predicate = *head->functor;
    if (IsStateWord(body->keyword)) {
        const StateWord& word = *std::ranges::find(kStateWords, body->keyword, &StateWord::word);
        return terms.Compound(word.goal,
                              {terms.AtomTerm(*predicate.name), ArityOf(terms, predicate), terms.OnOff(word.on)});
    }
    if (IsShortReason(body->keyword)) return AimReason(terms, predicate, body);
    // A single choice's clause is cut from its setting's rule, and must not take the setting's states along.
    if (IsControlStateGoal(body->keyword)) return AimsAt(body, predicate) ? body : terms.Truth(true);
    if (body->Is(Keyword::Constant)) {
        MakeConstant(head);
        return terms.Truth(true);
    }
    return MapSubgoals(terms.Arena(), body, [&](Term subgoal) { return ReplaceEnable(terms, head, subgoal); });
}

void ReplaceNoPropagateHead(ZULContext& context, Clause& clause) {
    const ZULFunctor& written = clause.Predicate();
    if (written.Name() != kNoPropagateName) return;
    if (written.base) RaiseLoadError(ErrorCode::NoPropagateInProperty);
    if (written.arity != 1) RaiseLoadError(ErrorCode::NoPropagateArity);

    // The counter lives in the context and moves on with each use, so two such clauses do not
    // share a predicate: a count of 3 gives a name ending in @3 and leaves 4 for the next.
    const std::string name = std::string(kNoPropagateName) + '@' + std::to_string(context.noPropagateCount++);
    ZULFunctor& fresh = context.terms.Functor(name, 1);
    fresh.noPropagate = true;
    clause.head = context.terms.Compound(fresh, {clause.head->Child(0)});
}

}  // namespace vms::rules
