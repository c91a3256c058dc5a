#include "rules/reader/expansion.h"

#include <set>

#include "rules/reader/preprocessor.h"
#include "rules/reader/simplify.h"
#include "rules/store/error.h"

namespace vms::rules {
namespace {

bool Holds(const Environment& environment, Keyword atom) {
    switch (atom) {
        case Keyword::Win9x: return environment.win95 || environment.win98;
        case Keyword::Win95: return environment.win95;
        case Keyword::Win98: return environment.win98;
        case Keyword::WinNt: return environment.winNt;
        case Keyword::Win2k: return environment.win2k;
        case Keyword::Foliamixer: return environment.foliamixer;
        default: return environment.sdk;
    }
}

/// What an element-control goal says about one choice, in the words of that choice's own rule.
Keyword WordFor(Keyword control) {
    switch (control) {
        case Keyword::DisableElement: return Keyword::Disable;
        case Keyword::EnableElement: return Keyword::Enable;
        case Keyword::ShowElement: return Keyword::Show;
        case Keyword::HideElement: return Keyword::Hide;
        case Keyword::UnsupportedElement: return Keyword::Unsupported;
        case Keyword::ReasonElement: return Keyword::Reason1;
        case Keyword::SetReasonElement: return Keyword::SetReason1;
        default: return Keyword::CopyReason1;
    }
}

[[noreturn]] void RaiseBadOperand(Term goal, int position) {
    RaiseLoadError(ErrorCode::BadOperand, {goal->functor->Name(), goal->functor->arity, position});
}

/// One element-control goal of a rule, with the choices that it names in order of creation.
struct Control {
    bool Covers(Term element, Atom& choice) const {
        return goal->Child(0) == element && (goal->Child(1)->kind == TermKind::Anonymous ||
                                             std::ranges::binary_search(choices, &choice, BySerial{}));
    }

    Term goal;
    std::pmr::vector<Atom*> choices;
};

class Expansion {
public:
    explicit Expansion(ZULContext& context) : context_(context), terms_(context.terms) {}

    void Expand(Clause& rule) {
        // Taken first, so that a rule with an error does not stop every later text as well.
        const RewriteNeeds needs = std::exchange(rule.needs, {});
        context_.line = rule.number;

        // The choices' clauses are cut from this body, which is simplified only when its own goals left truth behind.
        Term body = rule.body;
        if (needs.environment) body = ReplaceEnvironment(body);
        if (needs.select) body = ReplaceSelect(body);
        if (needs.wait) body = ReplaceWait(rule.Predicate(), body);
        if (needs.simplify) body = SimplifyTruth(terms_, body);
        if (needs.environment || needs.select || needs.wait) rule.body = SimplifyTruth(terms_, body);
        if (needs.elementControl) ExpandElementControl(rule, body);
    }

private:
    /// Replaces each goal for which `replace` answers a term, and looks inside the others.
    template <typename Replace>
    Term ReplaceGoals(Term goal, const Replace& replace) {
        if (const Term replacement = replace(goal)) return replacement;
        return MapSubgoals(terms_.Arena(), goal, [&](Term subgoal) { return ReplaceGoals(subgoal, replace); });
    }

    Term ReplaceEnvironment(Term body) {
        return ReplaceGoals(body, [&](Term goal) {
            return IsEnvironment(goal->keyword) ? terms_.Truth(Holds(context_.environment, goal->keyword)) : nullptr;
        });
    }

    Term ReplaceSelect(Term body) {
        return ReplaceGoals(body, [&](Term goal) -> Term {
            const bool enables = goal->Is(Keyword::SelectEnable);
            if (!enables && !goal->Is(Keyword::SelectShow)) return nullptr;
            const Term allOff = terms_.Compound(enables ? Keyword::DisableElement : Keyword::HideElement,
                                                {goal->Child(0), &kAnonymous});
            const Term listedOn = terms_.Compound(enables ? Keyword::EnableElement : Keyword::ShowElement,
                                                  {goal->Child(0), goal->Child(1)});
            return terms_.Compound(Keyword::And, {allOff, listedOn});
        });
    }

    Term ReplaceWait(const ZULFunctor& predicate, Term body) {
        return ReplaceGoals(body, [&](Term goal) -> Term {
            if (!goal->Is(Keyword::Wait)) return nullptr;
            DeclareWaits(terms_.ElementNamed(*predicate.name), goal->Child(0));
            return terms_.Truth(true);
        });
    }

    void DeclareWaits(ZULFunctor& waiter, Term list) {
        if (!list->IsList()) RaiseLoadError(ErrorCode::WaitNeedsList);
        for (Term name : ElementsAndTail(list)) {
            if (name->kind == TermKind::Nil) continue;
            if (name->IsCompound()) RaiseLoadError(ErrorCode::WaitElementNotAtom);
            if (!name->IsAtom()) RaiseLoadError(ErrorCode::WaitNeedsList);

            ZULFunctor& awaited = terms_.ElementNamed(NameOf(name));
            waiter.Facts().waitsFor.push_back(&awaited);
            awaited.AddReferrer(waiter);
        }
    }

    void ExpandElementControl(Clause& rule, Term body) {
        controls_.clear();
        CollectControls(body);

        // A choice that several goals name would get the very same clause from each.
        std::pmr::set<std::pair<Term, Atom*>> made(&scratch_);
        for (const auto& [goal, choices] : controls_) {
            for (Atom* choice : choices) {
                if (made.emplace(goal->Child(0), choice).second) AddValueClause(body, goal->Child(0), *choice);
            }
        }

        rule.body = SimplifyTruth(terms_, StripStateGoals(rule.body));
        if (rule.body->Is(Keyword::True)) rule.answers = false;
    }

    void CollectControls(Term goal) {
        if (IsElementControl(goal->keyword)) return controls_.push_back({goal, ControlledChoices(goal)});
        for (Term subgoal : Subgoals(goal)) CollectControls(subgoal);
    }

    std::pmr::vector<Atom*> ControlledChoices(Term goal) {
        std::pmr::vector<Atom*> choices(&scratch_);
        if (!goal->Child(0)->IsAtom()) RaiseBadOperand(goal, 1);
        const Term operand = goal->Child(1);
        if (IsElementReason(goal->keyword)) {
            if (!operand->IsAtom()) RaiseBadOperand(goal, 2);
            choices.push_back(&NameOf(operand));
        } else if (operand->kind == TermKind::Anonymous) {
            for (Atom* choice : AllChoices(terms_.ElementNamed(NameOf(goal->Child(0))))) choices.push_back(choice);
        } else {
            if (!operand->IsList()) RaiseBadOperand(goal, 2);
            ForEachSubterm(operand, [&](Term listed) {
                if (listed->IsAtom()) {
                    choices.push_back(&NameOf(listed));
                } else if (listed->kind != TermKind::Variable && listed->kind != TermKind::Nil) {
                    RaiseLoadError(ErrorCode::BadChoiceInList);
                }
            });
        }
        std::ranges::sort(choices, BySerial{});
        return choices;
    }

    const std::vector<Atom*>& AllChoices(ZULFunctor& element) {
        std::vector<Atom*>& choices = element.Facts().choices;
        if (choices.empty()) {
            for (const ChoiceRow& row : context_.host.Ask(element, &ZULHostCallbacks::GetChoiceTable)) {
                choices.push_back(&terms_.InternName(row.keyword));
            }
        }
        return choices;
    }

    /// Adds `Element@Choice(_) :- Element(_), Body`, with the rule body's element-control goals put in that choice's
    /// terms.
    void AddValueClause(Term ruleBody, Term elementName, Atom& choice) {
        ZULFunctor& element = terms_.ElementNamed(NameOf(elementName));
        ZULFunctor& predicate = terms_.ElementNamed(terms_.ChoiceName(*element.name, choice));
        element.ruleTarget = true;

        const Term head = terms_.Compound(predicate, {&kAnonymous});
        const Term condition = SpecializeBody(ruleBody, elementName, choice);
        Term body = terms_.Compound(Keyword::And, {terms_.Compound(element, {&kAnonymous}), condition});
        body = SimplifyTruth(terms_, ReplaceEnable(terms_, head, body));
        if (body->Is(Keyword::Fail)) return;

        Program& program = context_.program;
        Clause& clause = program.NewClause(terms_.Compound(Keyword::Rule, {head, body}));
        program.Add(clause);
        predicate.inClauseIndex = true;
        CollectReferrers(clause);
        program.EnsureCatchAll(predicate);
        // This clause may be the only one that mentions the element as a goal.
        program.EnsureDefault(element);
    }

    Term SpecializeBody(Term body, Term element, Atom& choice) {
        // This walk meets the goals in the order in which they were collected.
        auto control = controls_.begin();
        return ReplaceGoals(body, [&](Term goal) -> Term {
            if (!IsElementControl(goal->keyword)) return nullptr;
            if (!(control++)->Covers(element, choice)) return terms_.Truth(true);
            if (!IsElementReason(goal->keyword)) return terms_.AtomTerm(WordFor(goal->keyword));

            const Term reason = goal->Child(2);
            return terms_.Compound(WordFor(goal->keyword),
                                   {reason->IsFunctor() ? terms_.AtomTerm(NameOf(reason)) : reason});
        });
    }

    Term StripStateGoals(Term body) {
        return ReplaceGoals(body, [&](Term goal) {
            const bool strip =
                IsStateWord(goal->keyword) || IsElementControl(goal->keyword) || goal->Is(Keyword::Constant);
            return strip ? terms_.Truth(true) : nullptr;
        });
    }

    ZULContext& context_;
    TermStore& terms_;
    std::pmr::unsynchronized_pool_resource scratch_;
    std::vector<Control> controls_;  ///< of the rule being expanded
};

}  // namespace

void ExpandClauses(ZULContext& context) {
    // The clauses that this appends need no expansion themselves. Those after a rule with an error are left for the
    // next text, so that one broken rule does not leave the others unexpanded for good.
    std::vector<Clause*>& clauses = context.program.Unexpanded();
    struct Done {
        ~Done() { clauses.erase(clauses.begin(), clauses.begin() + static_cast<ptrdiff_t>(count)); }
        std::vector<Clause*>& clauses;
        size_t count = 0;
    } done{clauses};

    Expansion expansion(context);
    while (done.count < clauses.size()) {
        Clause& clause = *clauses[done.count++];
        // A query in the text may have retracted it.
        if (clause.answers) expansion.Expand(clause);
    }
}

}  // namespace vms::rules
