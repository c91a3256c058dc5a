#pragma once

#include <vector>

#include "rules/store/functor.h"

namespace vms::rules {

/// Which functors one query has read, changed or marked. However the query ends, its marks and values go with this
/// object, so that the next query cannot skip a setting or hand the host a stale value.
class QueryState {
public:
    QueryState() = default;
    QueryState(const QueryState&) = delete;
    QueryState& operator=(const QueryState&) = delete;

    ~QueryState() {
        for (ZULFunctor* functor : changed_) functor->reasonKept = false;
        const bool interrupted = !finished_;
        for (ZULFunctor* functor : touched_) {
            // An evaluation that an error cut short would otherwise lend its cause and its reason to a later one.
            if (interrupted) {
                functor->propagatedFrom = nullptr;
                functor->reasonKept = false;
            }
            functor->marks = {};
            if (functor->rows) functor->rows->bound.clear();
            std::ranges::fill(functor->bound, nullptr);
        }
    }

    /// The query has ended by itself, not by an error. (Asking the runtime for uncaught exceptions instead would make
    /// its threads library keep a record of the thread, and two handles, after the driver unloads.)
    void Finish() { finished_ = true; }

    /// Must precede every write to a functor's marks, bound values or property values.
    QueryMarks& Touch(ZULFunctor& functor) {
        if (!functor.marks.touched) {
            touched_.push_back(&functor);
            functor.marks.touched = true;
        }
        return functor.marks;
    }

    void AddRead(ZULFunctor& functor) {
        if (!std::exchange(Touch(functor).read, true)) read_.push_back(&functor);
    }
    void AddChanged(ZULFunctor& functor) {
        if (!std::exchange(Touch(functor).changed, true)) changed_.push_back(&functor);
    }
    void SetBound(ZULFunctor& functor, size_t argument, Term value) {
        Touch(functor);
        functor.bound[argument] = value;
    }
    void SetPropertyValue(ZULFunctor& property, Atom& key, Term value) {
        Touch(property);
        property.rows->bound[&key].value = value;
    }

    /// Both in the order of entry.
    const std::vector<ZULFunctor*>& Read() const { return read_; }
    const std::vector<ZULFunctor*>& Changed() const { return changed_; }

private:
    std::vector<ZULFunctor*> touched_;
    std::vector<ZULFunctor*> read_;
    std::vector<ZULFunctor*> changed_;
    bool finished_ = false;
};

inline std::vector<ZULFunctor*> InCreationOrder(std::vector<ZULFunctor*> functors) {
    std::ranges::sort(functors, BySerial{});
    return functors;
}

/// What the running query has established for a property under one key, if anything.
inline Term StoredPropertyValue(const ZULFunctor& property, Atom& key) {
    const auto record = property.rows->bound.find(&key);
    return record == property.rows->bound.end() ? nullptr : record->second.value;
}

}  // namespace vms::rules
