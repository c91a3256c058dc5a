#include "base/private_heap.h"
#include "core/config/config_file_cache.h"
#include "core/instance/description_cache.h"
#include "core/resources/string_cache.h"
#include "entry/events/upgrade.h"
#include "platform/activation_context.h"
#include "platform/memory.h"
#include "platform/windows.h"

// The thread library's slot; see src/CMakeLists.txt.
extern "C" DWORD _pthread_tls;

namespace vms {
namespace {

void ReleaseThreadLibrarySlot() {
    if (_pthread_tls != TLS_OUT_OF_INDEXES) TlsFree(_pthread_tls);
}

bool AttachProcess() {
    // Without the heap the library still loads, and every call that needs a context fails.
    CreatePrivateHeap();
    return SUCCEEDED(UpgradeLock().Init());
}

// Also runs after a failed attach.
void DetachProcess() {
    ReleaseActivationContexts();
    ReleaseDescriptionCache();
    ReleaseConfigFileCache();
    ReleaseStringCache();
    UpgradeLock().Delete();
    DestroyPrivateHeap();
    // Every program that prints loads and unloads the driver often; the runtime's reserve would stay behind each time.
    ReleaseRuntimeReserve();
    ReleaseThreadLibrarySlot();
}

}  // namespace
}  // namespace vms

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnding) {
    if (reason == DLL_PROCESS_ATTACH) return vms::AttachProcess();
    // When the process ends, its other threads are gone already, perhaps with our locks in their hands.
    if (reason == DLL_PROCESS_DETACH && !processEnding) vms::DetachProcess();
    return TRUE;
}
