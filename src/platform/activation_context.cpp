/*
 * Keeps two activation contexts, one for the driver's own module and one for property pages, and
 * turns them on for a scope. Each is created from a module's manifest when first asked for and
 * kept until ReleaseActivationContexts. Activation happens in a constructor and is undone in the
 * destructor, so scopes must end in the reverse order on the same thread.
 */
#include "platform/activation_context.h"

#include <atomic>

#include "platform/library.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name

namespace vms {
namespace {

using UniqueActivationContext = UniqueHandle<HANDLE, ReleaseActCtx>;

std::atomic<HANDLE> driverContext;
std::atomic<HANDLE> pageContext;

HANDLE GetOrCreate(std::atomic<HANDLE>& kept, HMODULE module) {
    // Once a context is kept, `module` no longer matters: the first module given decides it until
    // the release.
    if (kept || !module) return kept;
    const DWORD error = GetLastError();
    const std::wstring path = GetModulePath(module);
    const ACTCTXW request{.cbSize = sizeof request,
                          .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID,
                          .lpSource = path.c_str(),
                          .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID};
    UniqueActivationContext created(CreateActCtxW(&request));
    // Of two threads that get here together, the second drops its own.
    if (HANDLE none = nullptr; kept.compare_exchange_strong(none, created.Get())) (void)created.Release();
    SetLastError(error);
    return kept;
}

}  // namespace

HMODULE GetDriverModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

HANDLE GetPageActivationContext(HMODULE resourceModule) {
    return GetOrCreate(pageContext, resourceModule);
}

void ReleaseActivationContexts() {
    // The exchange empties the slot before the handle is released, so a later request creates a
    // new context.
    UniqueActivationContext(pageContext.exchange(nullptr)).Reset();
    UniqueActivationContext(driverContext.exchange(nullptr)).Reset();
}

ScopedActivation::ScopedActivation() : ScopedActivation(GetOrCreate(driverContext, GetDriverModule())) {}

ScopedActivation::ScopedActivation(HANDLE context) {
    active_ = context && context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

ScopedActivation::~ScopedActivation() {
    if (!active_) return;
    // Keeps the error code of the work done in the scope from being overwritten by the
    // deactivation.
    const DWORD error = GetLastError();
    DeactivateActCtx(0, cookie_);
    SetLastError(error);
}

void InitDriverControls() {
    // The context must be active during the call, so that the manifest decides which common
    // controls library is used.
    const ScopedActivation activation;
    InitCommonControls();
}

}  // namespace vms
