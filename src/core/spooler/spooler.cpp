#include "core/spooler/spooler.h"

#include "core/spooler/pseudo_storage.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "platform/wine_gaps.h"

namespace vms {
namespace {

// Records of the usual levels fit, so that one spooler call does where two (size, then record) would. A printer's
// record holds its DEVMODE, which is about 20 KB with this driver's private part.
constexpr DWORD kUsualDriverRecordSize = 4096;
constexpr DWORD kUsualPrinterRecordSize = 32768;
// The record can grow between two calls when the printer is changed meanwhile.
constexpr int kRecordAttempts = 3;

/// Asks for the record in a buffer of `firstSize`, and again in one of the size that the spooler names.
/// `query(buffer, size, needed)` leaves its error with the thread.
template <typename Query>
Bytes QueryRecord(DWORD firstSize, Query query) {
    Bytes record(firstSize);
    for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
        DWORD needed = 0;
        SetLastError(ERROR_SUCCESS);
        const auto size = static_cast<DWORD>(record.size());
        if (query(record.data(), size, &needed)) {
            // Shrinking keeps the buffer where it is, so the record's pointers into it stay valid.
            if (needed != 0 && needed < size) record.resize(needed);
            return record;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= size) return {};
        record.assign(needed, 0);
    }
    return {};
}

bool EnumServerForms(DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    UniquePrinter server;
    return OpenPrinterW(nullptr, server.Put(), nullptr) && EnumFormsW(server.Get(), level, buffer, size, needed, count);
}

BYTE* FormBytes(const FORM_INFO_1W& form) {
    return reinterpret_cast<BYTE*>(const_cast<FORM_INFO_1W*>(&form));
}

// The spooler's functions take texts that they do not change as mutable.
wchar_t* Mutable(const wchar_t* text) {
    return const_cast<wchar_t*>(text);
}

}  // namespace

bool SpoolOpenPrinter(const wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults) {
    return OpenPrinterW(Mutable(name), printer, defaults);
}

UniquePrinter OpenPrinterForManaging(const std::wstring& name) {
    PRINTER_DEFAULTSW manage{.DesiredAccess = PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    if (!name.empty() && !SpoolOpenPrinter(name.c_str(), printer.Put(), &manage)) {
        SpoolOpenPrinter(name.c_str(), printer.Put(), nullptr);
    }
    return printer;
}

UniquePrinter OpenPrinterWithRetry(const std::wstring& name) {
    if (name.empty()) return {};
    PRINTER_DEFAULTSW manage{.DesiredAccess = PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    RetryWhileSpoolerBusy([&] {
        return SpoolOpenPrinter(name.c_str(), printer.Put(), &manage) ||
               (GetLastError() != ERROR_INVALID_PARAMETER && SpoolOpenPrinter(name.c_str(), printer.Put(), nullptr));
    });
    return printer;
}

bool SpoolClosePrinter(HANDLE printer) {
    return IsPseudoPrinter(printer) || ClosePrinter(printer);
}

bool SpoolSetPrinter(HANDLE printer, DWORD level, void* info, DWORD command) {
    return IsPseudoPrinter(printer) || SetPrinterW(printer, level, static_cast<BYTE*>(info), command);
}

bool PublishPrinterUpdate(HANDLE printer) {
    PRINTER_INFO_7W info{.pszObjectGUID = nullptr, .dwAction = DSPRINT_UPDATE};
    return SpoolSetPrinter(printer, 7, &info, 0);
}

bool SpoolGetPrinter(HANDLE printer, DWORD level, void* buffer, DWORD size, DWORD* needed) {
    return !IsPseudoPrinter(printer) && GetPrinterW(printer, level, static_cast<BYTE*>(buffer), size, needed);
}

bool SpoolGetPrinterDriver(HANDLE printer, const wchar_t* environment, DWORD level, void* buffer, DWORD size,
                           DWORD* needed) {
    if (const PseudoPrinterBlock* block = AsPseudoPrinter(printer)) {
        return GetPseudoDriverInfo(*block, level, buffer, size, needed);
    }
    return GetPrinterDriverW(printer, Mutable(environment), level, static_cast<BYTE*>(buffer), size, needed);
}

DWORD SpoolSetPrinterData(HANDLE printer, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    if (IsPseudoPrinter(printer)) return ERROR_SUCCESS;
    return SetPrinterDataW(printer, Mutable(name), type, static_cast<BYTE*>(const_cast<void*>(data)), size);
}

DWORD SpoolGetPrinterData(HANDLE printer, const wchar_t* name, DWORD* type, void* buffer, DWORD size, DWORD* needed) {
    if (IsPseudoPrinter(printer)) return ERROR_INVALID_DATA;
    return GetPrinterDataW(printer, Mutable(name), type, static_cast<BYTE*>(buffer), size, needed);
}

DWORD SpoolDeletePrinterData(HANDLE printer, const wchar_t* name) {
    return IsPseudoPrinter(printer) ? ERROR_SUCCESS : DeletePrinterValue(printer, name);
}

bool SpoolAddForm(HANDLE printer, const FORM_INFO_1W& form) {
    return !IsPseudoPrinter(printer) && AddFormW(printer, 1, FormBytes(form));
}

bool SpoolDeleteForm(HANDLE printer, const wchar_t* name) {
    return !IsPseudoPrinter(printer) && DeleteFormW(printer, Mutable(name));
}

bool SpoolSetForm(HANDLE printer, const wchar_t* name, const FORM_INFO_1W& form) {
    return !IsPseudoPrinter(printer) && SetFormW(printer, Mutable(name), 1, FormBytes(form));
}

bool SpoolGetForm(HANDLE printer, const wchar_t* name, DWORD level, void* buffer, DWORD size, DWORD* needed) {
    return !IsPseudoPrinter(printer) &&
           GetFormW(printer, Mutable(name), level, static_cast<BYTE*>(buffer), size, needed);
}

bool SpoolEnumForms(HANDLE printer, DWORD level, void* buffer, DWORD size, DWORD* needed, DWORD* count) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return EnumFormsW(printer, level, static_cast<BYTE*>(buffer), size, needed, count);
    if (block->mode == PseudoPrinterMode::ServerForms) {
        return EnumServerForms(level, static_cast<BYTE*>(buffer), size, needed, count);
    }
    SetLastError(ERROR_NOT_SUPPORTED);
    return false;
}

bool SpoolGetVersionEx(HANDLE printer, OSVERSIONINFOW& version) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    return block ? GetEmulatedVersion(block->system, version) : GetVersionExW(&version) != FALSE;
}

Bytes SpoolGetPrinterAlloc(HANDLE printer, DWORD level) {
    return QueryRecord(kUsualPrinterRecordSize, [&](void* buffer, DWORD size, DWORD* needed) {
        return SpoolGetPrinter(printer, level, buffer, size, needed);
    });
}

Bytes SpoolGetPrinterDriverAlloc(HANDLE printer, DWORD level) {
    return QueryRecord(kUsualDriverRecordSize, [&](void* buffer, DWORD size, DWORD* needed) {
        return SpoolGetPrinterDriver(printer, nullptr, level, buffer, size, needed);
    });
}

SpoolerInfo<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer) {
    return SpoolerInfo<PRINTER_INFO_2W>(SpoolGetPrinterAlloc(printer, 2));
}

SpoolerInfo<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer) {
    return SpoolerInfo<DRIVER_INFO_3W>(SpoolGetPrinterDriverAlloc(printer, 3));
}

SpoolerInfo<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer) {
    if (!printer) return {};
    return SpoolerInfo<DRIVER_INFO_2W>(QueryRecord(kUsualDriverRecordSize, [&](void* buffer, DWORD size,
                                                                               DWORD* needed) {
        return RetryWhileSpoolerBusy([&] { return SpoolGetPrinterDriver(printer, nullptr, 2, buffer, size, needed); });
    }));
}

std::vector<std::wstring> SplitNameList(const wchar_t* names) {
    std::vector<std::wstring> list;
    for (; names && *names; names += list.back().size() + 1) list.emplace_back(names);
    return list;
}

HANDLE CreateFileAsPrinterSelf(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                               DWORD disposition, DWORD flags, HANDLE templateFile) {
    const auto create = [&] { return CreateFileW(path, access, sharing, security, disposition, flags, templateFile); };
    HANDLE file = create();
    if (file != INVALID_HANDLE_VALUE) return file;

    DWORD error = GetLastError();
    if (const UniqueModule router = LoadSystemLibrary(L"spoolss.dll")) {
        const auto revert = GetExport<HANDLE WINAPI()>(router.Get(), "RevertToPrinterSelf");
        const auto impersonate = GetExport<BOOL WINAPI(HANDLE)>(router.Get(), "ImpersonatePrinterClient");
        if (revert && impersonate) {
            const HANDLE client = revert();
            file = create();
            error = GetLastError();
            // Without a token the thread was not impersonating anyone.
            if (client) impersonate(client);
        }
    }
    SetLastError(error);
    return file;
}

}  // namespace vms
