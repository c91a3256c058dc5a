#pragma once

#include "base/memory_pool.h"

namespace vms {

class DriverContext;

/// The PostScript layer's companion of the device configuration. PostScript printers need nothing beyond that one.
class Configuration : public PoolObject {
public:
    explicit Configuration(DriverContext& context) : context_(context) {}

    DriverContext& Context() const { return context_; }

private:
    DriverContext& context_;
};

}  // namespace vms
