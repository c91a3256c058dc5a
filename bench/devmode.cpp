// What a program pays for the calls that it makes without showing a window.

#include <chrono>
#include <list>
#include <stdexcept>

#include "bench/bench.h"
#include "core/instance/core_instance.h"
#include "psmodel/hooks/ps_model_hooks.h"
#include "support/import_hook.h"
#include "vocabulary/full_devmode.h"

namespace vms::bench {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration spoolerTime;

// Adds the time of every call of one spooler function to spoolerTime.
template <int Id, typename Function>
struct Timed;

template <int Id, typename Result, typename... Arguments>
struct Timed<Id, Result(Arguments...)> {
    static void Install(std::list<test::ImportHook>& hooks, const char* name) {
        original = hooks.emplace_back(nullptr, name, &Call).template Original<Result(Arguments...)>();
    }

    static Result Call(Arguments... arguments) {
        const auto start = Clock::now();
        const Result result = original(arguments...);
        spoolerTime += Clock::now() - start;
        return result;
    }

    static inline Result (*original)(Arguments...);
};

void MeasureAboveSpooler(std::string work, const std::function<void()>& call) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::vector<double> own;
    std::vector<double> spooler;
    for (int run = 0; run < 100; ++run) {
        spoolerTime = {};
        const auto start = Clock::now();
        call();
        own.push_back(Milliseconds(Clock::now() - start - spoolerTime).count());
        spooler.push_back(Milliseconds(spoolerTime).count());
    }
    Report({.work = std::move(work),
            .measured = Samples(own).Median(),
            .floorWork = "its spooler calls, not included",
            .floor = Samples(spooler).Median(),
            .limit = 0.5});
}

const Benchmark kDevmode("devmode", [] {
    const std::wstring name = BenchPrinter();
    UniquePrinter printer;
    if (!OpenPrinterW(const_cast<wchar_t*>(name.c_str()), printer.Put(), nullptr)) {
        throw std::runtime_error("Cannot open the printer");
    }
    const auto open = [&](const DEVMODEW* devmode) {
        return CreateCoreInstance({.printer = printer.Get(), .printerName = name, .inputDevmode = devmode},
                                  GetPsHookTable());
    };
    const Bytes packed = [core = open(nullptr)] {
        return core->PackDevmode(*core->GetDevmode(DevmodeKind::Current));
    }();
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(packed.data());

    std::list<test::ImportHook> hooks;
    Timed<1, decltype(GetPrinterW)>::Install(hooks, "GetPrinterW");
    Timed<2, decltype(GetPrinterDriverW)>::Install(hooks, "GetPrinterDriverW");
    Timed<3, decltype(GetPrinterDataW)>::Install(hooks, "GetPrinterDataW");
    Timed<4, decltype(EnumFormsW)>::Install(hooks, "EnumFormsW");

    // Each call makes an instance of its own, as the entry points do.
    const std::pair<const char*, WORD> queries[] = {{"ask whether the printer has a duplex unit", DC_DUPLEX},
                                                    {"count the printer's papers", DC_PAPERS},
                                                    {"ask for the fields of a caller's DEVMODE", DC_FIELDS}};
    for (const auto& query : queries) {
        MeasureAboveSpooler(query.first, [&] { open(devmode)->QueryDeviceCapability(query.second, nullptr, devmode); });
    }
    Bytes output(packed.size());
    MeasureAboveSpooler("convert a caller's DEVMODE", [&] {
        auto size = static_cast<LONG>(output.size());
        open(devmode)->ConvertDevmode(devmode, reinterpret_cast<DEVMODEW*>(output.data()), &size,
                                      ToRaw(ConvertMode::Convert));
    });
});

}  // namespace
}  // namespace vms::bench
