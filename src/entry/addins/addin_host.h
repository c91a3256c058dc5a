// The objects through which add-ins call back into the driver.
#pragma once

#include <memory>

#include "entry/addins/addin_interfaces.h"
#include "platform/com_ptr.h"

namespace vms {

class EntryContext;

/// What the host objects know of the call. An add-in may keep a host object longer than the context lives; the link is
/// cut then, and every operation fails.
struct AddinLink {
    EntryContext* context = nullptr;
    DWORD lastError = ERROR_SUCCESS;  ///< The thread's, when the driver turned to the add-ins.
};

ComPtr<IPrinterUIAddinHost> CreateAddinHost(std::shared_ptr<const AddinLink> link);
/// For the add-ins that refuse the host.
ComPtr<IPrinterUIAddinSite> CreateAddinHostSite(std::shared_ptr<const AddinLink> link);

}  // namespace vms
