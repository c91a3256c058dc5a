#include "support/crash_reports.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/byte_writer.h"
#include "base/text.h"
#include "platform/library.h"

namespace vms::test {
namespace {

std::mutex lock;
ExpectedCrashReports* expected = nullptr;

BOOL WINAPI TakeReport(HANDLE, WORD type, WORD, DWORD eventId, PSID, WORD count, DWORD, LPCWSTR* strings, void*) {
    CrashReport report{type, eventId};
    for (const wchar_t* text : std::span(strings, count)) report.strings.emplace_back(TextOrEmpty(text));

    const std::scoped_lock guard(lock);
    if (expected) {
        expected->reports.push_back(std::move(report));
    } else {
        ADD_FAILURE() << "The driver reported a crash: " << testing::PrintToString(report.strings);
    }
    return TRUE;
}

}  // namespace

ExpectedCrashReports::ExpectedCrashReports() {
    const std::scoped_lock guard(lock);
    expected = this;
}

ExpectedCrashReports::~ExpectedCrashReports() {
    const std::scoped_lock guard(lock);
    expected = nullptr;
}

void WatchCrashReports() {
    // The spooler loads the driver behind a test's back, so the function itself is overwritten rather than an import.
    constexpr uint8_t kLoadRax[] = {0x48, 0xB8};
    constexpr uint8_t kJumpToRax[] = {0xFF, 0xE0};
    ByteWriter jump;
    jump.Write(kLoadRax);
    jump.Write(reinterpret_cast<uint64_t>(TakeReport));
    jump.Write(kJumpToRax);

    void* function = GetExport<void>(GetModuleHandleW(L"advapi32.dll"), "ReportEventW");
    DWORD protection = 0;
    if (!VirtualProtect(function, jump.Size(), PAGE_EXECUTE_READWRITE, &protection)) std::abort();
    std::memcpy(function, jump.View().data(), jump.Size());
    VirtualProtect(function, jump.Size(), protection, &protection);
}

}  // namespace vms::test
