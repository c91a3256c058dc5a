#pragma once

#include <memory>

#include "core/instance/model_hooks.h"

namespace vms {

/// The PostScript model, for one core instance.
std::unique_ptr<ModelHooks> GetPsHookTable();

}  // namespace vms
