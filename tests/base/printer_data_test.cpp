#include "base/printer_data.h"

#include <gtest/gtest.h>

#include "base/last_error.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms {
namespace {

Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

class PrinterData : public testing::Test {
protected:
    bool Has(const std::wstring& name) { return GetPrinterDataBinary(printer, name).has_value(); }

    test::PrivatePrinter owner;
    HANDLE printer = owner.Handle();
};

TEST_F(PrinterData, SingleValuesComeBackAndMissingOnesGiveTheDefault) {
    ASSERT_TRUE(SetPrinterDataString(printer, L"Text", L"abc"));
    ASSERT_TRUE(SetPrinterDataDword(printer, L"Number", 7));
    ASSERT_TRUE(SetPrinterDataBinary(printer, L"Large", Pattern(5000)));

    EXPECT_EQ(GetPrinterDataStringOrDefault(printer, L"Text", L"none"), L"abc");
    ASSERT_TRUE(SetPrinterDataBinary(printer, L"Four", BytesOf(uint32_t{0x01020304})));
    EXPECT_EQ(GetPrinterDataDword(printer, L"Four", 9), 0x01020304u);  // of whatever type
    EXPECT_EQ(GetPrinterDataDword(printer, L"Number", 9), 7u);
    EXPECT_EQ(GetPrinterDataBinary(printer, L"Large"), Pattern(5000));
    EXPECT_EQ(GetPrinterDataDword(printer, L"Large", 9), 9u);

    DWORD size = 1;
    EXPECT_FALSE(GetPrinterDataBinary(printer, L"Large", {}, &size));
    EXPECT_EQ(size, 5000u);
    EXPECT_FALSE(GetPrinterDataBinary(printer, L"Missing", {}, &size));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
    EXPECT_EQ(GetPrinterDataStringOrDefault(printer, L"Missing", L"none"), L"none");
}

TEST_F(PrinterData, ATextIsStoredWithoutItsNul) {
    // Asked of the spooler itself: the registry below it may count a NUL that follows the data.
    static DWORD storedType = REG_NONE;
    static DWORD storedSize = 0;
    const test::ImportHook store(
        nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD type, LPBYTE, DWORD size) {
            storedType = type;
            storedSize = size;
            return DWORD{ERROR_SUCCESS};
        });
    EXPECT_TRUE(SetPrinterDataString(printer, L"Text", L"abc"));
    EXPECT_EQ(storedType, DWORD{REG_SZ});
    EXPECT_EQ(storedSize, 6u);
}

TEST_F(PrinterData, ALargeValueComesBackAndCanBeDeleted) {
    const std::pair<size_t, const wchar_t*> sizesAndLastParts[] = {
        {0, L"Value01"}, {2048, L"Value03"}, {40000, L"Value40"}, {kMaxChunkedValueSize, L"Value99"}};
    for (const auto& [size, lastPart] : sizesAndLastParts) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(WritePrinterDataChunks(printer, L"Value", Pattern(size)));
        EXPECT_EQ(GetPrinterDataBinary(printer, lastPart).value().size(), size % 1024);

        Bytes read(GetPrinterDataChunksSize(printer, L"Value"));
        EXPECT_TRUE(ReadPrinterDataChunks(printer, L"Value", read));
        EXPECT_EQ(read, Pattern(size));

        EXPECT_TRUE(DeletePrinterDataChunks(printer, L"Value"));
        EXPECT_FALSE(Has(L"Value01") || Has(lastPart));
    }
}

TEST_F(PrinterData, TooLargeAValueOrTooLongANameWritesNothing) {
    const std::wstring longest(64, L'n');
    EXPECT_FALSE(WritePrinterDataChunks(printer, L"Value", Pattern(kMaxChunkedValueSize + 1)));
    EXPECT_FALSE(WritePrinterDataChunks(printer, longest + L'n', Pattern(1)));
    EXPECT_FALSE(Has(L"Value01") || Has(longest + L"n01"));
    EXPECT_TRUE(WritePrinterDataChunks(printer, longest, Pattern(1)));

    ASSERT_TRUE(SetPrinterDataBinary(printer, longest + L"n01", Pattern(1)));
    Bytes read(1);
    EXPECT_FALSE(ReadPrinterDataChunks(printer, longest + L'n', read));
    EXPECT_EQ(GetPrinterDataChunksSize(printer, longest + L'n'), 0u);
    EXPECT_FALSE(DeletePrinterDataChunks(printer, longest + L'n'));
    EXPECT_TRUE(Has(longest + L"n01"));
}

TEST_F(PrinterData, AShorterValueLeavesTheHigherPartsOfAnEarlierOne) {
    ASSERT_TRUE(WritePrinterDataChunks(printer, L"Value", Pattern(3000)));
    ASSERT_TRUE(WritePrinterDataChunks(printer, L"Value", Pattern(100)));
    EXPECT_EQ(GetPrinterDataBinary(printer, L"Value01").value().size(), 100u);
    EXPECT_TRUE(Has(L"Value02") && Has(L"Value03"));
    Bytes read(100);
    EXPECT_TRUE(ReadPrinterDataChunks(printer, L"Value", read));
    EXPECT_EQ(read, Pattern(100));
}

TEST_F(PrinterData, AMissingOrMisfittingPartMakesTheValueUnreadable) {
    Bytes read(3000);
    ASSERT_TRUE(WritePrinterDataChunks(printer, L"Value", Pattern(3000)));
    for (size_t size : {1000, 1025}) {
        ASSERT_TRUE(SetPrinterDataBinary(printer, L"Value02", Pattern(size)));
        EXPECT_FALSE(ReadPrinterDataChunks(printer, L"Value", read)) << size;
    }
    ASSERT_TRUE(DeletePrinterDataValue(printer, L"Value02"));
    EXPECT_FALSE(ReadPrinterDataChunks(printer, L"Value", read));
}

TEST(SavedLastError, ReachesTheCallerUnlessALaterErrorIsThere) {
    for (const auto& [later, reported] : {std::pair<DWORD, DWORD>{0, 5}, {87, 87}}) {
        SaveLastError(5);
        SetLastError(later);
        EXPECT_EQ(GetSavedLastError(), 5u);
        SetLastError(later);
        RestoreLastError();
        EXPECT_EQ(GetLastError(), reported);
        SetLastError(6);
        EXPECT_EQ(GetSavedLastError(), 6u);
    }
    SaveLastError(5);
    EXPECT_EQ(GetLastError(), 5u);
    ClearSavedLastError();
    SetLastError(7);
    EXPECT_EQ(GetSavedLastError(), 7u);
}

}  // namespace
}  // namespace vms
