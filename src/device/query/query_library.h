#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "device/query/query_status.h"
#include "platform/handles.h"
#include "platform/library.h"

namespace vms {

/// Where a library lies, which also picks the error for a missing one.
enum class LibraryPlace { DriverDirectory = 1, SystemDirectory = 2, OptionalInDriverDirectory = 4 };

/// A module that talks to the device. These modules look for their own files in the working directory, so that is the
/// module's folder for as long as it is loaded.
class QueryLibrary : Immovable {
public:
    QueryLibrary() = default;
    ~QueryLibrary() { Unload(); }

    /// Both load the first of the files that can be loaded, and refuse while a library is loaded.
    QueryError Load(std::initializer_list<std::wstring_view> fileNames, const std::wstring& printerName,
                    LibraryPlace place = LibraryPlace::DriverDirectory);
    QueryError LoadFromDirectory(std::initializer_list<std::wstring_view> fileNames, const std::wstring& directory,
                                 LibraryPlace place);
    void Unload();

    /// Null when it is missing or no library is loaded.
    template <typename Function>
    Function* GetProc(const char* name) const {
        return GetExport<Function>(module_.Get(), name);
    }

private:
    UniqueModule module_;
    std::wstring savedDirectory_;
};

}  // namespace vms
