// Every DEVMODE that an application hands in is validated, often several times a job.

#include "psmodel/validation/validation.h"

#include <stdexcept>

#include "bench/bench.h"
#include "core/account/account_record.h"
#include "core/instance/core_instance.h"
#include "psmodel/hooks/ps_model_hooks.h"
#include "psmodel/media/brand_media_store.h"
#include "vocabulary/full_devmode.h"

namespace vms::bench {
namespace {

const Benchmark kValidation("validation", [] {
    const auto core = CreateCoreInstance({.printerName = BenchPrinter()}, GetPsHookTable());
    const FullDevmode* defaults = core ? core->GetDevmode(DevmodeKind::DriverDefault) : nullptr;
    if (!defaults) throw std::runtime_error("Cannot open the printer");

    FullDevmode asked = *defaults;
    asked.pub.dmDefaultSource = static_cast<short>(BinId::ByMediaType);
    asked.finisher.flags.Set({FinisherFlag::Staple, FinisherFlag::Punch});
    const auto validate = [&] {
        FullDevmode source = asked;
        FullDevmode target = asked;
        ValidatePrivateDevmode(*core, source, target, MergeMode::Caller);
    };
    const auto readStoredValues = [&] {
        ReadAccountRecord(BuildAccountKey(core->GetPrinterName()));
        BrandMediaStore(*core).IsMediaListStale();
    };
    const double floor = Time(500, readStoredValues).Median();
    Report({.work = "validate a DEVMODE",
            .measured = Time(500, validate).Median(),
            .floorWork = "read the user's account and media marker",
            .floor = floor,
            .limit = floor + 0.5});
});

}  // namespace
}  // namespace vms::bench
