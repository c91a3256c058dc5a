#pragma once

#include <vector>

#include "base/bytes.h"
#include "core/extension/hook_service_table.h"
#include "platform/handles.h"

namespace vms {

class CoreInstance;

/// The service table of one instance, and the lists that it has handed to the module.
struct HookServices : HookServiceTable, Immovable {
    explicit HookServices(CoreInstance& instance);

    CoreInstance& core;
    PaperList papers;
    std::vector<FORM_INFO_1W> forms;
    /// The DEVMODEs that the module has been handed laid out whole (devmode_image.h), while the call lasts.
    std::vector<ByteSpan> images;
};

}  // namespace vms
