#include "device/query/query_library.h"

#include "base/path.h"
#include "base/text.h"
#include "core/spooler/spooler.h"

namespace vms {
namespace {

std::wstring DriverDirectoryOf(std::wstring printerName) {
    PRINTER_DEFAULTSW administer{.DesiredAccess = PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    if (!OpenPrinterW(printerName.data(), printer.Put(), &administer) &&
        !OpenPrinterW(printerName.data(), printer.Put(), nullptr)) {
        return {};
    }
    const auto driver = GetDriverInfo2(printer.Get());
    return driver ? std::wstring(FolderOf(TextOrEmpty(driver->pDriverPath))) : std::wstring();
}

std::wstring WorkingDirectory() {
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    directory.resize(length < directory.size() ? length : 0);
    return directory;
}

QueryError MissingError(LibraryPlace place) {
    switch (place) {
        case LibraryPlace::DriverDirectory: return QueryError::LibraryMissing;
        case LibraryPlace::SystemDirectory: return QueryError::SystemLibraryMissing;
        case LibraryPlace::OptionalInDriverDirectory: return QueryError::OptionalLibraryMissing;
    }
    return QueryError::Failed;
}

}  // namespace

QueryError QueryLibrary::Load(std::initializer_list<std::wstring_view> fileNames, const std::wstring& printerName,
                              LibraryPlace place) {
    if (module_) return QueryError::Failed;
    const bool system = place == LibraryPlace::SystemDirectory;
    const std::wstring directory = system ? GetSystemDirectoryPath() : DriverDirectoryOf(printerName);
    if (directory.empty()) return system ? QueryError::NoSystemDirectory : QueryError::NoDriverDirectory;
    return LoadFromDirectory(fileNames, directory, place);
}

QueryError QueryLibrary::LoadFromDirectory(std::initializer_list<std::wstring_view> fileNames,
                                           const std::wstring& directory, LibraryPlace place) {
    if (module_) return QueryError::Failed;
    if (directory.size() >= MAX_PATH) return QueryError::NotRun;
    savedDirectory_ = WorkingDirectory();

    QueryError error = QueryError::NotRun;
    if (SetCurrentDirectoryW(directory.c_str())) {
        for (const std::wstring_view fileName : fileNames) {
            const std::wstring path = JoinPath(directory, fileName);
            if (path.size() < MAX_PATH) module_ = LoadLibraryByPath(path);
            if (module_) return QueryError::None;
            error = path.size() < MAX_PATH ? MissingError(place) : QueryError::Failed;
        }
    }
    Unload();
    return error;
}

void QueryLibrary::Unload() {
    module_.Reset();
    if (!savedDirectory_.empty()) SetCurrentDirectoryW(savedDirectory_.c_str());
    savedDirectory_.clear();
}

}  // namespace vms
