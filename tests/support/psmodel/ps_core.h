#pragma once

#include <memory>

#include "core/instance/core_instance.h"
#include "psmodel/hooks/ps_model_hooks.h"
#include "support/core/test_printer.h"

namespace vms::test {

/// A core instance with the PostScript model, as an entry point makes it for a caller's DEVMODE or for none.
inline std::unique_ptr<CoreInstance> OpenPsCore(const TestPrinter& printer, const void* devmode = nullptr) {
    return CreateCoreInstance(printer.CoreRecord(static_cast<const DEVMODEW*>(devmode)), GetPsHookTable());
}

}  // namespace vms::test
