/*
 * Checks the small helpers around the Windows API: probing memory, closing handles, loading
 * libraries and reading the size a caller states for its output.
 */
#include <gtest/gtest.h>

#include "base/path.h"
#include "platform/library.h"
#include "platform/memory.h"
#include "platform/wine_gaps.h"
#include "support/guarded_buffer.h"
#include "support/sandbox.h"

namespace vms {
namespace {

TEST(Platform, SmallHandlesAndGuardedBytesAreNotReadable) {
    const test::GuardedBuffer buffer(16);
    EXPECT_TRUE(IsReadableMemory(buffer.Last(16).data(), 16));
    EXPECT_FALSE(IsReadableMemory(buffer.Last(16).data(), 17));
    // Such a length would run past the end of the address space.
    EXPECT_FALSE(IsReadableMemory(buffer.Last(16).data(), SIZE_MAX));
    EXPECT_FALSE(IsReadableMemory(reinterpret_cast<void*>(3), 4));
}

TEST(Platform, ClosingAHandleKeepsTheLastError) {
    EXPECT_FALSE(UniqueKernelHandle(INVALID_HANDLE_VALUE));
    // Closing this value fails and would set an error of its own.
    UniqueKernelHandle stale(reinterpret_cast<HANDLE>(0x7FF0));
    SetLastError(ERROR_ACCESS_DENIED);
    stale.Reset();
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
}

TEST(Platform, ASystemLibraryIsNeverTakenFromTheProgramsFolder) {
    EXPECT_TRUE(LoadSystemLibrary(L"uxtheme.dll"));
    EXPECT_FALSE(LoadSystemLibrary(L"VMS30MU409.DLL"));
    // The same file loads by its full path, so the refusal above is not due to a missing library.
    EXPECT_TRUE(LoadLibraryByPath(JoinPath(FolderOf(GetModulePath(nullptr)), L"VMS30MU409.DLL")));
}

TEST(Platform, WinesOutputSizeIsNotTakenForTheCallers) {
    const DEVMODEW output{.dmSize = sizeof output};
    // A size equal to the structure's own dmSize says nothing about the caller, so the answer is
    // 0.
    EXPECT_EQ(GetStatedOutputSize(&output, sizeof output), 0u);
    EXPECT_EQ(GetStatedOutputSize(&output, 5000), 5000u);
}

}  // namespace
}  // namespace vms
