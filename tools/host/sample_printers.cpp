/*
 * Brings the sample printers of the build into the spooler and chooses the default one. For each
 * sample the driver is installed on every run, while the printer is made anew just when its stored
 * fingerprint differs from that of the present files. A new printer gets its initialize event and
 * then the fingerprint, in that order, so a failure halfway leaves no mark and the next run tries
 * again.
 */
#include "tools/host/sample_printers.h"

#include <algorithm>
#include <functional>

#include "base/file.h"
#include "base/path.h"
#include "base/printer_data.h"
#include "platform/driver_interface.h"
#include "tools/host/printer.h"
#include "tools/install/printer_installer.h"

namespace vms::host {
namespace {

// Names the printer data value that AddPrinter writes and IsInstalledFrom compares.
constexpr wchar_t kInstalledFrom[] = L"HostInstalledFrom";

// Changes when a sample's description or configuration does. A printer keeps copies of both, so it is then made anew.
DWORD Fingerprint(const DriverPackage& driver) {
    // The contents are joined in list order and hashed, so moving a file within the list can also
    // change the result. A file that cannot be read counts as empty.
    std::string content;
    const auto add = [&](const std::wstring& file) {
        const Bytes bytes = ReadWholeFile(file).value_or(Bytes());
        content.append(bytes.begin(), bytes.end());
    };
    add(driver.descriptionFile);
    std::ranges::for_each(driver.dependentFiles, add);
    // The lowest bit is set so that the result is never 0, which is what a printer without the
    // value reads as: 0x10 becomes 0x11.
    return static_cast<DWORD>(std::hash<std::string>()(content)) | 1;
}

// Takes the name by value because OpenPrinterW wants text that it may write to. A printer that
// cannot be opened counts as not installed.
bool IsInstalledFrom(std::wstring printerName, DWORD fingerprint) {
    UniquePrinter printer;
    return OpenPrinterW(printerName.data(), printer.Put(), nullptr) &&
           GetPrinterDataDword(printer.Get(), kInstalledFrom, 0) == fingerprint;
}

void AddPrinter(const SamplePrinterPackage& sample, DWORD fingerprint) {
    PrintLine(L"Installing the printer " + sample.printerName + L"...", stderr);
    // The result is ignored, since on a first run there is nothing to remove.
    RemovePrinter(sample.printerName);
    if (const DWORD error = InstallPrinter(sample.printerName, sample.driver.driverName)) {
        throw SystemFailure(L"Cannot install " + sample.printerName, error);
    }
    // Windows' spooler sends this event itself; Wine's does not.
    Printer printer(sample.printerName);
    if (!printer.Export<decltype(DrvPrinterEvent)>("DrvPrinterEvent")(printer.Name(), PRINTER_EVENT_INITIALIZE,
                                                                      PRINTER_EVENT_FLAG_NO_UI, 0)) {
        throw SystemFailure(L"The driver did not set up " + sample.printerName);
    }
    SetPrinterDataDword(printer.Handle(), kInstalledFrom, fingerprint);
}

void Install(SamplePrinterPackage sample, bool withAddin) {
    // Taken before the add-in files join the list, so their contents do not count towards it.
    const DWORD fingerprint = Fingerprint(sample.driver);
    if (withAddin) {
        for (const wchar_t* file : {L"VMSAMPLE.CPI", L"VMSAMPLE.SIG"}) {
            sample.driver.dependentFiles.push_back(JoinPath(BuildFolder(), file));
        }
    }
    if (const DWORD error = InstallDriver(sample.driver)) {
        throw SystemFailure(L"Cannot install the driver " + sample.driver.driverName, error);
    }
    if (!IsInstalledFrom(sample.printerName, fingerprint)) AddPrinter(sample, fingerprint);
}

}  // namespace

std::wstring InstallSamplePrinters(const std::wstring& chosen) {
    const std::vector<SamplePrinterPackage> samples = ListSamplePrinters();
    if (samples.empty()) throw Failure{L"The build holds no sample printers."};
    // The choice is checked before the first installation, so a mistyped name changes nothing. An
    // empty name matches the first sample.
    const auto printer = std::ranges::find_if(samples, [&](const SamplePrinterPackage& sample) {
        return chosen.empty() || EqualsIgnoringCase(sample.printerName, chosen);
    });
    if (printer == samples.end()) {
        throw Failure{L"There is no printer \"" + chosen + L"\" (./run --help lists them)", kUsageError};
    }

    // The last one carries the sample add-in.
    for (const SamplePrinterPackage& sample : samples) Install(sample, &sample == &samples.back());
    // The default can be set just now, because the chosen printer may not have existed before the
    // loop.
    if (!SetDefaultPrinterW(printer->printerName.c_str())) throw SystemFailure(L"Cannot choose the default printer");
    return printer->printerName;
}

}  // namespace vms::host
