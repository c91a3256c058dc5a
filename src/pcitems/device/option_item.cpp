#include "pcitems/device/option_item.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/spooler.h"

namespace vms {

void ApplyOptionEffect(const CmSv& item, OptionEffect effect, HWND page) {
    if (effect == OptionEffect::ChangesBins) item.Context().Core().GetBinList(true);
    if (effect != OptionEffect::None && page) {
        SendNotifyMessageW(page, WM_COMMAND, MAKEWPARAM(0, kDeviceOptionChangedNotification), 0);
    }
}

bool MayAdminister(const DriverContext& context) {
    PRINTER_DEFAULTSW fullAccess{.DesiredAccess = PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!SpoolOpenPrinter(context.GetPrinterName().c_str(), &printer, &fullAccess)) return false;
    const UniquePrinter opened(printer);
    return true;
}

bool MayAdminister(const CmSv& item) {
    return MayAdminister(item.Context());
}

std::optional<SdkResult> RefuseNonAdministrator(const CmSv& item) {
    if (!item.Context().GetPrinterHandle()) return SdkResult::Failed;
    if (!MayAdminister(item)) return SdkResult::Refused;
    return std::nullopt;
}

bool SaveOrRestoreOptions(const DriverContext& context, CoreDataRecord& coreData, const PsOptionBlock& before) {
    if (context.Core().SaveCoreData(coreData)) return true;
    coreData.options = before;
    return false;
}

bool SaveOrRestoreOptions(const CmSv& item, const PsOptionBlock& before) {
    return SaveOrRestoreOptions(item.Context(), *item.User().GetCoreData(), before);
}

}  // namespace vms
