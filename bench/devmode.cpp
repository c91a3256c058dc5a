// What a program pays for the calls that it makes without showing a window.

#include <chrono>
#include <list>
#include <stdexcept>

#include "bench/bench.h"
#include "context/driver_context.h"
#include "core/instance/core_instance.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/ps_customizer.h"
#include "entry/sheets/property_sheets.h"
#include "platform/activation_context.h"
#include "platform/driver_interface.h"
#include "support/import_hook.h"
#include "vocabulary/full_devmode.h"

namespace vms::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The hooks share this one total; MeasureAboveSpooler clears it before a call and subtracts it
// afterwards.
Clock::duration spoolerTime;

// Adds the time of every call of one spooler function to spoolerTime.
template <int Id, typename Function>
struct Timed;

// Id gives each hooked function its own original. GetPrinterDriverW and GetFormW have the same
// signature, so without different numbers they would share one Timed and the second Install would
// overwrite the pointer of the first.
template <int Id, typename Result, typename... Arguments>
struct Timed<Id, Result(Arguments...)> {
    // The hook is held by the caller's list, whose elements do not move as more are added. The
    // function must not be called before Install returns, because Call goes through original,
    // which is set last.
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

// Splits the time of a call in two: what passes inside the hooked spooler functions becomes the
// floor, and the rest is what the limit applies to. Unlike Time it has no warm-up call; one slow
// first run among 100 hardly moves a median.
void MeasureAboveSpooler(std::string work, const std::function<void()>& call) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::vector<double> own;
    std::vector<double> spooler;
    for (int run = 0; run < 100; ++run) {
        // Cleared in each run, so that the total belongs to this call alone and not to earlier
        // runs or to the preparation.
        spoolerTime = {};
        const auto start = Clock::now();
        call();
        // A call of 3 ms that spends 2.7 ms in the spooler counts as 0.3 ms here, which is within
        // the limit of 0.5.
        own.push_back(Milliseconds(Clock::now() - start - spoolerTime).count());
        spooler.push_back(Milliseconds(spoolerTime).count());
    }
    // The two medians are taken separately, so they may come from different runs and need not add
    // up to the median of the whole call.
    Report({.work = std::move(work),
            .measured = Samples(own).Median(),
            .floorWork = "its spooler calls, not included",
            .floor = Samples(spooler).Median(),
            .limit = 0.5});
}

// As the exports make them: each call makes an instance of its own, or a context where the export needs one.
const Benchmark kDevmode("devmode", [] {
    std::wstring name = BenchPrinter();
    UniquePrinter printer;
    if (!OpenPrinterW(name.data(), printer.Put(), nullptr)) throw std::runtime_error("Cannot open the printer");
    // The length of the packed form sets the size of the buffers below: callers is a copy of it,
    // and output gets as many bytes.
    const Bytes packed = [&] {
        const auto core = CreatePsCore(printer.Get(), name, nullptr, GetDriverModule());
        return core->PackDevmode(*core->GetDevmode(DevmodeKind::Current));
    }();
    // What a program hands back after changing the copies and the orientation, as programs do.
    Bytes callers = packed;
    // The DEVMODEW lies at the front of the packed bytes, so the cast edits the copy in place.
    auto* devmode = reinterpret_cast<DEVMODEW*>(callers.data());
    devmode->dmCopies = 3;
    devmode->dmOrientation = DMORIENT_LANDSCAPE;

    std::list<test::ImportHook> hooks;
    Timed<1, decltype(OpenPrinterW)>::Install(hooks, "OpenPrinterW");
    Timed<2, decltype(ClosePrinter)>::Install(hooks, "ClosePrinter");
    Timed<3, decltype(GetPrinterW)>::Install(hooks, "GetPrinterW");
    Timed<4, decltype(GetPrinterDriverW)>::Install(hooks, "GetPrinterDriverW");
    Timed<5, decltype(GetPrinterDriverDirectoryW)>::Install(hooks, "GetPrinterDriverDirectoryW");
    Timed<6, decltype(GetPrinterDataW)>::Install(hooks, "GetPrinterDataW");
    Timed<7, decltype(EnumFormsW)>::Install(hooks, "EnumFormsW");
    Timed<8, decltype(GetFormW)>::Install(hooks, "GetFormW");

    const std::pair<const char*, WORD> queries[] = {{"ask whether the printer has a duplex unit", DC_DUPLEX},
                                                    {"count the printer's papers", DC_PAPERS},
                                                    {"ask for the fields of a caller's DEVMODE", DC_FIELDS}};
    for (const auto& query : queries) {
        MeasureAboveSpooler(query.first, [&] {
            EntryCall call(L"DrvDeviceCapabilities", GetCustomizerOverrideTable);
            call.Run<DWORD>(GDI_ERROR, [&]() -> DWORD {
                // The queries use the handle opened above, so opening the printer is no part of
                // their time, whereas the conversion below opens it anew in each run.
                CoreInstance* core = call.CreateCore(printer.Get(), name, devmode);
                return core ? core->QueryDeviceCapability(query.second, nullptr, devmode) : GDI_ERROR;
            });
        });
    }

    Bytes output(packed.size());
    MeasureAboveSpooler("convert a caller's DEVMODE", [&] {
        EntryCall call(L"DrvConvertDevMode", GetCustomizerOverrideTable);
        call.Run<BOOL>(FALSE, [&] {
            // The handle goes into the call's own member before CreateCore uses it. If opening
            // fails, no core is made and the result is FALSE.
            if (!SpoolOpenPrinter(name.data(), call.printer.Put(), nullptr)) return false;
            CoreInstance* core = call.CreateCore(call.printer.Get(), name, devmode);
            // Set again for each run, because the conversion takes the size by address and may
            // write to it.
            auto size = static_cast<LONG>(output.size());
            return core && core->ConvertDevmode(devmode, reinterpret_cast<DEVMODEW*>(output.data()), &size,
                                                ToRaw(ConvertMode::Convert));
        });
    });
    // What DocumentPropertiesW asks of the driver with DM_IN_BUFFER | DM_OUT_BUFFER.
    MeasureAboveSpooler("validate a caller's DEVMODE", [&] {
        // Input and output are separate buffers, so the result of one run does not overwrite the
        // DEVMODE that the next one validates.
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                      .hPrinter = printer.Get(),
                                      .pszPrinterName = name.data(),
                                      .pdmIn = devmode,
                                      .pdmOut = reinterpret_cast<DEVMODEW*>(output.data()),
                                      .cbOut = static_cast<DWORD>(output.size()),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        EntryCall call(L"DrvDocumentPropertySheets", GetCustomizerOverrideTable);
        // With a null PROPSHEETUI_INFO the LPARAM is the document header itself, and no sheet is
        // built. Zero and negative results both throw, so a refusal does not pass for a fast
        // validation.
        if (call.Run<LONG>(
                0, [&] { return DocumentPropertySheets(call, nullptr, reinterpret_cast<LPARAM>(&header)); }) <= 0) {
            throw std::runtime_error("The printer refuses the DEVMODE");
        }
    });
});
}  // namespace
}  // namespace vms::bench
