// Long random runs. A seed repeats one: VMS_SOAK_SEED=N ./test soak.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "base/bytes.h"
#include "platform/handles.h"
#include "support/core/test_printer.h"
#include "support/mutator.h"

namespace vms::test {

/// The run's seed (ChooseSoakSeed), said once.
std::uint32_t SoakSeed();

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

/// Ends a run that stops moving. Without a `Feed` for `patience`, it prints where the run was, with what `report`
/// says then, and ends the program: the test runner reports that as the failure of the running test, which is quicker
/// and says more than the runner's own time limit. `report` runs on the watchdog's thread while the run is stuck.
class Watchdog {
public:
    explicit Watchdog(std::function<std::string()> report,
                      std::chrono::seconds patience = std::chrono::seconds(kPatienceSeconds));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The run has come to `step`.
    void Feed(std::string step);

private:
    // A step takes milliseconds; opening a sheet on a busy machine a few seconds.
    static constexpr int kPatienceSeconds = 40;

    void Watch();

    std::function<std::string()> report_;
    std::chrono::seconds patience_;
    std::mutex mutex_;
    std::condition_variable fed_;
    std::string step_;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
    bool ending_ = false;
    std::thread watcher_;
};

}  // namespace vms::test
