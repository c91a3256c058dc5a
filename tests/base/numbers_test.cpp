#include "base/numbers.h"

#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "base/lengths.h"

namespace vms {
namespace {

constexpr std::optional<int> kRefused;

template <typename Parser>
void ExpectParsed(Parser parse, std::initializer_list<std::pair<const wchar_t*, std::optional<int>>> cases) {
    for (const auto& [text, value] : cases) EXPECT_EQ(parse(text), value) << text;
    for (const wchar_t* text : {L"", L"+", L"1x", L"1+", L"+-3", L"1,2,3", L"1 ", L"18446744073709551617"}) {
        EXPECT_EQ(parse(text), kRefused) << text;
    }
}

TEST(Numbers, LocaleDecimals) {
    ExpectParsed([](auto text) { return ParseLocaleDecimalUnsigned(text, L','); }, {{L"12", 1200},
                                                                                    {L"12,", 1200},
                                                                                    {L"12,5", 1250},
                                                                                    {L"0,125", 12},
                                                                                    {L"+3", 300},
                                                                                    {L"655,35", 65535},
                                                                                    {L",5", kRefused},
                                                                                    {L"-1", kRefused},
                                                                                    {L"700", kRefused},
                                                                                    {L"429496730", kRefused},
                                                                                    {L"1.5", kRefused}});
    ExpectParsed([](auto text) { return ParseLocaleDecimalSigned(text, L','); },
                 {{L"-12,5", -12500}, {L",5", 500}, {L"1,23456", 1234}, {L"2147484", kRefused}, {L"12.5", kRefused}});
    ExpectParsed([](auto text) { return ParseDecimalTenths(text, L','); },
                 {{L"  60", 600}, {L"-4,59", -45}, {L" -4", kRefused}});
}

TEST(Numbers, ShiftsAndWholeNumbers) {
    ExpectParsed([](auto text) { return ParseShiftValueText(text, ShiftSyntax::Decimal); },
                 {{L"-2", -20}, {L"1.55", 15}, {L"2.00", 20}, {L"2.01", kRefused}, {L"2.001", 20}, {L"-0", 0}});
    ExpectParsed([](auto text) { return ParseShiftValueText(text, ShiftSyntax::Whole); },
                 {{L"+50", 500}, {L"1.0", kRefused}});
    ExpectParsed(ParseSignedDecimalWord, {{L"+50", 50}, {L"-50", -50}, {L"+65537", kRefused}});

    EXPECT_EQ(ParseDigitsOnly(L"09999"), 9999u);
    EXPECT_EQ(ParseDigitsOnly(L""), 0u);
    EXPECT_FALSE(ParseDigitsOnly(L"+1") || ParseDigitsOnly(L"4294967297"));
}

TEST(Numbers, OnlyASeparatorBetweenDigitsIsReplaced) {
    EXPECT_EQ(ReplaceDecimalSeparator(L".1.5 to 2.0 in. (A.B) 3.", L'.', L','), L".1,5 to 2,0 in. (A.B) 3.");
}

TEST(Lengths, KnownPapersAndNegativeShifts) {
    EXPECT_EQ(TenthMmToTenthInch(2100), 83);
    EXPECT_EQ(TenthMmToHundredthInch(2100), 827);
    EXPECT_EQ(HundredthInchToTenthMm(850), 2159);
    EXPECT_EQ(SignedTenthsMmToHundredthsInch(-1), 0);
    EXPECT_EQ(SignedTenthsMmToHundredthsInch(-13), -5);
}

TEST(ByteReader, FailsForGoodAtTheFirstReadThatDoesNotFit) {
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x0201);
    EXPECT_EQ(reader.ReadBigEndian<uint16_t>(), 0x0304);
    EXPECT_TRUE(reader.Ok());

    EXPECT_EQ(reader.Read<uint16_t>(), 0);
    EXPECT_EQ(reader.Read<uint8_t>(), 0);
    EXPECT_FALSE(reader.Seek(0));

    EXPECT_EQ(ReadAt<uint32_t>(bytes, 1), 0x05040302u);
    EXPECT_FALSE(ReadAt<uint32_t>(bytes, 2) || ReadAt<uint32_t>(bytes, SIZE_MAX));
    EXPECT_FALSE(ByteReader(bytes).Skip(SIZE_MAX));
}

}  // namespace
}  // namespace vms
