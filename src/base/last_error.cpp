#include "base/last_error.h"

#include <atomic>

namespace vms {
namespace {

std::atomic<DWORD> savedError = ERROR_SUCCESS;

}  // namespace

void ClearSavedLastError() {
    savedError = ERROR_SUCCESS;
}

void SaveLastError(DWORD code) {
    savedError = code;
    SetLastError(code);
}

DWORD GetSavedLastError() {
    const DWORD code = savedError;
    return code != ERROR_SUCCESS ? code : GetLastError();
}

void RestoreLastError() {
    const DWORD code = savedError.exchange(ERROR_SUCCESS);
    if (GetLastError() == ERROR_SUCCESS) SetLastError(code);
}

}  // namespace vms
