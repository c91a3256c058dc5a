#pragma once

#include "items/framework/choice.h"

namespace vms {

/// A choice that no control shows, and that other programs know by its stored value.
constexpr Choice NumberedChoice(std::string_view keyword, ItemValue value) {
    return {.keyword = keyword, .value = value, .sdkValue = value};
}

}  // namespace vms
