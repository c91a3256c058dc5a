#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/store/arena.h"
#include "rules/store/keyword.h"

namespace vms::rules {

struct Atom;
struct ZULFunctor;
struct ZULTerm;

/// Terms never change once built, so rewrites share whatever they leave alone. Atoms and integers are unique within a
/// context and compare by address.
using Term = const ZULTerm*;

/// Error messages show these numbers.
enum class TermKind : uint8_t {
    Variable = 1,
    Anonymous = 2,
    Integer = 3,
    Functor = 4,  ///< an atom or a compound term
    List = 5,     ///< children: head and tail
    Nil = 6,
    AndGroup = 13,  ///< goals that must all hold, without backtracking between them
    Member = 14,    ///< a set of atoms and integers that unifies with any of them
    Tag = 15,       ///< a condition that runs once for each call of its predicate
    TextEnd = 17,   ///< the parser met the end of the text where a term should begin
    Unbound = 18,
    TermEnd = 19,  ///< the parser met a period or a closing bracket where a term should begin
};

// No term can be built beyond these, which bounds the stack and the time of every walk over one.
inline constexpr int kMaxTermDepth = 255;  ///< a list counts as one level, however long
inline constexpr uint32_t kMaxTermSize = 0xFFFF;

struct OnceState {
    uint32_t decidedIn = 0;  ///< the predicate call for which `succeeded` holds
    bool succeeded = false;
};

/// Kept small, with its children right behind it, because touching fresh memory is most of the cost of a load.
struct ZULTerm {
    TermKind kind = TermKind::Nil;
    Keyword keyword = Keyword::None;  ///< of the functor
    bool writtenInfix = false;
    bool hasKey = false;  ///< a property's, behind its arguments
    int32_t value = 0;    ///< an integer's value, a variable's slot
    uint16_t size = 1;
    uint16_t slots = 0;  ///< how many variable slots a frame needs for this term
    uint16_t childCount = 0;
    uint8_t depth = 1;
    union {
        ZULFunctor* functor = nullptr;
        Atom* variableName;
        OnceState* once;  ///< of a tag
    };

    /// A property term has two: the property's value, then the key, which is a value of the base element.
    std::span<const Term> Children() const { return {reinterpret_cast<const Term*>(this + 1), childCount}; }
    ZULFunctor* FunctorOrNull() const { return IsFunctor() ? functor : nullptr; }

    bool IsFunctor() const { return kind == TermKind::Functor; }
    bool IsAtom() const { return IsFunctor() && childCount == 0; }
    bool IsCompound() const { return IsFunctor() && childCount > 0; }
    bool IsInteger() const { return kind == TermKind::Integer; }
    bool IsList() const { return kind == TermKind::List; }
    /// What a setting can hold.
    bool IsValue() const { return IsAtom() || IsInteger(); }
    /// Nothing is known about it: `_`, or a variable without a value.
    bool IsOpen() const { return kind == TermKind::Anonymous || kind == TermKind::Unbound; }
    bool Is(Keyword other) const { return keyword == other; }
    Term Child(size_t index) const { return Children()[index]; }
    Term PropertyKey() const { return Child(1); }
};

static_assert(sizeof(ZULTerm) == 24, "a rule set holds many terms; keep each to three words");

inline const ZULTerm kAnonymous{.kind = TermKind::Anonymous};
inline const ZULTerm kNil{.kind = TermKind::Nil};
inline const ZULTerm kUnbound{.kind = TermKind::Unbound};

/// Builds one term, child by child.
class TermBuilder {
public:
    TermBuilder(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor);

    void SetChild(size_t index, Term child) { children_[index] = child; }
    /// Raises an error for a term beyond the limits.
    ZULTerm& Finish();

private:
    ZULTerm* term_;
    std::span<Term> children_;
};

inline ZULTerm& NewTerm(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor = nullptr) {
    return TermBuilder(arena, kind, children, functor).Finish();
}
Term NewVariable(ZULArena& arena, Atom& name, int32_t slot);
Term NewList(ZULArena& arena, std::span<const Term> elements, Term tail);
inline Term NewCompound(ZULArena& arena, ZULFunctor& functor, std::initializer_list<Term> children) {
    return &NewTerm(arena, TermKind::Functor, children, &functor);
}

/// A list's elements, followed by whatever ends it. Of any other term, just that term.
std::vector<Term> ElementsAndTail(Term list);

/// The children that may hold goals: a functor's arguments (not a property's key), a group's goals, a tag's condition.
std::span<const Term> Subgoals(Term term);

/// Calls `visit` with each child; a list's children are its elements and its tail.
template <typename Visit>
void ForEachSubterm(Term term, const Visit& visit) {
    if (!term->IsList()) {
        for (Term child : term->Children()) visit(child);
        return;
    }
    for (; term->IsList(); term = term->Child(1)) visit(term->Child(0));
    visit(term);
}

/// The term with its first `count` children rewritten; the same term when none changes.
template <typename Rewrite>
Term MapChildren(ZULArena& arena, Term term, size_t count, const Rewrite& rewrite) {
    std::optional<TermBuilder> copy;
    for (size_t i = 0; i < count; ++i) {
        const Term child = rewrite(term->Child(i));
        if (child == term->Child(i)) continue;
        if (!copy) copy.emplace(arena, term->kind, term->Children(), term->FunctorOrNull());
        copy->SetChild(i, child);
    }
    return copy ? &copy->Finish() : term;
}

template <typename Rewrite>
Term MapSubgoals(ZULArena& arena, Term term, const Rewrite& rewrite) {
    return MapChildren(arena, term, Subgoals(term).size(), rewrite);
}

/// Rewrites the children that ForEachSubterm visits.
template <typename Rewrite>
Term MapSubterms(ZULArena& arena, Term term, const Rewrite& rewrite) {
    if (!term->IsList()) return MapChildren(arena, term, term->Children().size(), rewrite);

    std::vector<Term> parts = ElementsAndTail(term);
    bool changed = false;
    for (Term& part : parts) {
        const Term rewritten = rewrite(part);
        changed |= rewritten != part;
        part = rewritten;
    }
    return changed ? NewList(arena, std::span(parts).first(parts.size() - 1), parts.back()) : term;
}

/// Whether `test` holds for the term or anything inside it.
template <typename Test>
bool Contains(Term term, const Test& test) {
    bool found = test(term);
    if (!found) ForEachSubterm(term, [&](Term child) { found = found || Contains(child, test); });
    return found;
}

/// A total order in which terms that are written alike are equal: negative, 0 or positive.
int CompareStructure(Term left, Term right);

}  // namespace vms::rules
