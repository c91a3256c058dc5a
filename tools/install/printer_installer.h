// Installs the built driver and printers for it through the spooler, for the host program and the tests.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms {

/// One model's driver. Every file is given by its full path.
struct DriverPackage {
    std::wstring driverName;
    std::wstring descriptionFile;
    /// The configuration record file, add-in files and so on. The modules of the build folder come along unnamed.
    std::vector<std::wstring> dependentFiles;
    /// False keeps the spooler from ever loading the driver, for a test that has the driver's code linked in.
    bool calledBySpooler = true;
};

struct SamplePrinterPackage {
    std::wstring printerName;
    int modelNumber = 0;
    DriverPackage driver;
};

/// The folder of the running program, where the build also puts the driver, its stand-ins and the sample printers.
std::wstring BuildFolder();

/// The sample printers of the build, the default printer first.
std::vector<SamplePrinterPackage> ListSamplePrinters();

/// Where the spooler keeps the files of installed drivers.
std::wstring InstalledDriverFolder();

// These answer a Windows error code.

/// Installs the driver, or brings an installed one up to date.
DWORD InstallDriver(const DriverPackage& package);
/// ERROR_PRINTER_ALREADY_EXISTS when the name is taken; that printer then stays as it is.
DWORD InstallPrinter(const std::wstring& printerName, const std::wstring& driverName);
/// Takes the current user's stored values for the printer away too.
DWORD RemovePrinter(const std::wstring& printerName);
DWORD RemoveDriver(const std::wstring& driverName);

}  // namespace vms
