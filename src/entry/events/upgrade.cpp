/*
 * Brings a printer's stored data and its global DEVMODE up to the level of the installed driver.
 * UpgradePrinter opens the printer by name, runs the override table's upgradePrinter entry, lets
 * the add-ins do their part, and last replaces the global DEVMODE if the driver's own has outgrown
 * it. A failed entry does not stop the later steps, but the answer is true only if both it and the
 * DEVMODE step succeed. DrvUpgradePrinter holds UpgradeLock around all of this.
 */
#include "entry/events/upgrade.h"

#include "base/text.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/events/printer_events.h"
#include "entry/sheets/devmode_output.h"

namespace vms {
namespace {

constexpr DWORD kWindowsVista = 6;

// From Windows Vista on, the spooler no longer converts the printer's global DEVMODE for a new driver.
bool UpgradeGlobalDevmode(DriverContext& context) {
    const HANDLE printer = context.GetPrinterHandle();
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    // A failed version query is treated like an older system: the DEVMODE stays as it is and the
    // step counts as done.
    if (!SpoolGetVersionEx(printer, version) || version.dwMajorVersion < kWindowsVista) return true;

    const SpoolerInfo<PRINTER_INFO_8W> stored(SpoolGetPrinterAlloc(printer, 8));
    if (!stored) return false;
    Bytes packed = PackedDevmode(context, context.GetDevmode(DevmodeKind::DriverDefault));
    if (packed.empty()) return false;

    PRINTER_INFO_8W fresh{reinterpret_cast<DEVMODEW*>(packed.data())};
    const DEVMODEW* old = stored->pDevMode;
    const bool smaller =
        old && (old->dmSize < fresh.pDevMode->dmSize || old->dmDriverExtra < fresh.pDevMode->dmDriverExtra);
    // With 220 + 1000 bytes stored, a fresh 220 + 1200 is written, but a fresh 220 + 900 is not.
    // Without a stored DEVMODE nothing is written either. The buffer behind fresh must live until
    // this call returns.
    return !smaller || SpoolSetPrinter(printer, 8, &fresh, 0);
}

CriticalSection upgradeLock;

}  // namespace

CriticalSection& UpgradeLock() {
    return upgradeLock;
}

bool UpgradePrinter(EntryCall& call, DWORD level, BYTE* information) {
    if ((level != 1 && level != 2) || !information) return false;
    // The level 2 structure begins with the fields of level 1, so the name can be read this way
    // for both.
    const std::wstring name(TextOrEmpty(reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(information)->pPrinterName));
    call.printer = OpenPrinterForManaging(name);
    if (!call.printer) return false;
    EntryContext* context = call.CreateDriverContext({.printer = call.printer.Get(),
                                                      .printerName = name,
                                                      .kind = ContextKind::Upgrade,
                                                      .mode = ContextMode::UpgradeBase + level});
    if (!context) return false;

    const bool upgraded = context->Overrides().upgradePrinter(*context, level, information);
    if (!upgraded) call.KeepLastError();
    if (context->addins.EnsureLoaded()) context->addins.DispatchUpgrade(level, information);
    context->addins.ReleaseAll();
    // The DEVMODE step stands on the left so that && cannot skip it after a failed upgrade.
    return UpgradeGlobalDevmode(*context) && upgraded;
}

bool DefaultUpgradePrinter(EntryContext& context, DWORD level, const BYTE*) {
    if (!InitPrinterData(context, kUpgradeSteps)) return false;
    if (level == 2) PublishPrinterUpdate(context.GetPrinterHandle());
    return level == 1 || level == 2;
}

}  // namespace vms
