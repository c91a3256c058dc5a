#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "context/crash_report.h"
#include "entry/entry_context.h"
#include "platform/handles.h"

namespace vms {

/// The frame of one call of an export. It stands outside the crash guard and owns what the call opens, so that this is
/// released whatever happens inside; then it gives the caller the last error.
class EntryCall : Immovable {
public:
    EntryCall(const wchar_t* entryPoint, Customizer customizer) : entryPoint_(entryPoint), customizer_(customizer) {}
    ~EntryCall();

    template <typename Answer, typename Work>
    Answer Run(Answer onCrash, Work work) {
        Answer answer = onCrash;
        RunGuarded(entryPoint_, [&] { answer = work(); });
        return answer;
    }

    const ContextOverrides& OverridesFor(ContextKind kind) const { return customizer_(kind); }

    /// Makes `context`, with its user data. Null on failure. With `keepComposerFlags`, creating the user data cannot
    /// change the DEVMODE's kFoliamixerFlags.
    EntryContext* CreateDriverContext(const ContextCreateRecord& record, bool keepComposerFlags = false);
    /// For the exports that need no context. Null on failure.
    CoreInstance* CreateCore(HANDLE printer, std::wstring_view printerName, const DEVMODEW* devmode);

    /// The error that the caller will see, whatever the cleaning up does to the thread's.
    void KeepLastError() { keptError_ = GetLastError(); }

    /// What outlives the call is moved out of these.
    UniquePrinter printer;
    std::unique_ptr<EntryContext> context;

private:
    const wchar_t* entryPoint_;
    Customizer customizer_;
    std::unique_ptr<CoreInstance> core_;
    std::optional<DWORD> keptError_;
};

}  // namespace vms
