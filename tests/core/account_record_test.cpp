/*
 * Checks that an account record survives being written to and read from the user's registry, that
 * its stored form hides the department and the PIN, and that older plain forms are still read.
 * Missing or damaged values and failed writes must give no record or false. The fixture stores raw
 * bytes under the same key that WriteAccountRecord uses, so a test can plant any form and read it
 * with ReadAccountRecord.
 */
#include "core/account/account_record.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/byte_writer.h"
#include "base/registry.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

class StoredAccount : public testing::Test {
protected:
    void Store(ByteView value) { ASSERT_TRUE(RegWriteBinary(HKEY_CURRENT_USER, key_, L"DATA", value)); }
    Bytes Stored() { return RegReadValue(HKEY_CURRENT_USER, key_, L"DATA").value(); }

    // Declared first, so it is in place before the other members and outlives them.
    PrivateUserRegistry registry_;
    std::wstring key_ = BuildAccountKey(L"Office");
    // The PIN is a width and a number: 54321 at width 7 reads 0054321.
    AccountRecord record_{.departmentId = L"1234567", .pin = {7, 54321}, .confirmAtPrint = 0};
};

TEST_F(StoredAccount, ComesBackWholeAndIsUnreadableInTheRegistry) {
    ASSERT_TRUE(WriteAccountRecord(key_, record_));
    const AccountRecord read = ReadAccountRecord(key_).value();
    EXPECT_STREQ(read.departmentId, L"1234567");
    EXPECT_EQ(FormatPaddedNumber(read.pin), L"0054321");
    EXPECT_EQ(read.confirmAtPrint, 0u);

    const Bytes stored = Stored();
    EXPECT_TRUE(std::ranges::search(stored, BytesOf(record_.pin).first(5)).empty());
    EXPECT_TRUE(std::ranges::search(stored, BytesOf(L"1234567")).empty());
}

TEST_F(StoredAccount, ReadsThePlainFormsOfEarlierVersions) {
    // Filling every element leaves no terminator, so the reader has to put one in; nine digits
    // remain.
    std::ranges::fill(record_.departmentId, L'9');
    Store(BytesOf(record_));
    EXPECT_STREQ(ReadAccountRecord(key_).value().departmentId, L"999999999");

    // The 40-byte form holds numbers with their widths: 42 at width 4 becomes the text 0042, and 7
    // at width 3 becomes 007. The result has the present size of 56.
    Bytes numeric(40);
    WriteAt(numeric, 4, AccountPinArea{4, 42});
    WriteAt(numeric, 14, AccountPinArea{3, 7});
    WriteAt(numeric, 24, uint32_t{1});
    Store(numeric);
    const AccountRecord read = ReadAccountRecord(key_).value();
    EXPECT_EQ(read.size, 56);
    EXPECT_STREQ(read.departmentId, L"0042");
    EXPECT_EQ(FormatPaddedNumber(read.pin), L"007");
    EXPECT_EQ(read.confirmAtPrint, 1u);
}

TEST_F(StoredAccount, AMissingOrDamagedValueIsNotRead) {
    EXPECT_FALSE(ReadAccountRecord(key_));
    // Now the key exists, but its DATA value does not.
    RegWriteDword(HKEY_CURRENT_USER, key_, L"Other", 1);
    EXPECT_FALSE(ReadAccountRecord(key_));

    ASSERT_TRUE(WriteAccountRecord(key_, record_));
    const Bytes sound = Stored();
    // Nothing at all, a plain record shorter than the 40-byte form, and a protected value cut in
    // half.
    for (const ByteView damaged : {ByteView(), BytesOf(record_).first(36), ByteView(sound).first(sound.size() / 2)}) {
        Store(damaged);
        EXPECT_FALSE(ReadAccountRecord(key_)) << damaged.size();
    }
}

TEST_F(StoredAccount, AFailedWriteIsReported) {
    EXPECT_FALSE(WriteAccountRecord(BuildAccountKey(std::wstring(240, L'p')), record_));
    // When protection fails nothing may be stored, least of all the plain record; the last read
    // confirms it.
    const ImportHook noProtection(nullptr, "CryptProtectData", +[]() -> BOOL { return FALSE; });
    EXPECT_FALSE(WriteAccountRecord(key_, record_));
    EXPECT_FALSE(ReadAccountRecord(key_));
}

TEST(Account, ANetworkPrinterLiesUnderItsServer) {
    // Leading and repeated backslashes collapse, so server and queue become two nested keys.
    EXPECT_EQ(BuildAccountKey(L"\\\\srv\\\\\\q"), L"Software\\Vemra\\ZO3\\srv\\q\\AccountMngTBL");
    EXPECT_EQ(NormalizePrinterKeyName(std::wstring(256, L'p')), L"");
}

TEST(Account, NumbersKeepTheirZerosWithinSevenCharacters) {
    EXPECT_EQ(FormatPaddedNumber({0, 42}), L"");
    EXPECT_EQ(FormatPaddedNumber({1, 42}), L"42");
    // The width is capped at seven. It is a minimum only: 42 at width 1 keeps both digits, and the
    // invalid PIN prints as -1 padded to three characters.
    EXPECT_EQ(FormatPaddedNumber({200, 42}), L"0000042");
    EXPECT_EQ(FormatPaddedNumber({3, kInvalidPin}), L"0-1");
}

}  // namespace
}  // namespace vms::test
