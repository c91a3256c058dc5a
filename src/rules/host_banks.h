#pragma once

#include <utility>

#include "rules/host.h"
#include "rules/store/functor.h"

namespace vms::rules {

/// The host's two sets of callbacks. One that was never installed refuses everything.
class HostBanks {
public:
    HostBanks() = default;
    HostBanks(const HostBanks&) = delete;
    HostBanks& operator=(const HostBanks&) = delete;

    void SetByName(ZULHostCallbacks& callbacks) { byName_ = &callbacks; }
    void SetById(ZULHostCallbacks& callbacks) { byId_ = &callbacks; }
    ZULHostCallbacks& ByName() const { return *byName_; }

    /// Calls back about an element: by id when it has one, else by name.
    template <typename Callback, typename... Arguments>
    auto Ask(const ZULFunctor& element, Callback callback, Arguments&&... arguments) const {
        ZULHostCallbacks& bank = element.elementId != 0 ? *byId_ : *byName_;
        return (bank.*callback)(Element{element.elementId, element.Name()}, std::forward<Arguments>(arguments)...);
    }

private:
    ZULHostCallbacks empty_;
    ZULHostCallbacks* byName_ = &empty_;
    ZULHostCallbacks* byId_ = &empty_;
};

}  // namespace vms::rules
