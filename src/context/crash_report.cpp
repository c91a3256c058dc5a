/*
 * Runs the work of an entry point so that neither a C++ exception nor a structured one leaves it,
 * then reports the fault. RunGuarded calls RunExcepting, whose __try encloses RunCatching, whose
 * try encloses the work; whichever layer stops the fault notes it in the same Fault. The report is
 * written only after the stack has been unwound, and under a guard of its own.
 */
#include "context/crash_report.h"

#include <malloc.h>

#include <new>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/activation_context.h"
#include "platform/handles.h"

namespace vms {
namespace {

struct ExceptionName {
    DWORD code;
    const wchar_t* name;
};

// Codes without a row are reported as hexadecimal digits. That includes kCppException, which
// appears as E06D7363.
constexpr ExceptionName kExceptionNames[] = {
    {EXCEPTION_GUARD_PAGE, L"GUARD_PAGE"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, L"DATATYPE_MISALIGNMENT"},
    {EXCEPTION_ACCESS_VIOLATION, L"ACCESS_VIOLATION"},
    {EXCEPTION_IN_PAGE_ERROR, L"IN_PAGE_ERROR"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, L"ILLEGAL_INSTRUCTION"},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, L"NONCONTINUABLE_EXCEPTION"},
    {EXCEPTION_INVALID_DISPOSITION, L"INVALID_DISPOSITION"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, L"ARRAY_BOUNDS_EXCEEDED"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, L"FLT_DENORMAL_OPERAND"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, L"FLT_DIVIDE_BY_ZERO"},
    {EXCEPTION_FLT_INEXACT_RESULT, L"FLT_INEXACT_RESULT"},
    {EXCEPTION_FLT_INVALID_OPERATION, L"FLT_INVALID_OPERATION"},
    {EXCEPTION_FLT_OVERFLOW, L"FLT_OVERFLOW"},
    {EXCEPTION_FLT_STACK_CHECK, L"FLT_STACK_CHECK"},
    {EXCEPTION_FLT_UNDERFLOW, L"FLT_UNDERFLOW"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, L"INT_DIVIDE_BY_ZERO"},
    {EXCEPTION_INT_OVERFLOW, L"INT_OVERFLOW"},
    {EXCEPTION_PRIV_INSTRUCTION, L"PRIV_INSTRUCTION"},
    {EXCEPTION_STACK_OVERFLOW, L"STACK_OVERFLOW"},
};

// The code by which Windows' tools know an uncaught C++ exception.
constexpr DWORD kCppException = 0xE06D7363;
// The message of entry/event_log/messages.mc.
constexpr DWORD kEntryPointExceptionEvent = 0xC0000001;

// The address stays null for a C++ exception, because the catch clauses have no exception record
// to take it from.
struct Fault {
    DWORD code = 0;
    const void* address = nullptr;
};

// The TOKEN_USER of the client whom the thread impersonates, else of the process; empty when it cannot be had.
Bytes ReadTokenUser() {
    UniqueKernelHandle token;
    // TRUE has the access check made against the process rather than the impersonated client, who
    // may lack the right to open the token. The call fails when the thread impersonates nobody,
    // and the process token is used then.
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_READ, TRUE, token.Put()) &&
        !OpenProcessToken(GetCurrentProcess(), TOKEN_READ, token.Put())) {
        return {};
    }
    // The SID is stored in the same buffer, behind the TOKEN_USER that points to it, so there must
    // be room for the longest one.
    Bytes user(sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE);
    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenUser, user.data(), user.size(), &size)) return {};
    return user;
}

// A C++ exception that reached __except would break the unwinder, so it is caught one frame further in.
[[gnu::noinline]] bool RunCatching(const std::function<void()>& work, Fault& fault) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        fault.code = STATUS_NO_MEMORY;
    } catch (...) {
        fault.code = kCppException;
    }
    return false;
}

// Only takes notes: after a stack overflow there is no room here for the report.
int EntryPointExceptionFilter(const EXCEPTION_POINTERS* exception, Fault& fault) {
    fault = {exception->ExceptionRecord->ExceptionCode, exception->ExceptionRecord->ExceptionAddress};
    return EXCEPTION_EXECUTE_HANDLER;
}

// On false the fault is already filled in: by RunCatching for a C++ exception, by the filter for a
// structured one.
[[gnu::noinline]] bool RunExcepting(const std::function<void()>& work, Fault& fault) {
    __try {
        return RunCatching(work, fault);
    } __except (EntryPointExceptionFilter(GetExceptionInformation(), fault)) {
        return false;
    }
}

}  // namespace

bool RunGuarded(const wchar_t* entryPoint, const std::function<void()>& work) {
    Fault fault;
    if (RunExcepting(work, fault)) return true;
    // The overflow has used up the guard page of the stack. Restoring it lets a later overflow in
    // this thread raise an exception again instead of ending the process. This must wait until the
    // stack is unwound, so it cannot move into the filter.
    if (fault.code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
    // The report needs memory, which may be what ran out.
    Fault unreported;
    // Both the result and the second fault are dropped: if reporting fails too, the caller still
    // just gets false.
    RunExcepting([&] { ReportEntryPointException(entryPoint, fault.code, fault.address); }, unreported);
    return false;
}

void ReportEntryPointException(const wchar_t* entryPoint, DWORD code, const void* address) {
    // Gives "VemraPrinterDriver3".
    const std::wstring sourceName = std::wstring(kEventSourceStem) + L'3';
    const UniqueHandle<HANDLE, DeregisterEventSource> source(RegisterEventSourceW(nullptr, sourceName.c_str()));
    if (!source) return;

    // Must stay alive until ReportEventW returns, since sid points into this buffer. With no token
    // the SID is null, and the event is logged without a user.
    const Bytes user = ReadTokenUser();
    const PSID sid = user.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
    const std::wstring module = FormatText(L"%p", GetDriverModule());
    const std::wstring place = FormatText(L"%p", address);
    const std::wstring name = GetExceptionName(code);
    // The order is that of the message's insertion strings, %1 to %4. The module handle is the
    // driver's load address, so a fault inside the driver can be located: address 7FF800001234 in
    // a module at 7FF800000000 is offset 1234.
    const wchar_t* strings[] = {entryPoint ? entryPoint : L"?", module.c_str(), place.c_str(), name.c_str()};
    ReportEventW(source.Get(), EVENTLOG_ERROR_TYPE, 0, kEntryPointExceptionEvent, sid, std::size(strings), 0, strings,
                 nullptr);
}

std::wstring GetExceptionName(DWORD code) {
    for (const ExceptionName& row : kExceptionNames) {
        if (row.code == code) return row.name;
    }
    return FormatText(L"%X", code);
}

}  // namespace vms
