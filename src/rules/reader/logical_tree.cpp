/*
 * Rewrites clause bodies in two passes over the loaded program. The first takes one predicate at a
 * time, builds a tree of nodes for its bodies, regroups conditions that repeat, and writes the
 * bodies back so that repeated groups point to one common cell. The second takes one clause at a
 * time, merges member tests into the goal before them, and then flattens the conjunction. The
 * order matters: the first two steps recognise binary `And` terms, which flattening replaces with
 * a single group.
 */
#include "rules/reader/logical_tree.h"

#include <deque>
#include <map>

namespace vms::rules {
namespace {

/// Finds the negations and the pairs of conditions that occur in several clauses of one predicate.
class ConditionSharing {
public:
    explicit ConditionSharing(TermStore& terms) : terms_(terms) {}

    // Works in three stages: build the trees and collect equal conditions, regroup the trees, then
    // turn them back into terms. Clause bodies are not touched until the last stage, so leaving
    // early changes nothing.
    void Run(const ZULFunctor& predicate) {
        std::vector<std::pair<Clause*, Node*>> bodies;
        for (Clause* clause = predicate.clauses.First(); clause; clause = clause->next) {
            if (clause->body && clause->answers) bodies.emplace_back(clause, Build(clause->body, nullptr));
        }
        for (auto& [term, condition] : conditions_) {
            if (condition.nodes.size() >= 2) shared_.push_back(&condition);
        }
        // With fewer than two repeated conditions no pair of different ones can repeat, and the
        // bodies stay as they are.
        if (shared_.size() < 2) return;

        // The groups that this makes are appended, and can be grouped in their turn: the loop cannot hold an iterator.
        for (size_t i = 0; i < shared_.size(); ++i) Translate(*shared_[i]);  // NOLINT(modernize-loop-convert)
        // The first clause that reaches a group creates its cell, and the later ones pick up the
        // same cell.
        for (const auto& [clause, root] : bodies) clause->body = TermOf(*root);
    }

private:
    enum class Kind { Conjunction, Disjunction, Negation, Leaf };
    struct Condition;

    // One goal of a body. `record` is set for a plain condition and for an inner node that has
    // become a group; such a node counts as one unit when pairs are sought. `done` means that the
    // node has been taken into a group and cannot be paired again. A negation uses only `left`.
    struct Node {
        Kind kind = Kind::Leaf;
        Term term = nullptr;
        Node* parent = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
        Condition* record = nullptr;
        bool done = false;
    };

    // The places where one condition or one group occurs. `cell` stays null until `TermOf` first
    // writes the group out, and is not used for plain conditions, which keep their own terms.
    struct Condition {
        std::vector<Node*> nodes;
        Term cell = nullptr;
    };

    /// How a condition is joined to the next one, and which that is.
    using PairKey = std::pair<Kind, const Condition*>;

    // Compares by content, so equal conditions from different clauses meet under one key although
    // they are separate terms.
    struct ByStructure {
        bool operator()(Term left, Term right) const { return CompareStructure(left, right) < 0; }
    };

    static Kind KindOf(Term goal) {
        if (goal->Is(Keyword::And)) return Kind::Conjunction;
        if (goal->Is(Keyword::Bar) || goal->Is(Keyword::Semicolon)) return Kind::Disjunction;
        return goal->Is(Keyword::Not) ? Kind::Negation : Kind::Leaf;
    }

    Node* Build(Term goal, Node* parent) {
        // Nodes point at each other, so they need fixed addresses: a deque keeps them while it
        // grows at the end, where a vector would leave `node` and the parent links dangling.
        Node& node = nodes_.emplace_back(Node{.kind = KindOf(goal), .term = goal, .parent = parent});
        if (node.kind != Kind::Leaf) {
            node.left = Build(goal->Child(0), &node);
            if (node.kind != Kind::Negation) node.right = Build(goal->Child(1), &node);
        } else if (goal->IsFunctor() && !goal->functor->builtin && goal->functor->arity == 1 && goal->slots == 0) {
            Enter(conditions_[goal], node);
        }
        return &node;
    }

    // Links both ways: the node finds its condition, and the condition lists its places.
    static void Enter(Condition& condition, Node& node) {
        node.record = &condition;
        condition.nodes.push_back(&node);
    }

    // `groups_` owns the group and `shared_` queues it, so the loop in `Run` comes to it later and
    // can build larger groups from it.
    Condition& NewGroup() { return *shared_.emplace_back(&groups_.emplace_back()); }

    // Groups repeated negations of the condition first, then repeated pairs that begin with it.
    // Appending to `shared_` may move its pointers, but not the conditions behind them, so the
    // reference stays valid.
    void Translate(const Condition& condition) {
        std::vector<Node*> negated;
        for (Node* node : condition.nodes) {
            if (!node->done && node->parent && node->parent->kind == Kind::Negation) negated.push_back(node);
        }
        if (negated.size() >= 2) {
            Condition& group = NewGroup();
            for (Node* node : negated) {
                // Only the condition inside is used up. The negation around it joins the group and
                // remains free to be paired as a unit.
                node->done = true;
                Enter(group, *node->parent);
            }
        }

        std::map<PairKey, std::vector<Node*>> alike;
        for (Node* node : condition.nodes) {
            if (const std::optional<PairKey> key = PairKeyOf(*node)) alike[*key].push_back(node);
        }
        // Goes through the nodes, not the map, whose order depends on addresses. The key is worked
        // out again because an earlier round may have changed what follows; a key that is new by
        // then finds an empty list and does nothing.
        for (Node* node : condition.nodes) {
            if (const std::optional<PairKey> key = PairKeyOf(*node)) GroupPairsLike(*node, alike[*key]);
        }
    }

    /// The condition that comes right after this one in its chain, when the two are free to be paired.
    static Node* Following(const Node& node) {
        // The node has to be the left side of an `And` or a disjunction that is not yet a group
        // itself. In `A, (B, C)` the condition after `A` is `B`: the loop goes down the left side
        // through nodes of the same kind and stops at a group or at another kind.
        const Node* chain = node.parent;
        if (node.done || !chain || chain->kind == Kind::Negation || chain->left != &node || chain->record)
            return nullptr;
        Node* next = chain->right;
        while (next->kind == chain->kind && !next->record) next = next->left;
        return next->record && !next->done ? next : nullptr;
    }

    // The kind is part of the key, so `A, B` and `A ; B` are not alike.
    static std::optional<PairKey> PairKeyOf(const Node& node) {
        const Node* next = Following(node);
        return next ? std::optional(PairKey{node.parent->kind, next->record}) : std::nullopt;
    }

    /// Each regrouping can use up a candidate or the condition after it, so they are tested again.
    void GroupPairsLike(Node& first, const std::vector<Node*>& candidates) {
        // Taken now, together with the key below, because `Regroup` marks `first` as done and
        // `Following` then gives null.
        const Node* second = Following(first);
        const auto pairsAlike = [key = PairKeyOf(first)](const Node& other) { return PairKeyOf(other) == key; };

        Condition* group = nullptr;
        for (Node* other : candidates) {
            // Leaves out pairs that overlap with the first one, which happens when a condition
            // repeats within one chain, as in `A, A, A`.
            if (other == &first || other == second || Following(*other) == &first || !pairsAlike(*other)) continue;
            // The group is created at the first real match, so a pair without a counterpart leaves
            // its tree unchanged.
            if (!group) {
                group = &NewGroup();
                Enter(*group, Regroup(first));
            }
            if (pairsAlike(*other)) Enter(*group, Regroup(*other));
        }
    }

    /// Turns `C op (F op Rest)` into `(C op F) op Rest`, and answers the node of the pair.
    static Node& Regroup(Node& first) {
        // For `A, (B, (C, D))` with `first` at `A`, the inner node that held `B` is cut out and
        // `(C, D)` takes its place. That node then receives `A` and `B` and becomes the left side,
        // giving `(A, B), (C, D)`. The conditions keep their order.
        Node& second = *Following(first);
        first.done = second.done = true;
        Node& chain = *first.parent;
        Node& pair = *second.parent;
        // The chain consists of just these two, so its own node already is the pair.
        if (&pair == &chain) return pair;

        // The pair may hang on either side: in `A, ((B, C), D)` it is the left child of the node
        // above it.
        Node& above = *pair.parent;
        (above.left == &pair ? above.left : above.right) = pair.right;
        pair.right->parent = &above;
        pair.left = &first;
        pair.right = &second;
        first.parent = &pair;
        pair.parent = &chain;
        chain.left = &pair;
        return pair;
    }

    Term TermOf(const Node& node) {
        if (node.kind == Kind::Leaf) return node.term;
        // A group that is a whole body has no parent and is written without a cell.
        const bool isShared = node.record && node.parent;
        if (isShared && node.record->cell) return node.record->cell;

        // Only the functor is taken from the old term; its arguments may no longer match the node
        // after regrouping.
        ZULFunctor& functor = *node.term->functor;
        const Term term = node.right ? terms_.Compound(functor, {TermOf(*node.left), TermOf(*node.right)})
                                     : terms_.Compound(functor, {TermOf(*node.left)});
        if (!isShared) return term;
        // One tag per group: the bodies hold the same pointer, which is what makes the condition
        // common to them.
        node.record->cell = &NewTerm(terms_.Arena(), TermKind::Tag, {&term, 1});
        return node.record->cell;
    }

    TermStore& terms_;
    std::deque<Node> nodes_;
    std::map<Term, Condition, ByStructure> conditions_;
    std::deque<Condition> groups_;
    std::vector<Condition*> shared_;
};

// Turns `e(_X), member(_X, [a, b])` into `e` with a single set argument holding `a` and `b`. The
// merged goal no longer binds `_X`, so the variable may occur nowhere else; the constructor
// therefore counts the variables of head and body before anything is rewritten.
class MemberRewriting {
public:
    MemberRewriting(TermStore& terms, const Clause& clause) : terms_(terms), occurrences_(clause.slots) {
        Count(clause.head);
        Count(clause.body);
    }

    Term Rewrite(Term term) {
        if (term->Is(Keyword::And)) {
            const Term rest = term->Child(1);
            if (const Term merged = Merge(term->Child(0), rest)) return merged;
            // Conjunctions nest to the right, so the test is often the first goal of the rest. For
            // `e(_X), (member(_X, [a]), q)` the first two merge and rewriting goes on with `q`.
            if (const Term merged = rest->Is(Keyword::And) ? Merge(term->Child(0), rest->Child(0)) : nullptr) {
                return terms_.Compound(Keyword::And, {merged, Rewrite(rest->Child(1))});
            }
        }
        if (!term->IsFunctor()) return term;
        return MapSubgoals(terms_.Arena(), term, [&](Term argument) { return Rewrite(argument); });
    }

private:
    void Count(Term term) {
        // A variable's value is its slot number, which is why `clause.slots` counters suffice.
        if (term->kind == TermKind::Variable) ++occurrences_[static_cast<size_t>(term->value)];
        ForEachSubterm(term, [&](Term child) { Count(child); });
    }

    /// Null unless the two are `E(_X)` and a test of `_X` alone against a list that is written out.
    Term Merge(Term goal, Term test) {
        const Term member = test->Is(Keyword::Not) ? test->Child(0) : test;
        if (!member->Is(Keyword::Member) || !member->Child(1)->IsList()) return nullptr;
        // Only an element's value can be looked up in a set.
        if (!goal->IsFunctor() || goal->Children().size() != 1 || goal->functor->builtin ||
            goal->functor->builtinFunction) {
            return nullptr;
        }
        const Term variable = goal->Child(0);
        // Exactly two: one in the goal and one in the test. A third, even in the head, would need
        // the binding that the merged goal no longer makes.
        if (variable->kind != TermKind::Variable || CompareStructure(variable, member->Child(0)) != 0 ||
            occurrences_[static_cast<size_t>(variable->value)] != 2) {
            return nullptr;
        }

        // The tail is included, so a list that ends in a variable is turned down like one with a
        // variable element.
        std::vector<Term> values = ElementsAndTail(member->Child(1));
        const auto isUnknown = [](Term value) { return value->kind == TermKind::Variable || value->IsOpen(); };
        if (std::ranges::any_of(values, isUnknown)) return nullptr;
        // What is left and is not a value drops out of the set without stopping the merge.
        std::erase_if(values, [](Term value) { return !value->IsValue(); });

        const Term lookup = terms_.Compound(*goal->functor, {&NewTerm(terms_.Arena(), TermKind::Member, values)});
        // The two pointers differ only when a `Not` was taken off above; it is put back around the
        // merged goal.
        return member == test ? lookup : terms_.Compound(Keyword::Not, {lookup});
    }

    TermStore& terms_;
    std::vector<int> occurrences_;
};

// Goes left before right, so `(a, b), (c, d)` gives a, b, c, d in the order they run.
void CollectConjuncts(Term goal, std::vector<Term>& goals) {
    if (!goal->Is(Keyword::And)) return goals.push_back(goal);
    CollectConjuncts(goal->Child(0), goals);
    CollectConjuncts(goal->Child(1), goals);
}

/// Whether a conjunction could get other bindings by trying the goal again, which a group never does.
bool MayBeRetried(const ZULContext& context, Term goal) {
    if (goal->kind == TermKind::Variable) return true;
    // A goal without variable slots has nothing to bind, so trying it again cannot change the
    // goals after it.
    if (goal->slots == 0 || !goal->IsFunctor()) return false;
    if (goal->functor->builtin) return goal->Is(Keyword::Bar) || goal->Is(Keyword::Semicolon);
    return !context.HasOption(option::kUnboundMode) && !goal->functor->clauses.Empty();
}

Term FlattenConjunctions(ZULContext& context, Term body) {
    if (!body->IsFunctor() || !Contains(body, [](Term term) { return term->Is(Keyword::And); })) return body;
    // A cut would end the group, and so fail the clause.
    if (Contains(body, [](Term term) { return term->Is(Keyword::Cut); })) return body;

    std::vector<Term> goals;
    CollectConjuncts(body, goals);
    // The last goal is exempt, since no later goal in the conjunction could fail and cause a
    // retry. The list holds at least one goal, so `end() - 1` is valid.
    if (std::any_of(goals.begin(), goals.end() - 1, [&](Term goal) { return MayBeRetried(context, goal); }))
        return body;
    return &NewTerm(context.terms.Arena(), TermKind::AndGroup, goals);
}

}  // namespace

void TranslateLogicalTrees(ZULContext& context) {
    for (const ZULFunctor& functor : context.terms.Functors()) {
        if (functor.inClauseIndex && !functor.Name().starts_with(kNoPropagateName)) {
            // A new object for each functor keeps conditions of different predicates apart. The
            // terms it makes live in the arena and outlast it.
            ConditionSharing(context.terms).Run(functor);
        }
    }
    for (Clause* clause : context.program.UserClauses()) {
        if (!clause->body) continue;
        // A clause without slots has no variables, and so nothing to merge.
        if (clause->slots > 0) clause->body = MemberRewriting(context.terms, *clause).Rewrite(clause->body);
        clause->body = FlattenConjunctions(context, clause->body);
    }
}

}  // namespace vms::rules
