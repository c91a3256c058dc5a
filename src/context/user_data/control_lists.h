// The controls that a printer's configuration, or the calling program, takes away from the user.
#pragma once

#include <vector>

#include "context/control_filter.h"

namespace vms {

struct ControlList {
    std::vector<int> ids;  ///< Empty: nothing is switched off.
    bool invert = false;   ///< The ids are the only controls that stay.
};

/// What the controls behind a filter code depend on.
struct ControlListFacts {
    bool colorDevice = false;
    bool noPreview = false;
};

ControlList BuildDisabledControlList(const ControlFilterList& filter, ControlListFacts facts);
ControlList BuildHiddenControlList(const ControlFilterList& filter, ControlListFacts facts);

}  // namespace vms
