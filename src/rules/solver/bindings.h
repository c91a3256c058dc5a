#pragma once

#include <cstdint>
#include <vector>

#include "rules/store/term.h"

namespace vms::rules {

/// The variables of one clause that is being tried.
struct ZULFrame {
    uint32_t firstSlot = 0;
    uint32_t call = 0;  ///< tells the predicate's calls apart, for the once-only conditions
};

/// A term, and the frame in which its variables are read.
struct ZULBinding {
    ZULBinding Child(size_t index) const { return {term->Child(index), frame}; }

    Term term = nullptr;
    ZULFrame frame = {};
};

/// The values of a query's variables. Frames are given back only by Restore, which also undoes every binding made
/// since, so no binding ever outlives the frame that it refers to.
class Bindings {
public:
    struct Mark {
        size_t slots;
        size_t trail;
    };

    ZULFrame NewFrame(uint32_t slots, uint32_t call);

    /// Follows a variable to its value. One without a value gives the unbound term, with a frame that identifies the
    /// last variable of the chain.
    ZULBinding Follow(ZULBinding binding) const {
        while (binding.term->kind == TermKind::Variable) binding = slots_[SlotOf(binding)];
        return binding;
    }

    /// Writes this variable's own slot, not the end of its chain: a variable that it was tied to stays as it is.
    void Bind(ZULBinding variable, ZULBinding value);

    Mark Save() const { return {slots_.size(), trail_.size()}; }
    void Restore(Mark mark);

    /// A term that needs no frame: variables are replaced by their values or, inside it, by `_` when they have none.
    Term Detach(ZULArena& arena, ZULBinding binding) const;

private:
    struct Undo {
        size_t slot;
        ZULBinding before;
    };

    static size_t SlotOf(ZULBinding variable) {
        return variable.frame.firstSlot + static_cast<size_t>(variable.term->value);
    }
    Term DetachPart(ZULArena& arena, ZULBinding binding, int& depth) const;

    std::vector<ZULBinding> slots_;
    std::vector<Undo> trail_;
};

}  // namespace vms::rules
