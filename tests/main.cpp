#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "base/path.h"
#include "base/private_heap.h"
#include "base/text.h"
#include "platform/library.h"
#include "support/crash_reports.h"
#include "support/missing_resources.h"

namespace {

// The test runner turns these lines into source positions.
LONG WINAPI PrintStack(EXCEPTION_POINTERS*) {
    constexpr DWORD kByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    void* frames[18];
    for (void* frame : std::span(frames, CaptureStackBackTrace(1, std::size(frames), frames, nullptr))) {
        HMODULE module = nullptr;
        if (!GetModuleHandleExW(kByAddress, static_cast<wchar_t*>(frame), &module)) continue;
        const std::string name = vms::WideToAnsiACP(vms::FileNameOf(vms::GetModulePath(module)));
        std::printf("frame %s+0x%x\n", name.c_str(),
                    static_cast<unsigned>(static_cast<char*>(frame) - reinterpret_cast<char*>(module)));
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
    // What a test printed before it crashed must not be lost.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleMock(&argc, argv);
    SetUnhandledExceptionFilter(PrintStack);
    // The C++ library and the thread library end a process with an abort, which no exception filter sees.
    std::signal(SIGABRT, [](int) { PrintStack(nullptr); });
    vms::CreatePrivateHeap();
    vms::test::WatchCrashReports();
    vms::test::WatchMissingResources();
    return RUN_ALL_TESTS();
}
