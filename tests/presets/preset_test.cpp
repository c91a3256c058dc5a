#include "presets/preset.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "base/file.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "presets/custom_paper/custom_paper_store.h"
#include "support/import_hook.h"
#include "support/presets/profile_bench.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

TEST(Preset, NamesAreMadeSafeOrRefused) {
    EXPECT_EQ(MakeKeySafe(L"\\\\server\\\\\\queue"), L"server\\queue");
    EXPECT_EQ(MakeKeySafe(L"\\queue"), L"\\queue");
    for (const wchar_t* name : {L"", L"..", L"a.b"}) EXPECT_TRUE(IsValidName(name)) << name;
    for (const wchar_t* name : {L".", L"a,b", L"a;b", L"a\\b", L"a|"}) EXPECT_FALSE(IsValidName(name)) << name;
}

TEST(Preset, AFailedWriteLeavesTheEarlierFileAndNoOther) {
    const TempFolder folder;
    const std::wstring path = folder.Write(L"kept", Bytes{1, 2, 3});
    {
        const ImportHook full(
            nullptr, "WriteFile", +[](HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) -> BOOL {
                *written = 1;
                return TRUE;
            });
        const bool replaced = WriteWholeFile(path, Bytes{4, 5});
        const bool created = WriteWholeFile(folder.Path() + L"\\new", Bytes{4, 5});
        ASSERT_FALSE(replaced || created);
    }
    EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2, 3}));
    EXPECT_FALSE(ReadWholeFile(folder.Path() + L"\\new"));

    EXPECT_TRUE(WriteWholeFile(path, Bytes{4, 5}));
    Bytes buffer(3);
    EXPECT_FALSE(ReadWholeFile(path, buffer));
    EXPECT_TRUE(ReadWholeFile(path, ByteSpan(buffer).first(2)));
    EXPECT_EQ(buffer[1], 5);
}

// Each file call of a replacement failing in turn: the disk is full, the write stops short, the file is held.
TEST(Preset, AReplacementThatFailsAtAnyCallLeavesTheEarlierFileAlone) {
    using Hook = std::unique_ptr<ImportHook>;
    const std::pair<const char*, Hook (*)()> failures[] = {
        {"CreateFileW",
         [] {
             return std::make_unique<ImportHook>(
                 nullptr, "CreateFileW",
                 +[](LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) -> HANDLE {
                     SetLastError(ERROR_DISK_FULL);
                     return INVALID_HANDLE_VALUE;
                 });
         }},
        {"WriteFile",
         [] {
             return std::make_unique<ImportHook>(
                 nullptr, "WriteFile", +[](HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) -> BOOL {
                     *written = 0;
                     SetLastError(ERROR_DISK_FULL);
                     return FALSE;
                 });
         }},
        {"MoveFileExW",
         [] {
             return std::make_unique<ImportHook>(
                 nullptr, "MoveFileExW", +[](LPCWSTR, LPCWSTR, DWORD) -> BOOL {
                     SetLastError(ERROR_SHARING_VIOLATION);
                     return FALSE;
                 });
         }},
    };
    for (const auto& [call, fail] : failures) {
        SCOPED_TRACE(call);
        const TempFolder folder;
        const std::wstring path = folder.Write(L"kept", Bytes{1, 2, 3});
        {
            const Hook failing = fail();
            ASSERT_TRUE(*failing);
            EXPECT_FALSE(WriteWholeFile(path, Bytes{4, 5}));
        }
        EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2, 3}));
        const auto files = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
        EXPECT_EQ(files, 1) << "a draft is left";
    }
}

void UseCustomSize(FullDevmode& devmode, int width, int length) {
    devmode.job.pageSize.code = PaperId::Custom;
    devmode.job.pageSize.extent.width = width;
    devmode.job.pageSize.extent.length = length;
}

TEST(CustomPapers, TheSixthRowFollowsASizeThatNoOtherHas) {
    const TestPrinter printer;
    TestContext sheet(printer);
    CmCustomPaper papers(sheet.Context());
    ASSERT_EQ(papers.Rows().size(), 5U);
    EXPECT_EQ(FieldText(papers.Rows()[4].name), L"Custom Size 5");

    UseCustomSize(sheet.Settings(), 1270, 2540);
    EXPECT_TRUE(papers.SyncWithCurrentPaper());
    EXPECT_EQ(papers.GetSelectedRow()->size, (CustomPaperSize{25400, 12700, 100, 50}));
    EXPECT_EQ(sheet.Settings().layout.customPaperUnit, kCurrentSizeRow);

    // A row matches by its inches too.
    papers.SaveSnapshot();
    papers.Rows()[2].size = {1, 1, 100, 50};
    EXPECT_FALSE(papers.SyncWithCurrentPaper());
    EXPECT_EQ(papers.Rows().size(), 5U);
    EXPECT_EQ(sheet.Settings().layout.customPaperUnit, 2);
    papers.RestoreFromSnapshot();
    EXPECT_EQ(papers.Rows()[2].size, papers.Rows()[1].size);
}

TEST(CustomPapers, ReadEachStoredVersion) {
    const TestPrinter printer;
    TestContext sheet(printer);
    const auto store = [&](std::uint16_t version, ByteView rows) {
        SetPrinterDataBinary(printer.Handle(), L"UserPaperVersion", BytesOf(version));
        SetPrinterDataBinary(printer.Handle(), L"UserPaper", rows);
    };

    Bytes first(1020);
    first[0] = 'A', first[20] = 't', first[204] = 'B', first[204 + 150] = 3, first[204 + 158] = 77;
    store(1, first);
    CmCustomPaper papers(sheet.Context());
    ASSERT_EQ(papers.Rows().size(), 2U);
    EXPECT_EQ(FieldText(papers.Rows()[0].text), L"t");
    EXPECT_EQ(papers.FindRowByKind(3)->size.width, 77U);
    ASSERT_TRUE(papers.SaveRows());
    EXPECT_EQ(GetPrinterDataBinary(printer.Handle(), L"UserPaper")->size(), 3U * 210);
    EXPECT_EQ(FieldText(CmCustomPaper(sheet.Context()).Rows()[1].name), L"B");

    store(7, first);
    EXPECT_TRUE(CmCustomPaper(sheet.Context()).Rows().empty());

    // Rows without an end, and none of them the custom one.
    store(2, Bytes(1470, 'x'));
    UseCustomSize(sheet.Settings(), 1270, 2540);
    papers.LoadRows();
    EXPECT_EQ(papers.Rows().size(), CmCustomPaper::kMaxRows);
    EXPECT_EQ(papers.GetSelectedRow()->kind, kCurrentSizeRow);
}

}  // namespace
}  // namespace vms::test
