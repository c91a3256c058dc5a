/*
 * Installs, lists and removes drivers and printers through the Windows spooler. ListSamplePrinters
 * reads what the build offers, InstallDriver registers a package with the files it needs, and
 * InstallPrinter then makes a printer that refers to the driver by name, so the driver has to come
 * first. Removal goes the other way round. The functions that change something return a Windows
 * error code, with ERROR_SUCCESS for success, and leave it to the caller to report it.
 */
#include "tools/install/printer_installer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "platform/handles.h"
#include "platform/library.h"

namespace vms {
namespace {

constexpr wchar_t kDriverModule[] = L"VMS30MUI.DLL";
constexpr DWORD kDriverVersion = 3;

// The spooler's structures want writable pointers. The result points into `text`, which must stay
// alive and unchanged until the call is over.
wchar_t* Mutable(const std::wstring& text) {
    return const_cast<wchar_t*>(text.c_str());
}

// The spooler call stands in the argument, so the error is read before the temporary handles of
// that expression are closed and could replace it.
DWORD ErrorUnless(bool succeeded) {
    return succeeded ? ERROR_SUCCESS : GetLastError();
}

/// The installed copy of a file when that is up to date, which the spooler then has no need to copy; else the file.
std::wstring PreferInstalled(const std::wstring& path) {
    const std::wstring installed = JoinPath(InstalledDriverFolder(), FileNameOf(path));
    WIN32_FILE_ATTRIBUTE_DATA built;
    WIN32_FILE_ATTRIBUTE_DATA copy;
    // If one of the files is missing, the tests stop and the given path is used. Equal size and
    // write time count as equal content.
    const bool same = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &built) &&
                      GetFileAttributesExW(installed.c_str(), GetFileExInfoStandard, &copy) &&
                      built.nFileSizeLow == copy.nFileSizeLow &&
                      CompareFileTime(&built.ftLastWriteTime, &copy.ftLastWriteTime) == 0;
    return same ? installed : path;
}

/// The language DLL and the stand-ins. The property-sheet library belongs to the system, not to the driver.
std::vector<std::wstring> ListCompanionModules() {
    std::vector<std::wstring> modules;
    WIN32_FIND_DATAW found;
    // The search already delivers the first file, so the loop uses `found` before it asks for the
    // next one. Without a match it does not start.
    const UniqueFind search(FindFirstFileW(JoinPath(BuildFolder(), L"*.dll").c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        // Left out because InstallDriver names this module itself as the driver file.
        if (EqualsIgnoringCase(found.cFileName, kDriverModule)) continue;
        if (EqualsIgnoringCase(found.cFileName, L"compstui.dll")) continue;
        modules.push_back(JoinPath(BuildFolder(), found.cFileName));
    }
    return modules;
}

}  // namespace

std::wstring BuildFolder() {
    return std::wstring(FolderOf(GetModulePath(nullptr)));
}

std::wstring InstalledDriverFolder() {
    // The spooler counts this buffer in bytes, not in characters. The driver files lie in a
    // subfolder named after the version, here "3".
    wchar_t folder[MAX_PATH] = {};
    DWORD size = 0;
    GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &size);
    return JoinPath(folder, std::to_wstring(kDriverVersion));
}

std::vector<SamplePrinterPackage> ListSamplePrinters() {
    const std::wstring folder = BuildFolder();
    std::vector<SamplePrinterPackage> printers;
    // Without the list the stream fails at once and the result is empty, which
    // InstallSamplePrinters reports.
    std::ifstream list(std::filesystem::path(JoinPath(folder, L"printers.txt")));
    for (std::string line; std::getline(list, line);) {
        std::vector<std::wstring> columns;
        std::istringstream row(line);
        for (std::string column; std::getline(row, column, '\t');) columns.push_back(AnsiToWideACP(column));
        // Empty and short rows are skipped, so columns 0 to 3 exist below.
        if (columns.size() < 4) continue;

        // The third column has to be a number, since std::stoi throws otherwise. The fourth and
        // later ones are files of the build folder: a row of six columns has two dependent files.
        SamplePrinterPackage printer{columns[0], std::stoi(columns[2]), {columns[1], JoinPath(folder, columns[3])}};
        for (size_t i = 4; i < columns.size(); ++i)
            printer.driver.dependentFiles.push_back(JoinPath(folder, columns[i]));
        printers.push_back(std::move(printer));
    }
    return printers;
}

DWORD InstallDriver(const DriverPackage& package) {
    const std::wstring module = PreferInstalled(JoinPath(BuildFolder(), kDriverModule));
    std::wstring dependentFiles;
    // Each name ends with a null and the string adds one more at the very end, which is how the
    // spooler recognises the end of the list.
    for (const std::wstring& file : ListCompanionModules()) dependentFiles += PreferInstalled(file) + L'\0';
    for (const std::wstring& file : package.dependentFiles) dependentFiles += file + L'\0';

    // Holds just pointers into `package`, `module` and `dependentFiles`, all of which outlive the
    // call below.
    DRIVER_INFO_3W driver{
        .cVersion = kDriverVersion,
        .pName = Mutable(package.driverName),
        .pDriverPath = Mutable(module),
        .pDataFile = Mutable(package.descriptionFile),
        .pConfigFile = Mutable(package.calledBySpooler ? module : package.descriptionFile),
        .pDependentFiles = Mutable(dependentFiles),
        .pDefaultDataType = const_cast<wchar_t*>(L"RAW"),
    };
    // The second flag makes the spooler take the files from their full paths; otherwise it would
    // expect them in its driver folder already.
    return ErrorUnless(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                           APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));
}

DWORD InstallPrinter(const std::wstring& printerName, const std::wstring& driverName) {
    // Opening with default access is enough to see that the name is taken. The handle closes by
    // itself on return.
    if (UniquePrinter existing; OpenPrinterW(Mutable(printerName), existing.Put(), nullptr)) {
        return ERROR_PRINTER_ALREADY_EXISTS;
    }
    PRINTER_INFO_2W printer{
        .pPrinterName = Mutable(printerName),
        .pPortName = const_cast<wchar_t*>(L"FILE:"),
        .pDriverName = Mutable(driverName),
        .pPrintProcessor = const_cast<wchar_t*>(L"WinPrint"),
        .pDatatype = const_cast<wchar_t*>(L"RAW"),
        .Attributes = PRINTER_ATTRIBUTE_LOCAL,
    };
    // AddPrinterW returns an open handle. The temporary object turns it into a success test and
    // closes it at the end of the statement.
    return ErrorUnless(static_cast<bool>(UniquePrinter(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer)))));
}

DWORD RemovePrinter(const std::wstring& printerName) {
    // Removes the current user's settings for this printer. The result is ignored, as there may be
    // none, and this happens even if the printer itself cannot be removed.
    RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(kMakerKey).append(L"ZO3\\").append(printerName).c_str());
    PRINTER_DEFAULTSW administer{.DesiredAccess = PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    // Deleting needs the full access asked for above. When opening fails, DeletePrinter is not
    // called and the error is that of opening.
    return ErrorUnless(OpenPrinterW(Mutable(printerName), printer.Put(), &administer) && DeletePrinter(printer.Get()));
}

DWORD RemoveDriver(const std::wstring& driverName) {
    // Without flags the driver leaves the spooler's list but its files stay. The call fails while
    // a printer still uses the driver, so printers go first.
    return ErrorUnless(DeletePrinterDriverExW(nullptr, nullptr, Mutable(driverName), 0, 0));
}

}  // namespace vms
