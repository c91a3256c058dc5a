#pragma once

#include <utility>

#include "items/item_manager.h"

namespace vms {

/// Collects side changes for as long as one change is being applied. An inner frame shares the outer one's.
class CmSvConflict::ChangeFrame : Immovable {
public:
    explicit ChangeFrame(CmSvConflict& manager)
        : manager_(manager),
          outermost_(!manager.reloadedItems_),
          reloaded_(manager.reloadedItems_ ? *manager.reloadedItems_ : manager.reloadedItems_.emplace()) {}
    ~ChangeFrame() {
        if (outermost_) manager_.reloadedItems_.reset();
    }

    /// Propagates the changed item, then the side changes. Those that join during the walk are reached only if their id
    /// is higher, which is what ends it when views of one value reload each other.
    void Propagate(CmSv& item) {
        manager_.PropagateChange(item);
        for (const auto& [id, other] : reloaded_) manager_.PropagateChange(*other);
    }

    /// The side changes of every frame that is open.
    const ItemSet& Reloaded() const { return reloaded_; }

private:
    CmSvConflict& manager_;
    bool outermost_;
    ItemSet& reloaded_;
};

/// Raises a flag of the manager for a scope.
class [[nodiscard]] RaisedFlag : Immovable {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~RaisedFlag() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

inline void MarkForRefresh(CmSv& item) {
    if (CmSvControl* control = item.Control()) control->needsRefresh = true;
}

inline std::string ChoiceElementName(const CmSv& item, std::string_view keyword) {
    return std::string(item.Key()).append("@").append(keyword);
}

}  // namespace vms
