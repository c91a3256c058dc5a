// Long random runs. A seed repeats one: VMS_SOAK_SEED=N ./test soak.
#pragma once

#include <cstdint>
#include <string>

#include "base/bytes.h"
#include "platform/handles.h"
#include "support/core/test_printer.h"

namespace vms::test {

/// VMS_SOAK_SEED when it is set; else a new seed for each full run, and always the same for the short run of `./test`.
std::uint32_t SoakSeed();

/// Whether the full run was asked for (`./test soak`); `./test` runs a short one.
bool IsFullSoak();
inline int SoakCount(int full, int brief) {
    return IsFullSoak() ? full : brief;
}

/// What a failure says, so that the run can be repeated.
std::string RepeatWith(std::uint32_t seed);

/// The sample printer, reached the way programs reach it: through the spooler and the built DLL.
inline TestPrinterOptions ThroughTheSpooler() {
    return {.calledBySpooler = true};
}

inline DEVMODEW* AsDevmode(Bytes& bytes) {
    return reinterpret_cast<DEVMODEW*>(bytes.data());
}

/// The built VMS30MUI.DLL, loaded as the printer folder loads it.
UniqueModule LoadDriver();

/// The printer's default settings, as a program asks the driver for them.
Bytes DefaultDevmode(const TestPrinter& printer);

/// The printer's device settings, as the printer folder opens them. Returns when they are closed.
void OpenPrinterProperties(const TestPrinter& printer);

}  // namespace vms::test
