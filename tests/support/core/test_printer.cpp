#include "support/core/test_printer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "base/path.h"
#include "base/text.h"
#include "core/description/device_description.h"
#include "core/resources/string_cache.h"
#include "core/spooler/spooler.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

void Require(DWORD error, const std::string& what) {
    if (error != ERROR_SUCCESS) throw std::runtime_error("Cannot " + what + ": error " + std::to_string(error));
}

DriverPackage SamplePackage(SamplePrinter sample, bool calledBySpooler) {
    const auto files = FilesOf(sample);
    DriverPackage package{files.driverName + (calledBySpooler ? L" for tests" : L" linked into tests"),
                          files.description,
                          {},
                          calledBySpooler};
    if (!files.configuration.empty()) package.dependentFiles.push_back(files.configuration);
    return package;
}

}  // namespace

TestPrinter::TestPrinter(SamplePrinter sample, const TestPrinterOptions& options) : name_(UniqueName(L"Vemra test")) {
    // A sample's driver is installed once, and its description parsed once, for all the tests of a program.
    static std::set<std::wstring> installed;
    const DriverPackage package = SamplePackage(sample, options.calledBySpooler);
    if (installed.insert(package.driverName).second) Require(InstallDriver(package), "install a driver");

    if (options.dependentFiles.empty() && !options.configuration) {
        AddPrinterFor(package.driverName);
    } else {
        InstallOwnDriver(SampleDescription(sample), options);
    }
}

TestPrinter::TestPrinter(const DeviceDescription& description, const TestPrinterOptions& options)
    : name_(UniqueName(L"Vemra test")) {
    InstallOwnDriver(description, options);
}

TestPrinter::~TestPrinter() {
    // A test may have stood in for the strings of the language DLL.
    ReleaseStringCache();
    printer_.Reset();
    RemovePrinter(name_);
    if (!ownDriver_.empty()) RemoveDriver(ownDriver_);
    for (const std::wstring& file : ownFiles_) DeleteFileW(file.c_str());
}

void TestPrinter::InstallOwnDriver(DeviceDescription description, const TestPrinterOptions& options) {
    // The description cache goes by the path, so no file name is used twice.
    const std::wstring stem = UniqueName(L"VM");
    DriverPackage package{stem + L" ZO3", AddDriverFile(stem + L".XPD", {}), options.dependentFiles,
                          options.calledBySpooler};
    if (options.configuration) {
        description.ruleData = {.source = RuleSource::RecordFile, .configData = WideToAnsiACP(stem + L".CFG")};
        package.dependentFiles.push_back(AddDriverFile(stem + L".CFG", *options.configuration));
    } else if (description.ruleData.source == RuleSource::RecordFile) {
        const std::wstring built = JoinPath(BuildFolder(), AnsiToWideACP(description.ruleData.configData));
        if (std::filesystem::exists(built)) package.dependentFiles.push_back(built);
    }
    WriteDescriptionFile(description, package.descriptionFile);

    Require(InstallDriver(package), "install a driver");
    ownDriver_ = package.driverName;
    AddPrinterFor(ownDriver_);
}

void TestPrinter::AddPrinterFor(const std::wstring& driverName) {
    Require(InstallPrinter(name_, driverName), "add a printer");
    PRINTER_DEFAULTSW administer{.DesiredAccess = PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(name_.data(), printer_.Put(), &administer)) Require(GetLastError(), "open the printer");
}

CoreCreateRecord TestPrinter::CoreRecord(const DEVMODEW* inputDevmode) const {
    const HMODULE program = GetModuleHandleW(nullptr);
    return {Handle(), name_, program, program, inputDevmode};
}

std::wstring TestPrinter::AddDriverFile(std::wstring_view fileName, ByteView content) {
    std::filesystem::create_directories(InstalledDriverFolder());
    const std::wstring& path = ownFiles_.emplace_back(JoinPath(InstalledDriverFolder(), fileName));
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    if (!file.flush()) Require(ERROR_WRITE_FAULT, "write a driver file");
    return path;
}

void TestPrinter::StoreDevmode(const DEVMODEW& devmode) {
    auto info = GetPrinterInfo2(Handle());
    if (!info) Require(GetLastError(), "read the printer");
    info->pDevMode = const_cast<DEVMODEW*>(&devmode);
    info->pSecurityDescriptor = nullptr;
    if (!SpoolSetPrinter(Handle(), 2, info.Get(), 0)) Require(GetLastError(), "store a DEVMODE");
}

}  // namespace vms::test
