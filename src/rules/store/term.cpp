/*
 * Builds terms in the arena from the bottom up, and walks and compares them. TermBuilder lays the
 * children right behind the header and lets a caller replace some; Finish then derives depth, size
 * and slots from them and refuses a term beyond the limits. Children therefore have to be finished
 * before their parent.
 */
#include "rules/store/term.h"

#include <algorithm>
#include <ranges>

#include "rules/store/error.h"
#include "rules/store/functor.h"

namespace vms::rules {

TermBuilder::TermBuilder(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor) {
    // Has to come before the count is narrowed to 16 bits below.
    if (children.size() > kMaxTermSize) RaiseTooDeep();
    term_ = std::construct_at(
        static_cast<ZULTerm*>(arena.Allocate(sizeof(ZULTerm) + children.size_bytes(), alignof(ZULTerm))));
    children_ = {reinterpret_cast<Term*>(term_ + 1), children.size()};
    std::ranges::uninitialized_copy(children, children_);

    term_->kind = kind;
    term_->childCount = static_cast<uint16_t>(children.size());
    term_->functor = functor;
    if (functor) {
        term_->keyword = functor->keyword;
        term_->hasKey = functor->base != nullptr;
    }
    // `once` shares its storage with `functor`, so it has to be set after it. A rewritten tag gets
    // a state of its own.
    if (kind == TermKind::Tag) term_->once = &arena.New<OnceState>();
}

ZULTerm& TermBuilder::Finish() {
    int depth = 1;
    uint32_t size = 1;
    for (size_t i = 0; i < children_.size(); ++i) {
        const Term child = children_[i];
        const bool continuesList = term_->IsList() && i == 1 && child->IsList();
        // For `[a, b]` the last cell has depth 2 and the first stays at 2, because a tail that is
        // itself a list adds no level.
        depth = std::max(depth, child->depth + (continuesList ? 0 : 1));
        // Cannot wrap before the check below: 65535 children of size 65535 still stay under 2^32.
        size += child->size;
        term_->slots = std::max(term_->slots, child->slots);
    }
    if (depth > kMaxTermDepth || size > kMaxTermSize) RaiseTooDeep();
    term_->depth = static_cast<uint8_t>(depth);
    term_->size = static_cast<uint16_t>(size);
    return *term_;
}

Term NewVariable(ZULArena& arena, Atom& name, int32_t slot) {
    // The cast turns a negative slot into a huge number, so this test catches it too.
    if (static_cast<uint32_t>(slot) >= kMaxTermSize) RaiseTooDeep();
    ZULTerm& variable = NewTerm(arena, TermKind::Variable, {});
    variable.variableName = &name;
    variable.value = slot;
    variable.slots = static_cast<uint16_t>(slot + 1);
    return &variable;
}

Term NewList(ZULArena& arena, std::span<const Term> elements, Term tail) {
    for (const Term element : std::views::reverse(elements)) {
        const Term cell[] = {element, tail};
        tail = &NewTerm(arena, TermKind::List, cell);
    }
    return tail;
}

std::vector<Term> ElementsAndTail(Term list) {
    std::vector<Term> parts;
    // A list of n elements has a size of at least 2n + 1, so there is room for all n + 1 parts: 3
    // atoms and nil give 7 / 2 + 1 = 4.
    parts.reserve(list->size / 2 + 1);
    for (; list->IsList(); list = list->Child(1)) parts.push_back(list->Child(0));
    parts.push_back(list);
    return parts;
}

std::span<const Term> Subgoals(Term term) {
    switch (term->kind) {
        // Walks visit every term of a rule; not reading its functor here spares them a cache line for each.
        case TermKind::Functor: return term->Children().first(term->childCount - (term->hasKey ? 1 : 0));
        case TermKind::AndGroup:
        case TermKind::Tag: return term->Children();
        default: return {};
    }
}

// Equal keys imply equal child counts, so children can be paired by index. A subterm that both
// sides share ends its comparison at once by address. Variables compare by slot, not by name.
int CompareStructure(Term left, Term right) {
    const auto key = [](Term term) {
        return std::tuple(term->kind, term->value, term->IsFunctor() ? term->functor->serial : 0,
                          term->Children().size());
    };
    // The last children are compared in this loop, so that a long list costs no stack.
    for (; left != right; left = left->Children().back(), right = right->Children().back()) {
        if (key(left) != key(right)) return key(left) < key(right) ? -1 : 1;
        if (left->Children().empty()) break;
        for (size_t i = 0; i + 1 < left->Children().size(); ++i) {
            if (const int order = CompareStructure(left->Child(i), right->Child(i))) return order;
        }
    }
    return 0;
}

}  // namespace vms::rules
