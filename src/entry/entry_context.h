#pragma once

#include <memory>

#include "context/driver_context.h"
#include "entry/addins/addin_list.h"
#include "entry/context_overrides.h"

namespace vms {

struct OpenSheet;

/// A driver context together with what only the entry points use: its handlers, its add-ins and its sheet.
class EntryContext : public DriverContext {
public:
    EntryContext(const ContextCreateRecord& record, std::unique_ptr<CoreInstance> core, Customizer customizer);
    ~EntryContext() override;

    Customizer GetCustomizer() const { return customizer_; }
    const ContextOverrides& Overrides() const { return customizer_(GetKind()); }

    /// Filled by the onCreate override.
    std::unique_ptr<UserData> ownedUserData;
    AddinList addins;
    /// From a sheet's first reason to its last.
    std::unique_ptr<OpenSheet> sheet;
    /// Set once this context has raised the renderer's cancel flag.
    bool jobCancelled = false;

private:
    Customizer customizer_;
};

}  // namespace vms
