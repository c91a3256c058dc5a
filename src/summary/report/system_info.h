// What a report was made on: the driver, the printer, Windows and the driver's files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms {

class DriverContext;
class SummaryWriter;

/// The last part of the report, which only the copy holds.
void AppendSystemInformation(SummaryWriter& writer);
/// The same part in the printer class's form: blank lines around its headings, its own caption of the driver and of
/// an unknown printer version, and no file list for a pseudo printer.
void AppendPrinterClassSystemInformation(SummaryWriter& writer);

/// The driver's name, version and build, which the About dialog shows too.
std::wstring DriverVersionText(DriverContext& context);
/// ".00001234" and the comment of the build that the printer's configuration records name; empty without them.
std::wstring DriverBuildSuffix(DriverContext& context);
/// The printer's version, asked of it now; nothing when it does not answer.
std::optional<std::wstring> QueryPrinterVersion(DriverContext& context);

/// What decides the name of Windows.
struct WindowsFacts {
    DWORD major = 0;
    DWORD minor = 0;
    DWORD build = 0;
    BYTE productType = 0;  ///< VER_NT_WORKSTATION, VER_NT_DOMAIN_CONTROLLER or VER_NT_SERVER
    WORD suiteMask = 0;
    WORD architecture = PROCESSOR_ARCHITECTURE_INTEL;
    DWORD product = 0;  ///< what GetProductInfo answers; 0 before Vista
    std::wstring servicePack;
    bool mediaCenter = false;
    bool tabletPc = false;
    bool starter = false;
    bool serverR2 = false;
};
/// Of the running system, or of the one that a pseudo printer stands for. Nothing when the version is unknown.
std::optional<WindowsFacts> ReadWindowsFacts(HANDLE printer);

/// The strings of the name and the edition; 0 for none.
struct WindowsName {
    UINT name = 0;
    UINT edition = 0;
};
WindowsName ChooseWindowsName(const WindowsFacts& facts);
/// The value lines that name Windows: one, and a second that names Terminal Services where they are installed.
std::vector<std::wstring> WindowsNameLines(DriverContext& context, const WindowsFacts& facts);

/// A file's last write in local time: "07/31/24 12:30 PM", or with a Japanese description "24/07/31 12:30".
std::wstring FormatFileTime(const SYSTEMTIME& time, bool japanese);
/// The columns of a file's line: its product version, then its last write. A file without version information has
/// an empty version column; a file that cannot be opened has no date.
std::wstring FileVersionAndDate(const std::wstring& path, bool japanese);
/// The file of a language monitor; nothing when the monitor or its file is not registered.
std::optional<std::wstring> MonitorDriverPath(const std::wstring& monitor);
/// The colour profiles associated with the printer, each path whole.
std::vector<std::wstring> PrinterColorProfiles(const std::wstring& printerName);

}  // namespace vms
