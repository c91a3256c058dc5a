// Carries a Windows error code across later system calls to the caller of an entry point.
// One code serves all threads: a race changes only which code a failed call reports.
#pragma once

#include "platform/windows.h"

namespace vms {

void ClearSavedLastError();

// Keeps the code and makes it the thread's last error.
void SaveLastError(DWORD code);

// The kept code, or the thread's last error when none is kept.
DWORD GetSavedLastError();

// Ends an entry point: the kept code becomes the thread's last error unless that already holds one, and is forgotten.
void RestoreLastError();

}  // namespace vms
