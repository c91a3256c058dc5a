#include "entry/entry_call.h"

#include "base/last_error.h"
#include "base/private_heap.h"
#include "core/instance/core_instance.h"
#include "platform/activation_context.h"
#include "vocabulary/full_devmode.h"

namespace vms {

EntryCall::~EntryCall() {
    const DWORD error = keptError_.value_or(GetLastError());
    RunGuarded(entryPoint_, [this] {
        context.reset();
        core_.reset();
    });
    printer.Reset();
    SetLastError(error);
    RestoreLastError();
}

EntryContext* EntryCall::CreateDriverContext(const ContextCreateRecord& record, bool keepComposerFlags) {
    ClearSavedLastError();
    context.reset();
    if (!PrivateHeap()) return nullptr;

    // Building the settings and the items asks for the paper list many times.
    const StoredPaperLookups paperLookups;
    const ContextOverrides& overrides = customizer_(record.kind);
    auto core = CreateContextCore(record, overrides.getResourceModule());
    if (!core) return nullptr;
    context = std::make_unique<EntryContext>(record, std::move(core), customizer_);
    if (!overrides.onCreate) return context.get();

    FullDevmode* devmode = keepComposerFlags ? context->GetDevmode() : nullptr;
    const Flags<GeneralFlag> before = devmode ? devmode->job.generalFlags : Flags<GeneralFlag>();
    overrides.onCreate(*context);
    if (devmode) devmode->job.generalFlags.CopyFrom(before, kFoliamixerFlags);
    return context.get();
}

CoreInstance* EntryCall::CreateCore(HANDLE handle, std::wstring_view printerName, const DEVMODEW* devmode) {
    core_ = CreatePsCore(handle, std::wstring(printerName), devmode, GetDriverModule());
    return core_.get();
}

}  // namespace vms
