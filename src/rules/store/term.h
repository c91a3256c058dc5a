#pragma once

#include <cstdint>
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
inline constexpr int kMaxTermDepth = 256;  ///< a list counts as one level, however long
inline constexpr uint32_t kMaxTermSize = 0x10000;

struct ZULTerm {
    TermKind kind = TermKind::Nil;
    Keyword keyword = Keyword::None;  ///< of the functor
    bool writtenInfix = false;
    mutable bool tagSucceeded = false;
    mutable uint32_t tagDecidedIn = 0;  ///< the predicate call for which `tagSucceeded` holds
    int32_t value = 0;                  ///< an integer's value, a variable's slot
    uint32_t depth = 1;
    uint32_t size = 1;
    uint32_t slots = 0;  ///< how many variable slots a frame needs for this term
    Atom* variableName = nullptr;
    ZULFunctor* functor = nullptr;
    /// A property term has two: the property's value, then the key, which is a value of the base element.
    std::span<const Term> children = {};

    bool IsFunctor() const { return kind == TermKind::Functor; }
    bool IsAtom() const { return IsFunctor() && children.empty(); }
    bool IsCompound() const { return IsFunctor() && !children.empty(); }
    bool IsInteger() const { return kind == TermKind::Integer; }
    bool IsList() const { return kind == TermKind::List; }
    /// What a setting can hold.
    bool IsValue() const { return IsAtom() || IsInteger(); }
    /// Nothing is known about it: `_`, or a variable without a value.
    bool IsOpen() const { return kind == TermKind::Anonymous || kind == TermKind::Unbound; }
    bool Is(Keyword other) const { return keyword == other; }
    Term Child(size_t index) const { return children[index]; }
    Term PropertyKey() const { return children[1]; }
};

inline const ZULTerm kAnonymous{.kind = TermKind::Anonymous};
inline const ZULTerm kNil{.kind = TermKind::Nil};
inline const ZULTerm kUnbound{.kind = TermKind::Unbound};

/// `children` must live in the arena already.
ZULTerm& AdoptChildren(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor);
inline ZULTerm& NewTerm(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor = nullptr) {
    return AdoptChildren(arena, kind, arena.Copy(children), functor);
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
        for (Term child : term->children) visit(child);
        return;
    }
    for (; term->IsList(); term = term->Child(1)) visit(term->Child(0));
    visit(term);
}

/// The term with its first `count` children rewritten; the same term when none changes.
template <typename Rewrite>
Term MapChildren(ZULArena& arena, Term term, size_t count, const Rewrite& rewrite) {
    std::span<Term> children;
    for (size_t i = 0; i < count; ++i) {
        const Term child = rewrite(term->Child(i));
        if (child == term->Child(i)) continue;
        if (children.empty()) children = arena.Copy(term->children);
        children[i] = child;
    }
    return children.empty() ? term : &AdoptChildren(arena, term->kind, children, term->functor);
}

template <typename Rewrite>
Term MapSubgoals(ZULArena& arena, Term term, const Rewrite& rewrite) {
    return MapChildren(arena, term, Subgoals(term).size(), rewrite);
}

/// Rewrites the children that ForEachSubterm visits.
template <typename Rewrite>
Term MapSubterms(ZULArena& arena, Term term, const Rewrite& rewrite) {
    if (!term->IsList()) return MapChildren(arena, term, term->children.size(), rewrite);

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
