#pragma once

#include "core/instance/core_instance.h"

namespace vms::test {

/// A model that leaves everything to the core. A test sets `info`, or derives to override a hook.
class TestModel : public ModelHooks {
public:
    bool GetDriverInfo(CoreInstance&, DriverInfoBlock& block) override {
        block = info;
        return true;
    }

    DriverInfoBlock info{.coreFlags = CoreFlag::KeepPaperNames, .modelTag = L"ZO3", .infoTextB = L"ZO3"};
};

}  // namespace vms::test
