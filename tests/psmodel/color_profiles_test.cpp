/*
 * Checks how colour profile names and device option records are put together from raw bytes.
 * Downloaded profiles are written to a private printer's data as a size and a binary value, and
 * GetColorProfileName must then list them behind the built-in ones. ParseDownloadedProfiles is
 * also fed directly with headers of several lengths and with counts that do not fit the bytes. The
 * device option tests need no printer: they fill records from an answer and search a list of
 * entries.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "base/printer_data.h"
#include "psmodel/profiles/color_profile_names.h"
#include "psmodel/profiles/device_option_records.h"
#include "support/sandbox.h"

namespace vms {
namespace {

// An image of the stored value: the header, then as many rows as it counts. Rgb and Cmyk rows are
// mixed so that a list has to skip the rows of the other colour space.
struct StoredProfiles {
    DownloadedProfileHeader header{.count = 3};
    DownloadedProfileRecord rows[3] = {{"Office", ProfileClass::Illuminant, ProfileColorSpace::Rgb},
                                       {"Press", ProfileClass::Illuminant, ProfileColorSpace::Cmyk},
                                       {"Shop", ProfileClass::Illuminant, ProfileColorSpace::Rgb}};
};

TEST(ColorProfileNames, DownloadedOnesFollowTheBuiltIn) {
    const test::PrivatePrinter printer;
    // Positions count from 1. A dash stands for no name, whether the position or the list itself
    // does not exist.
    const auto name = [&](ProfileList list, int position, ModelNumber model = 1017) {
        return GetColorProfileName(model, printer.Handle(), list, position).value_or(L"-");
    };
    EXPECT_EQ(name(ProfileList::RgbSource, 1), L"sRGB v3.0 (Vemra)");
    EXPECT_EQ(name(ProfileList::RgbSource, 1, 1036), L"sRGB v1.31 (Vemra)");
    EXPECT_EQ(name(ProfileList::RgbSource, 0), L"-");
    EXPECT_EQ(name(ProfileList{4}, 1), L"-");
    EXPECT_EQ(name(ProfileList::RgbIlluminant, 5), L"-");

    StoredProfiles stored;
    // The name is filled to its last character, leaving no terminator. Reading must stop at the
    // field's 128 characters, as the last check of this test shows.
    std::ranges::fill(stored.rows[1].name, 'x');
    SetPrinterDataDword(printer.Handle(), kIccProfileSizeValue, sizeof stored);
    SetPrinterDataBinary(printer.Handle(), kIccProfileValue, BytesOf(stored));
    // Position 5 was empty before the download, so Office is the first name behind the built-in
    // ones. Shop follows at 6 although it is the third row, because Press belongs to the Cmyk
    // list.
    EXPECT_EQ(name(ProfileList::RgbIlluminant, 5), L"Office");
    EXPECT_EQ(name(ProfileList::RgbIlluminant, 6), L"Shop");
    EXPECT_EQ(name(ProfileList::RgbIlluminant, 7), L"-");
    EXPECT_EQ(name(ProfileList::CmykIlluminant, 2), std::wstring(128, L'x'));
}

// The header's length is that of whoever wrote it: the rows are the last ones of the value, as many as it counts.
TEST(ColorProfileNames, RowsAreTakenFromTheEndOfTheValue) {
    const test::PrivatePrinter printer;
    StoredProfiles stored;
    const ByteView rows = BytesOf(stored.rows);
    for (const std::size_t headerSize : {8U, 16U, 20U}) {
        SCOPED_TRACE(headerSize);
        Bytes value(headerSize, 0);
        // Only the fields before reserved are copied and the rest of the header stays zero. They
        // have to fit in 8 bytes, the shortest header tried here.
        std::memcpy(value.data(), &stored.header, offsetof(DownloadedProfileHeader, reserved));
        value.insert(value.end(), rows.begin(), rows.end());
        EXPECT_EQ(ParseDownloadedProfiles(value).size(), 3U);
        SetPrinterDataDword(printer.Handle(), kIccProfileSizeValue, static_cast<DWORD>(value.size()));
        SetPrinterDataBinary(printer.Handle(), kIccProfileValue, value);
        EXPECT_EQ(GetColorProfileName(1017, printer.Handle(), ProfileList::RgbIlluminant, 6), L"Shop");
        EXPECT_EQ(GetColorProfileName(1017, printer.Handle(), ProfileList::CmykIlluminant, 2), L"Press");
    }
}

TEST(ColorProfileNames, AValueShorterThanItsCountHoldsNone) {
    StoredProfiles stored;
    EXPECT_EQ(ParseDownloadedProfiles(BytesOf(stored)).size(), 3U);
    stored.header.count = 0;
    EXPECT_TRUE(ParseDownloadedProfiles(BytesOf(stored)).empty());
    stored.header.count = 4;
    // A count of 4 with bytes for three rows gives no rows at all, not the three that are there.
    EXPECT_TRUE(ParseDownloadedProfiles(BytesOf(stored)).empty());
    stored.header.count = 3;
    // The bytes of three records, header included, leave too little room for three rows behind the
    // header. Taken from the end, the rows would overlap it.
    EXPECT_TRUE(ParseDownloadedProfiles(BytesOf(stored).first(3 * sizeof(DownloadedProfileRecord))).empty());
    EXPECT_TRUE(ParseDownloadedProfiles(BytesOf(stored).first(2)).empty());
}

TEST(DeviceOptionRecords, AttributesFillTheRecordOfThePosition) {
    const DeviceAnswerRecord answer{
        .stamp = {2024},
        .texts = {{7, Bytes(5, 1)}, {7, Bytes(30, 2)}, {8, {}}, {1, Bytes(1, 3)}, {9, Bytes(20, 4)}},
        .values = {{9, {5, 6}}},
    };
    // Attribute 7 comes twice and the later text wins, cut to the size of its field. Of the
    // numbers 5 and 6 only the first is kept. Everything else must be zero, so the nines of the
    // old record may not show through.
    OptionDetailRecord expected{.stamp = {2024}, .values = {0, 0, 5, 0}};
    expected.texts[0].fill(2);
    expected.texts[3][0] = 3;
    const OptionDetailRecord old{.values = {9, 9, 9, 9}};

    // Here filled is the index of the record that changes, and -1 means that both stay as they
    // were. Kind 3 takes positions 1 and 2, kind 5 takes 3 and 2, and kind 4 fills record 0 even
    // for position 9.
    const struct {
        int32_t kind;
        int position;
        int filled;
    } cases[] = {{3, 1, 1}, {3, 2, 0}, {3, 3, -1}, {5, 3, 1}, {5, 2, 0}, {5, 1, -1}, {4, 9, 0}};
    for (const auto& c : cases) {
        OptionDetailPair pair{old, old};
        FillDeviceOptionEntry(pair, answer, c.position, c.kind);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(pair[i], i == c.filled ? expected : old) << &c - cases;
    }
}

TEST(DeviceOptionRecords, CalibrationNeedsATimeStamp) {
    // The first two entries have a stamp but differ from the third in their first or last number.
    // The third has the right numbers and an empty stamp, and one nonzero element at the stamp's
    // very end is enough to make it count.
    std::vector<DeviceOptionEntry> entries = {{2, {1}, 1}, {3, {1}, 4}, {3, {}, 1}};
    EXPECT_FALSE(HasCalibrationEntry(entries));
    entries.back().stamp.back() = 1;
    EXPECT_TRUE(HasCalibrationEntry(entries));
}

}  // namespace
}  // namespace vms
