#include "core/instance/model_hooks.h"

#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/lists/default_paper_list.h"

namespace vms {

std::optional<uint32_t> ModelHooks::GetResourceLanguage(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return std::nullopt;
    return static_cast<uint32_t>(description->identity.language);
}

PaperList ModelHooks::BuildPaperList(CoreInstance& core) {
    return DefaultHookPaperList(core);
}

}  // namespace vms
