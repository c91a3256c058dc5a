/*
 * Lets the instances of a process share one loaded module, while each asks it for a function table
 * of its own. Load finds or loads the module under a lock, and the Extension it creates then holds
 * a share.
 */
#include "core/extension/extension.h"

#include <mutex>
#include <utility>

#include "core/instance/core_instance.h"
#include "platform/library.h"

namespace vms {
namespace {

std::mutex moduleLock;
// Weak, so that this variable alone does not keep the module loaded.
std::weak_ptr<UniqueModule> sharedModule;

}  // namespace

ExtensionLoad Extension::Load(CoreInstance& core, std::wstring_view fileName, std::unique_ptr<Extension>& extension) {
    // This may wait for the spooler, so it comes before the lock.
    const std::wstring path = core.GetDriverFilePath(fileName);

    const std::lock_guard lock(moduleLock);
    std::shared_ptr<UniqueModule> module = sharedModule.lock();
    const bool shared = module != nullptr;
    if (!shared) {
        // The path matters only for a first load; a module already held is used whatever file name
        // was asked for.
        if (path.empty()) return ExtensionLoad::Failed;
        module = std::make_shared<UniqueModule>(LoadLibraryByPath(path));
    }

    ExtensionTable table{};
    const auto getFunctions = GetExport<ExtGetFunctionsProc>(module->Get(), "ExtGetFunctions");
    if (!getFunctions || !getFunctions(&table))
        return shared ? ExtensionLoad::SharedWithoutTable : ExtensionLoad::Failed;
    // Published only once the table is filled, so a new module that fails is released on return
    // and never shared.
    sharedModule = module;
    extension = std::make_unique<Extension>(core, std::move(module), table);
    return ExtensionLoad::Loaded;
}

Extension::Extension(CoreInstance& core, std::shared_ptr<UniqueModule> module, const ExtensionTable& table)
    : module_(std::move(module)), table_(table), services_(core) {}

void Extension::AddDriverInfo(DriverInfoBlock& info) {
    const uint32_t modelPartSize = std::exchange(info.modelPartSize, 0);
    const uint32_t coreDataModelSize = std::exchange(info.coreDataModelSize, 0);
    Call(&ExtensionTable::getDriverInfo, TRUE, &info);
    // If the model asks for 300 bytes and the module for 40, the block ends with 340; without the
    // function it gets its 300 back.
    info.modelPartSize += modelPartSize;
    info.coreDataModelSize += coreDataModelSize;
}

}  // namespace vms
