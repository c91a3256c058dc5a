#include "rules/store/term.h"

#include <algorithm>

#include "rules/store/error.h"
#include "rules/store/functor.h"

namespace vms::rules {

ZULTerm& AdoptChildren(ZULArena& arena, TermKind kind, std::span<const Term> children, ZULFunctor* functor) {
    ZULTerm& term = arena.New<ZULTerm>();
    term.kind = kind;
    term.functor = functor;
    if (functor) term.keyword = functor->keyword;
    term.children = children;

    for (size_t i = 0; i < children.size(); ++i) {
        const bool continuesList = kind == TermKind::List && i == 1 && children[i]->IsList();
        term.depth = std::max(term.depth, children[i]->depth + (continuesList ? 0 : 1));
        term.slots = std::max(term.slots, children[i]->slots);
        term.size += children[i]->size;
        if (term.depth > kMaxTermDepth || term.size > kMaxTermSize) RaiseTooDeep();
    }
    return term;
}

Term NewVariable(ZULArena& arena, Atom& name, int32_t slot) {
    ZULTerm& variable = NewTerm(arena, TermKind::Variable, {});
    variable.variableName = &name;
    variable.value = slot;
    variable.slots = static_cast<uint32_t>(slot) + 1;
    return &variable;
}

Term NewList(ZULArena& arena, std::span<const Term> elements, Term tail) {
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Term cell[] = {*element, tail};
        tail = &NewTerm(arena, TermKind::List, cell);
    }
    return tail;
}

std::vector<Term> ElementsAndTail(Term list) {
    std::vector<Term> parts;
    parts.reserve(list->size / 2 + 1);
    for (; list->IsList(); list = list->Child(1)) parts.push_back(list->Child(0));
    parts.push_back(list);
    return parts;
}

std::span<const Term> Subgoals(Term term) {
    switch (term->kind) {
        case TermKind::Functor: return term->children.first(term->functor->arity);
        case TermKind::AndGroup:
        case TermKind::Tag: return term->children;
        default: return {};
    }
}

int CompareStructure(Term left, Term right) {
    const auto key = [](Term term) {
        return std::tuple(term->kind, term->value, term->functor ? term->functor->serial : 0, term->children.size());
    };
    // The last children are compared in this loop, so that a long list costs no stack.
    for (; left != right; left = left->children.back(), right = right->children.back()) {
        if (key(left) != key(right)) return key(left) < key(right) ? -1 : 1;
        if (left->children.empty()) break;
        for (size_t i = 0; i + 1 < left->children.size(); ++i) {
            if (const int order = CompareStructure(left->Child(i), right->Child(i))) return order;
        }
    }
    return 0;
}

}  // namespace vms::rules
