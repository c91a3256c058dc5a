#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "core/instance/core_instance.h"
#include "platform/handles.h"
#include "support/core/sample_printers.h"
#include "tools/install/printer_installer.h"

namespace vms::test {

struct TestPrinterOptions {
    /// Whether DocumentPropertiesW and DeviceCapabilitiesW reach the built DLL. Without it the spooler never loads the
    /// driver and the printer's stored DEVMODE is a bare public part, so the printer starts from the driver's defaults.
    bool calledBySpooler = false;
    /// Full paths of further files for the driver's list, such as an add-in's .CPI file.
    std::vector<std::wstring> dependentFiles;
    /// The image of a configuration record file that the description is made to name.
    std::optional<Bytes> configuration;
};

/// An installed printer of this driver with a name of its own, the language DLL and the stand-ins in its driver
/// directory, and no printer data. It goes away with the object, together with the user's values stored under its name.
///
///     TestPrinter colour;
///     TestPrinter production(SamplePrinter::Production);
///     TestPrinter other(DescriptionForModel(1033));
class TestPrinter : Immovable {
public:
    explicit TestPrinter(SamplePrinter sample = SamplePrinter::Colour, const TestPrinterOptions& options = {});
    explicit TestPrinter(const DeviceDescription& description, const TestPrinterOptions& options = {});
    ~TestPrinter();

    HANDLE Handle() const { return printer_.Get(); }
    const std::wstring& Name() const { return name_; }

    /// What an entry point would hand to CreateCoreInstance for this printer.
    CoreCreateRecord CoreRecord(const DEVMODEW* inputDevmode = nullptr) const;

    /// Puts a file into the driver directory for as long as the printer lives, and answers its path.
    std::wstring AddDriverFile(std::wstring_view fileName, ByteView content);

    /// Stores the printer's default DEVMODE, as an administrator's "Printing Defaults" does.
    void StoreDevmode(const DEVMODEW& devmode);

private:
    void InstallOwnDriver(DeviceDescription description, const TestPrinterOptions& options);
    void AddPrinterFor(const std::wstring& driverName);

    std::wstring name_;
    std::wstring ownDriver_;
    std::vector<std::wstring> ownFiles_;
    UniquePrinter printer_;
};

}  // namespace vms::test
