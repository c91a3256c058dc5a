// The driver's windows use version 6 of the common controls whether or not the program that prints does.
#pragma once

#include "platform/handles.h"
#include "platform/windows.h"

namespace vms {

// The module that this code is linked into.
HMODULE GetDriverModule();

// The context of the property pages, from the manifest of the first module that has one. Null until then.
HANDLE GetPageActivationContext(HMODULE resourceModule);

// At process detach.
void ReleaseActivationContexts();

// Makes a context the thread's own for a scope. Does nothing for a null one.
class [[nodiscard]] ScopedActivation : Immovable {
public:
    // The context of the driver module's manifest.
    ScopedActivation();
    explicit ScopedActivation(HANDLE context);
    ~ScopedActivation();

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

// Registers the window classes of the common controls in the driver's context.
void InitDriverControls();

}  // namespace vms
