// The output trays of each model.
#pragma once

#include <vector>

#include "items/framework/choice.h"
#include "vocabulary/model_number.h"

namespace vms {

// Other programs number most trays within their model, and some models give two trays one number. These are fixed.
inline constexpr int kSdkBothStackers = 44;  ///< in either order
inline constexpr int kSdkStackerA = 47;
inline constexpr int kSdkStackerB = 48;

/// Each with an OutputTray as value, "automatic" first.
std::vector<Choice> OutputTraysOf(ModelNumber model);

}  // namespace vms
