#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/host.h"
#include "rules/store/clause.h"
#include "rules/store/term.h"

namespace vms::rules {

class BuiltinCall;
struct ZULOperator;

/// An interned name, with everything that is looked up by name alone.
struct Atom {
    std::string_view text;
    uint32_t serial = 0;
    /// Those of this name without a base: the two that rules name most often, then the others linked by `nextOfName`.
    std::array<ZULFunctor*, 2> atomAndElement{};
    ZULFunctor* functors = nullptr;
    Term term = nullptr;    ///< made on first use
    Term reason = nullptr;  ///< an integer or an atom
    ZULOperator* definitions = nullptr;
    Atom* abbreviates = nullptr;
};

/// Orders atoms or functors by creation, which unlike their addresses is the same on every run.
struct BySerial {
    bool operator()(const auto* left, const auto* right) const { return left->serial < right->serial; }
};

/// The numbers select the trace's labels.
enum class Result : uint8_t {
    Fail = 0,
    True = 1,
    Cut = 2,
    CutFail = 3,   ///< a body failed after a cut: no further clause may be tried
    FailStar = 7,  ///< a setting that is already decided has another value: no further clause may be tried
};
using BuiltinFunction = Result (*)(const BuiltinCall&);

/// The fallback of a `$` variable whose clauses all give ON, or all OFF.
enum class Completion : uint8_t { NoClauseYet, AllGiveOn, AllGiveOff, Impossible };

/// What one query, with its propagation, knows about a functor. All of it is forgotten when the query ends.
struct QueryMarks {
    /// Whether its value, as the query has it, is to be taken without asking again.
    bool ReadSoFar() const { return read || readPending; }

    bool touched = false;
    bool read = false;
    bool readPending = false;  ///< read by a rule body still running, and so by the query once that body succeeds
    bool changed = false;
    bool visited = false;       ///< decided: its goals are answered from its current value
    bool reevaluating = false;  ///< its next call takes its rules, even in unbound mode
    bool propagationTarget = false;
    bool underEvaluation = false;
    bool queued = false;
    bool placed = false;
    bool stateChanged = false;
    bool pushPending = false;  ///< its state is pushed although its value was applied in this batch
    bool disabled = false;
    bool hidden = false;
    bool readOnly = false;
    uint32_t heldBackInFetch = 0;
};

struct PropertyRecord {
    Term value = nullptr;
    bool handedOver = false;
};

/// A property's values, by key.
struct PropertyValues {
    std::map<Atom*, Term, BySerial> local;            ///< of a `$` variable; kept from one query to the next
    std::map<Atom*, PropertyRecord, BySerial> bound;  ///< for the running query only
};

/// What the rules and the host say about an element beyond its clauses.
struct ElementFacts {
    std::vector<ZULFunctor*> waitsFor;  ///< its rules wait for these to be decided
    // The host's answers, asked once.
    std::optional<ValueType> valueType;
    std::vector<Atom*> choices;
};

inline constexpr size_t kMaxArity = 31;
/// The head of a rule that belongs to no setting, and how the names of the predicates made for such rules begin.
inline constexpr std::string_view kNoPropagateName = "$$";

/// A name with an arity: a predicate and, with one argument, an element that stands for a setting. With a `base` it is
/// a property of that element.
struct alignas(64) ZULFunctor {
    ZULFunctor(ZULArena& arena, Atom& functorName, size_t functorArity)
        : name(&functorName),
          arity(functorArity),
          choiceName(Name().find('@') != std::string_view::npos),
          referrers_(arena.Resource()) {}

    std::string_view Name() const { return name->text; }
    bool IsCallable() const { return !clauses.Empty() || !completions.Empty() || !defaults.Empty(); }
    bool IsChoiceName() const { return choiceName; }
    bool TakesReferrers() const { return arity > 0 && !choiceName; }

    /// Whose rules mention this one, in order of creation.
    std::span<ZULFunctor* const> Referrers() const {
        if (!std::exchange(referrersInOrder_, true)) {
            std::ranges::sort(referrers_, BySerial{});
            referrers_.erase(std::unique(referrers_.begin(), referrers_.end()), referrers_.end());
        }
        return referrers_;
    }
    bool HasReferrer(const ZULFunctor& other) const {
        return std::ranges::binary_search(Referrers(), &other, BySerial{});
    }
    void AddReferrer(ZULFunctor& other) {
        if (lastReferrerSerial_ == other.serial || !TakesReferrers()) return;
        if (!referrers_.empty() && lastReferrerSerial_ > other.serial) referrersInOrder_ = false;
        referrers_.push_back(&other);
        lastReferrerSerial_ = other.serial;
    }

    // Loading reads and writes these of every functor that a rule mentions, so they fill the record's first two cache
    // lines and nothing else does.
    Atom* name = nullptr;
    ZULFunctor* base = nullptr;
    size_t arity = 0;
    Term constantValue = nullptr;
    uint32_t serial = 0;
    uint32_t uses = 0;  ///< mentions in stored clauses
    Keyword keyword = Keyword::None;
    const bool choiceName = false;  ///< "key@CHOICE"
    bool system = false;            ///< its operator definitions are fixed, and its arguments are never recorded
    bool builtin = false;           ///< rules cannot add clauses
    bool local = false;             ///< a `$` variable or a property of one: the engine holds the value, not the host
    bool noPropagate = false;
    bool ruleTarget = false;
    bool inClauseIndex = false;
    ClauseList clauses;  ///< tried first, then `completions`, then `defaults`

private:
    // Sorted when first read, because inserting each in its place would make loading quadratic.
    mutable std::pmr::vector<ZULFunctor*> referrers_;
    uint32_t lastReferrerSerial_ = UINT32_MAX;
    mutable bool referrersInOrder_ = true;

public:
    ClauseList defaults;
    ClauseList completions;
    ZULFunctor* nextOfName = nullptr;
    uint32_t elementId = 0;                     ///< 0 when not registered
    BuiltinFunction builtinFunction = nullptr;  ///< runs in place of each clause

    Completion completion = Completion::NoClauseYet;
    /// Made on first use: most functors are atoms, or are never asked about.
    ElementFacts& Facts() {
        if (!facts_) facts_ = std::make_unique<ElementFacts>();
        return *facts_;
    }
    std::span<ZULFunctor* const> WaitsFor() const { return facts_ ? facts_->waitsFor : std::span<ZULFunctor* const>(); }

    // Kept from one query to the next.
    bool applied = false;  ///< handed to the host in this batch
    bool forcePropagate = false;
    bool initialRun = false;
    bool reasonKept = false;
    bool valueSet = false;  ///< a `$` variable was worked out on demand, and its referrers have not heard yet
    ZULFunctor* propagatedFrom = nullptr;
    Term localValue = nullptr;

    // For the running query only.
    QueryMarks marks;
    std::span<Term> bound;  ///< the value that each argument last received

    std::unique_ptr<PropertyValues> rows;  ///< exactly when there is a base

private:
    std::unique_ptr<ElementFacts> facts_;
};

/// The name of an atom or a compound term.
inline Atom& NameOf(Term term) {
    return *term->functor->name;
}

}  // namespace vms::rules
