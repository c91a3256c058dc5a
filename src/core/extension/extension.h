#pragma once

#include <memory>
#include <string_view>

#include "core/extension/extension_table.h"
#include "core/extension/hook_services.h"
#include "platform/handles.h"

namespace vms {

enum class ExtensionLoad {
    Loaded,
    Failed,
    SharedWithoutTable,  ///< Another instance holds the module, but it gave this one no functions.
};

/// One instance's hold on the extension module, which the whole process shares and the last holder unloads.
class Extension {
public:
    /// Loads that file of the driver directory, unless a module is loaded already.
    static ExtensionLoad Load(CoreInstance& core, std::wstring_view fileName, std::unique_ptr<Extension>& extension);

    Extension(CoreInstance& core, std::shared_ptr<UniqueModule> module, const ExtensionTable& table);

    /// Lets the module amend the model's block, and adds the sizes that it asks for to the model's.
    void AddDriverInfo(DriverInfoBlock& info);

    /// The table that the module's calls get, which also knows the DEVMODEs laid out for them.
    HookServices& Services() { return services_; }

    template <typename Function>
    bool Has(Function ExtensionTable::* function) const {
        return table_.*function != nullptr;
    }

    /// Calls a function of the module, or answers `absent` when it has none:
    ///     extension->Call(&ExtensionTable::initDevmode, TRUE, devmode)
    template <typename Function, typename Result, typename... Arguments>
    auto Call(Function ExtensionTable::* function, Result absent, Arguments... arguments) {
        if (!(table_.*function)) return static_cast<decltype((table_.*function)(&services_, arguments...))>(absent);
        const ModuleCall call(services_);
        return (table_.*function)(&services_, arguments...);
    }

private:
    std::shared_ptr<UniqueModule> module_;
    ExtensionTable table_;
    HookServices services_;
};

/// Whether a function of the module succeeds; true without a module, and when it has no such function.
template <typename Function, typename... Arguments>
bool CallExtension(Extension* extension, Function ExtensionTable::* function, Arguments... arguments) {
    return !extension || extension->Call(function, TRUE, arguments...) != 0;
}

}  // namespace vms
