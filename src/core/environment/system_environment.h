#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/spooler/spooler.h"
#include "platform/windows.h"

namespace vms {

/// A snapshot of the machine, the user and the printer. Whatever could not be found out is empty.
struct SystemEnvironmentRecord {
    std::optional<OSVERSIONINFOW> version;  ///< The real one, also for a pseudo printer.
    MEMORYSTATUS memory = {};
    SpoolerInfo<PRINTER_INFO_2W> printer;
    std::vector<std::wstring> localGroups;
    std::wstring hostPath;
    std::wstring computerName;
    std::wstring processorCount;
    std::wstring processorArchitecture;
    std::wstring userName;
    SYSTEMTIME date = {};  ///< Both are the local time of the snapshot.
    SYSTEMTIME time = {};
    std::wstring buildId;
};

SystemEnvironmentRecord CreateSystemEnvironmentRecord(HANDLE printer);

}  // namespace vms
