#include "base/private_heap.h"
#include "platform/windows.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) return vms::CreatePrivateHeap();
    if (reason == DLL_PROCESS_DETACH) vms::DestroyPrivateHeap();
    return TRUE;
}
