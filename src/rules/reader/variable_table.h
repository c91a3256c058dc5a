#pragma once

#include <map>
#include <memory_resource>

#include "rules/store/functor.h"

namespace vms::rules {

/// The variables of one clause, numbered in order of first appearance.
class VariableTable {
public:
    Term Named(ZULArena& arena, Atom& name) {
        Term& variable = variables_[&name];
        if (!variable) variable = NewVariable(arena, name, static_cast<int32_t>(variables_.size() - 1));
        return variable;
    }

    void Clear() { variables_.clear(); }

private:
    std::pmr::monotonic_buffer_resource memory_;
    std::pmr::map<Atom*, Term, BySerial> variables_{&memory_};
};

}  // namespace vms::rules
