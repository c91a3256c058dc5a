/*
 * Keeps the variables of a query in one stack of slots, with a trail of overwritten contents that
 * lets a failed attempt be undone. NewFrame pushes slots, Bind logs a slot before changing it,
 * Restore returns to a mark, and Detach copies a result out of the frames.
 */
#include "rules/solver/bindings.h"

#include "rules/store/error.h"

namespace vms::rules {
namespace {

constexpr uint32_t kMaxFrameSlots = 2047;

}  // namespace

ZULFrame Bindings::NewFrame(uint32_t slots, uint32_t call) {
    if (slots > kMaxFrameSlots) RaiseTooDeep();
    const ZULFrame frame{static_cast<uint32_t>(slots_.size()), call};
    for (uint32_t i = 0; i < slots; ++i) slots_.push_back({&kUnbound, {.firstSlot = frame.firstSlot + i}});
    return frame;
}

void Bindings::Bind(ZULBinding variable, ZULBinding value) {
    const size_t slot = SlotOf(variable);
    trail_.push_back({slot, slots_[slot]});
    slots_[slot] = value;
}

void Bindings::Restore(Mark mark) {
    // Undone newest first, so a slot bound twice ends with its oldest content, and before the
    // resize, as the trail may name slots that it removes.
    for (; trail_.size() > mark.trail; trail_.pop_back()) slots_[trail_.back().slot] = trail_.back().before;
    slots_.resize(mark.slots);
}

Term Bindings::Detach(ZULArena& arena, ZULBinding binding) const {
    binding = Follow(binding);
    int depth = 0;
    return binding.term->slots == 0 ? binding.term : DetachPart(arena, binding, depth);
}

Term Bindings::DetachPart(ZULArena& arena, ZULBinding binding, int& depth) const {
    // Nothing stops a rule from binding a variable to a term that holds it.
    const NestingGuard nesting(depth, kMaxTermDepth);
    binding = Follow(binding);
    if (binding.term->IsOpen()) return &kAnonymous;
    if (binding.term->slots == 0) return binding.term;

    uint32_t size = 0;
    return MapSubterms(arena, binding.term, [&](Term child) {
        const Term detached = DetachPart(arena, {child, binding.frame}, depth);
        // The depth limit alone does not bound the result: a variable used twice at each level
        // doubles the size every time.
        size += detached->size;
        if (size > kMaxTermSize) RaiseTooDeep();
        return detached;
    });
}

}  // namespace vms::rules
