#include "entry/entry_context.h"

#include "context/user_data.h"
#include "entry/sheets/sheet_pages.h"

namespace vms {

EntryContext::EntryContext(const ContextCreateRecord& record, std::unique_ptr<CoreInstance> core, Customizer customizer)
    : DriverContext(record, std::move(core)), addins(*this), customizer_(customizer) {}

EntryContext::~EntryContext() {
    // The pages may be the add-ins', and the add-ins may use the user data until they are released.
    sheet.reset();
    addins.ReleaseAll();
    if (const auto onDestroy = Overrides().onDestroy) onDestroy(*this);
}

}  // namespace vms
