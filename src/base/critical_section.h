#pragma once

#include "platform/handles.h"

namespace vms {

// S_OK, or E_OUTOFMEMORY when the system raises its out-of-memory status while setting the section up.
HRESULT InitCriticalSectionSafe(CRITICAL_SECTION& section);

// A critical section that is set up at process attach, where a failure can still be reported. Lock it with ScopedLock.
class CriticalSection : Immovable {
public:
    CriticalSection() = default;
    ~CriticalSection() { Delete(); }

    HRESULT Init();
    void Delete();
    bool IsInitialized() const { return initialized_; }

    operator CRITICAL_SECTION&() { return section_; }

private:
    CRITICAL_SECTION section_{};
    bool initialized_ = false;
};

}  // namespace vms
