#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "core/extension/hook_service_table.h"
#include "platform/handles.h"

namespace vms {

class CoreInstance;
class DevmodeImage;

/// The service table of one instance, and the lists that it has handed to the module.
struct HookServices : HookServiceTable, Immovable {
    explicit HookServices(CoreInstance& instance);
    ~HookServices();

    CoreInstance& core;
    PaperList papers;
    std::vector<FORM_INFO_1W> forms;
    /// The DEVMODEs that the module has been handed laid out whole (devmode_image.h), while the call lasts.
    std::vector<ByteSpan> images;
    /// The current DEVMODE laid out whole, made when the module first asks for it. A module may keep the pointer for
    /// the instance's life, so the block stays at its place: each outermost call lays the instance's own out in it,
    /// and what the module does to it goes back when that call ends.
    std::unique_ptr<DevmodeImage> current;
    /// Whether `current` holds the instance's own for the outermost call that runs.
    bool currentLaidOut = false;
    int calls = 0;
};

/// A call of the module, while it lasts.
class ModuleCall : Immovable {
public:
    explicit ModuleCall(HookServices& services);
    ~ModuleCall();

private:
    HookServices& services_;
};

}  // namespace vms
