#include "support/sandbox.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/path.h"
#include "base/text.h"

namespace vms::test {
namespace {

void Require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("Cannot " + what + ": error " + std::to_string(GetLastError()));
}

// The spooler wants a driver for every printer, but never looks into its files. The file must not take the name
// of a system module: Wine also searches the driver folder for the printers' own graphics driver.
void AddBlankDriver(wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    DWORD size = 0;
    GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &size);
    std::filesystem::create_directories(folder);
    wchar_t file[] = L"blank.drv";
    std::ofstream(std::filesystem::path(JoinPath(folder, file))).close();  // an empty file

    DRIVER_INFO_2W driver{.cVersion = 3, .pName = name, .pDriverPath = file, .pDataFile = file, .pConfigFile = file};
    Require(AddPrinterDriverExW(nullptr, 2, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES), "add a driver");
}

}  // namespace

std::wstring UniqueName(std::wstring_view prefix) {
    static std::atomic<int> count = 0;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return std::wstring(prefix) + FormatText(L" %x-%d", now.dwLowDateTime, ++count);
}

PrivateUserRegistry::PrivateUserRegistry() : path_(UniqueName(L"Software\\Test user")) {
    Require(RegOpenCurrentUser(KEY_ALL_ACCESS, user_.Put()) == ERROR_SUCCESS &&
                RegCreateKeyW(user_.Get(), path_.c_str(), key_.Put()) == ERROR_SUCCESS &&
                RegOverridePredefKey(HKEY_CURRENT_USER, key_.Get()) == ERROR_SUCCESS,
            "redirect the user's registry");
}

PrivateUserRegistry::~PrivateUserRegistry() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(user_.Get(), path_.c_str());
}

PrivatePrinter::PrivatePrinter() : name_(UniqueName(L"Test printer")) {
    wchar_t driver[] = L"Blank test driver";
    wchar_t port[] = L"FILE:";
    wchar_t processor[] = L"WinPrint";
    wchar_t dataType[] = L"RAW";
    AddBlankDriver(driver);

    DEVMODEW devmode{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof devmode};
    PRINTER_INFO_2W info{.pPrinterName = name_.data(),
                         .pPortName = port,
                         .pDriverName = driver,
                         .pDevMode = &devmode,
                         .pPrintProcessor = processor,
                         .pDatatype = dataType};
    printer_.Reset(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)));
    Require(static_cast<bool>(printer_), "add a printer");
}

PrivatePrinter::~PrivatePrinter() {
    DeletePrinter(printer_.Get());
}

TempFolder::TempFolder() : path_((std::filesystem::temp_directory_path() / UniqueName(L"Test")).wstring()) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::wstring TempFolder::Write(std::wstring_view fileName, ByteView content) const {
    std::wstring path = JoinPath(path_, fileName);
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    Require(file.flush().good(), "write a file");
    return path;
}

}  // namespace vms::test
