#include "base/critical_section.h"

#include <utility>

namespace vms {
namespace {

// __try guards calls only, and only those that the compiler believes can throw.
[[gnu::noinline]] void Initialize(CRITICAL_SECTION& section) {
    InitializeCriticalSection(&section);
}

}  // namespace

HRESULT InitCriticalSectionSafe(CRITICAL_SECTION& section) {
    __try {
        Initialize(section);
    } __except (GetExceptionCode() == STATUS_NO_MEMORY ? EXCEPTION_EXECUTE_HANDLER : EXCEPTION_CONTINUE_SEARCH) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CriticalSection::Init() {
    if (initialized_) return S_OK;
    const HRESULT result = InitCriticalSectionSafe(section_);
    initialized_ = SUCCEEDED(result);
    return result;
}

void CriticalSection::Delete() {
    if (std::exchange(initialized_, false)) DeleteCriticalSection(&section_);
}

}  // namespace vms
