#pragma once

#include "vocabulary/model_number.h"

namespace vms {

struct PsModelPart;

/// Whether every value of the part lies in its range and every text has its NUL.
bool IsPsModelPartValid(const PsModelPart& part, ModelNumber model);

}  // namespace vms
