#pragma once

// The spooler's functions, for a printer handle that may also be a PseudoPrinterBlock. The block is served from its own
// memory or refused; it never reaches the spooler.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "platform/handles.h"
#include "platform/windows.h"

namespace vms {

bool SpoolOpenPrinter(const wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
/// Opens a printer to manage it or, when that is refused, to use it. Empty on failure, and for an empty name.
UniquePrinter OpenPrinterForManaging(const std::wstring& name);
/// The same, waiting for a spooler that is still setting the printer up.
UniquePrinter OpenPrinterWithRetry(const std::wstring& name);
bool SpoolClosePrinter(HANDLE printer);
bool SpoolSetPrinter(HANDLE printer, DWORD level, void* info, DWORD command);
bool SpoolGetPrinter(HANDLE printer, DWORD level, void* buffer, DWORD size, DWORD* needed);

/// A pseudo printer answers levels 1 to 6 from its own fields, and leaves its error with SaveLastError.
bool SpoolGetPrinterDriver(HANDLE printer, const wchar_t* environment, DWORD level, void* buffer, DWORD size,
                           DWORD* needed);

// These three answer a Windows error code. A pseudo printer accepts every write and keeps none.
DWORD SpoolSetPrinterData(HANDLE printer, const wchar_t* name, DWORD type, const void* data, DWORD size);
DWORD SpoolGetPrinterData(HANDLE printer, const wchar_t* name, DWORD* type, void* buffer, DWORD size, DWORD* needed);
DWORD SpoolDeletePrinterData(HANDLE printer, const wchar_t* name);

bool SpoolAddForm(HANDLE printer, const FORM_INFO_1W& form);
bool SpoolDeleteForm(HANDLE printer, const wchar_t* name);
bool SpoolSetForm(HANDLE printer, const wchar_t* name, const FORM_INFO_1W& form);
bool SpoolGetForm(HANDLE printer, const wchar_t* name, DWORD level, void* buffer, DWORD size, DWORD* needed);
bool SpoolEnumForms(HANDLE printer, DWORD level, void* buffer, DWORD size, DWORD* needed, DWORD* count);

/// The running Windows version, or the one that a pseudo printer emulates. Takes either size of the record.
bool SpoolGetVersionEx(HANDLE printer, OSVERSIONINFOW& version);

/// Has the spooler bring what it publishes about the printer in the directory service up to date.
bool PublishPrinterUpdate(HANDLE printer);

/// A spooler that is still setting a printer up refuses calls on it with ERROR_INVALID_PARAMETER. Repeats `call`, for
/// up to ten seconds, while it fails that way.
template <typename Call>
bool RetryWhileSpoolerBusy(Call call) {
    constexpr int kAttempts = 1000;
    constexpr DWORD kPauseMs = 10;
    for (int attempt = 1;; ++attempt) {
        if (call()) return true;
        if (GetLastError() != ERROR_INVALID_PARAMETER || attempt == kAttempts) return false;
        Sleep(kPauseMs);
    }
}

/// A spooler record together with the texts that it points at. Empty when the query failed.
template <typename Info>
class SpoolerInfo {
public:
    SpoolerInfo() = default;
    explicit SpoolerInfo(Bytes bytes) : bytes_(std::move(bytes)) {}
    SpoolerInfo(SpoolerInfo&&) noexcept = default;
    SpoolerInfo& operator=(SpoolerInfo&&) noexcept = default;

    explicit operator bool() const { return bytes_.size() >= sizeof(Info); }
    Info* Get() { return *this ? reinterpret_cast<Info*>(bytes_.data()) : nullptr; }
    const Info* Get() const { return *this ? reinterpret_cast<const Info*>(bytes_.data()) : nullptr; }
    Info* operator->() { return Get(); }
    const Info* operator->() const { return Get(); }
    size_t Size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

/// The record of that level; empty on any failure.
Bytes SpoolGetPrinterAlloc(HANDLE printer, DWORD level);
Bytes SpoolGetPrinterDriverAlloc(HANDLE printer, DWORD level);

SpoolerInfo<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer);
SpoolerInfo<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer);

/// Waits for a spooler that is still setting the printer up.
SpoolerInfo<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer);

/// The names of a list in which each ends with a NUL and an empty one comes last, such as a driver's dependent files.
std::vector<std::wstring> SplitNameList(const wchar_t* names);

/// CreateFileW, tried again under the spooler's own identity when the client's is refused.
HANDLE CreateFileAsPrinterSelf(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                               DWORD disposition, DWORD flags, HANDLE templateFile);

}  // namespace vms
