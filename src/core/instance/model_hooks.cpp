/*
 * Holds the default bodies of hooks that need types or functions the header does not include. Most
 * hand over to a free function of the core; the model's own data is passed through as it is,
 * because the core cannot interpret it.
 */
#include "core/instance/model_hooks.h"

#include "base/byte_writer.h"
#include "core/capabilities/device_capabilities.h"
#include "core/description/device_description.h"
#include "core/devmode/block_merge.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/older/ansi_form.h"
#include "core/devmode/public_merge.h"
#include "core/devmode/stream/stream_writer.h"
#include "core/instance/core_instance.h"
#include "core/lists/default_paper_list.h"

namespace vms {

// Without a description there is no language, and CoreInstance::GetResourceModuleName then leaves
// its name empty.
std::optional<uint32_t> ModelHooks::GetResourceLanguage(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return std::nullopt;
    return static_cast<uint32_t>(description->identity.language);
}

// The zero size matches the default ExportPrivateDevmode, which writes nothing. A model that
// overrides one must override the other.
StreamSize ModelHooks::MeasurePrivateDevmode(CoreInstance&) {
    return {};
}

std::optional<PaperList> ModelHooks::BuildPaperList(CoreInstance& core) {
    return DefaultHookPaperList(core);
}

bool ModelHooks::SetPublicDefaults(CoreInstance& core, FullDevmode& devmode) {
    return SetPublicDevmodeDefaults(core, devmode);
}

bool ModelHooks::MergePublicPart(CoreInstance& core, FullDevmode& source, FullDevmode& destination) {
    return MergePublicDevmode(core, source, destination);
}

bool ModelHooks::ValidatePrivateDevmode(CoreInstance&, FullDevmode& source, FullDevmode& destination, MergeMode) {
    // Replaces the destination's whole model part, whatever the merge mode.
    destination.model = source.model;
    return true;
}

bool ModelHooks::ApplyConstraints(CoreInstance& core, FullDevmode& devmode) {
    DropHostProcessing(core, devmode);
    return true;
}

bool ModelHooks::WidenModelSection(CoreInstance&, ByteView data, ByteWriter& output) {
    output.WriteBytes(data);
    // An empty section yields false, since nothing was copied.
    return !data.empty();
}

bool ModelHooks::OnWidened(CoreInstance&, FullDevmode& devmode) {
    RepairWidenedDevmode(devmode);
    return true;
}

// The default answer does not depend on the DEVMODE passed in.
DWORD ModelHooks::QueryDeviceCapability(CoreInstance& core, WORD capability, void* output, const DEVMODEW*) {
    return DefaultDeviceCapabilities(core, capability, output);
}

}  // namespace vms
