// What the spooler tells the driver about a printer; above all, that it has been installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/flags.h"
#include "entry/context_overrides.h"

namespace vms {

class EntryCall;

/// The work of DrvPrinterEvent.
bool HandlePrinterEvent(EntryCall& call, const PrinterEvent& event);

enum class PrinterDataStep : uint32_t {
    UserModeDriverName = 0x01,
    FontSubstitution = 0x02,  ///< Unless the printer has a table.
    DeviceConfiguration = 0x04,
    Locale = 0x08,
    Permissions = 0x10,  ///< Unless the printer has them.
    ForgetUserCoreData = 0x20,
};
inline constexpr Flags<PrinterDataStep> kUpgradeSteps = {
    PrinterDataStep::UserModeDriverName, PrinterDataStep::FontSubstitution, PrinterDataStep::DeviceConfiguration,
    PrinterDataStep::Locale, PrinterDataStep::Permissions};
inline constexpr Flags<PrinterDataStep> kInstallSteps = kUpgradeSteps | PrinterDataStep::ForgetUserCoreData;

/// False, with nothing written, when the caller may not change the printer's data.
bool InitPrinterData(DriverContext& context, Flags<PrinterDataStep> steps);

/// The renderer's file name, which follows from that of the configuration module: VMS30MUI.DLL gives VMS30MUM.DLL.
std::optional<std::wstring> UserModeDriverNameOf(std::wstring_view configurationFile);

}  // namespace vms
