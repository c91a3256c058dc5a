/*
 * Checks the binary layout that lies behind the addresses a device attribute can return.
 * Descriptions are built from tags, an attribute gives the address of a record or of the first row
 * of a list, and the fields are then read at fixed byte offsets instead of through the declared
 * types. A changed width, order or padding therefore fails here even if the code still compiles.
 * One text with a row for every list serves both list tests, and the last test ties the addresses
 * to the stored record itself.
 */
#include "core/description/stored_description.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/flags.h"
#include "core/description/device_attributes.h"
#include "tag_notation.h"

namespace vms::test {
namespace {

// An extension module knows the records only by the places of their fields, so these tests read them the same way.
template <typename Value>
Value At(uint64_t address, size_t offset) {
    // Copying the bytes puts no demand on the alignment of the address and needs no object of that
    // type there. The offset is in bytes, whatever the type of the value.
    Value value{};
    std::memcpy(&value, reinterpret_cast<const std::byte*>(address) + offset, sizeof value);
    return value;
}

std::wstring TextAt(uint64_t address, size_t offset = 0) {
    // Reads up to the terminating zero, so the field must hold one.
    return reinterpret_cast<const wchar_t*>(reinterpret_cast<const std::byte*>(address) + offset);
}

uint64_t Attribute(const DeviceDescription& description, uint32_t id) {
    return GetDeviceAttribute(description, DeviceAttributeId{id});
}

TEST(StoredDescription, RecordsBehindAnAddressHaveTheWidthsAndPlacesOfTheFile) {
    const DeviceDescription description = DescriptionOfTags(
        "259{ 275{ 276{ 1=Page 2=ZO3 3=3 } 278{ 1=Job 2=PJL 3=1 } } } "
        "285{ 287{ 288{ 2=70000 3=9 } } 290{ 291{ 1=1 } 292{ 1=2 } 293{ 1=3 } } "
        "306{ 307{ 1=Courier 2=10 3=Bold 33=12 } } 315{ 316{ 2=600 3=1 4=dpi } } "
        "322{ 2=ON 323{ 2=ON } 328{ 2=OFF 329{ 2=JS } } 331{ 2=ON 332{ 48=3 49=7 } 333{ 2=TRUE } } "
        "334{ 2=ON 335{ 49=50 } 336{ 2=1 337{ 1=Corner 2=TL } } } 338{ 2=ON 3=1 339{ 340{ 2=ZFold 3=5 } } } "
        "341{ 2=DISABLE 342{ 49=40 } } } 434{ 2=ON } "
        "413{ 2=ON 414{ 2=ON } 415{ 2=OFF } 416{ 2=ON } 417{ 2=DISABLE } 426{ 2=ON } } } "
        "408{ 410{ 1=Personality } }");

    const uint64_t modes = Attribute(description, 0x20101C2);
    ASSERT_NE(modes, 0U);
    // The address leads to the first of the five modes, and the switch of section 413 lies four
    // bytes before it. Of the keywords used here, DISABLE is stored as 0, OFF as 1 and ON as 2.
    EXPECT_EQ(At<uint32_t>(modes - 4, 0), 2U) << "the switch of the section comes first";
    for (const auto& [offset, value] : {std::pair(0, 2U), {4, 1U}, {8, 2U}, {12, 0U}, {16, 2U}}) {
        EXPECT_EQ(At<uint32_t>(modes, offset), value) << offset;
    }

    const uint64_t finishing = Attribute(description, 0x20100F2);
    ASSERT_NE(finishing, 0U);
    // Two switches stand before the block: the one of section 322 eight bytes back, and the one of
    // section 434 four bytes back.
    EXPECT_EQ(At<uint32_t>(finishing - 8, 0), 2U) << "finishing at all";
    EXPECT_EQ(At<uint32_t>(finishing - 4, 0), 2U) << "the line of the additional finishing";
    // The eleven switches, the collation method, then the details by their places.
    const uint32_t switches[] = {2, 0, 0, 0, 0, 1, 0, 2, 2, 2, 0};
    for (size_t i = 0; i < std::size(switches); ++i) EXPECT_EQ(At<uint32_t>(finishing, 4 * i), switches[i]) << i;
    EXPECT_EQ(At<uint16_t>(finishing, 44), 16);
    // The two numbers of section 332 are stored in the opposite order to their tags: value 49
    // comes first with 7, then value 48 with 3.
    EXPECT_EQ(At<uint32_t>(finishing, 48), 7U);
    EXPECT_EQ(At<uint32_t>(finishing, 52), 3U);
    EXPECT_EQ(At<uint32_t>(finishing, 56), 1U);
    EXPECT_EQ(At<uint32_t>(finishing, 60), 50U);
    EXPECT_EQ(At<uint16_t>(finishing, 64), 1);
    // The count at 64 takes two bytes, and the pointer needs a multiple of eight, so it lies at
    // 72. The folds repeat this with their count at 80 and their pointer at 88.
    const auto staples = At<uint64_t>(finishing, 72);
    EXPECT_EQ(TextAt(staples), L"Corner");
    EXPECT_EQ(At<uint16_t>(staples, 128), ToRaw(StapleLocation::TopLeft));
    // A staple row is 130 bytes, a name of 128 and a position of two, so this is the position in
    // the second row. The list has one entry, and the row behind it ends the list for a reader
    // that does not use the count.
    EXPECT_EQ(At<uint16_t>(staples, 130 + 128), 0xFFFF) << "the end row's position";
    EXPECT_EQ(At<uint16_t>(finishing, 80), 1);
    const auto folds = At<uint64_t>(finishing, 88);
    // A fold row is eight bytes, because the fold takes two and its number has to start at a
    // multiple of four.
    EXPECT_EQ(At<uint16_t>(folds, 0), ToRaw(FoldKind::ZFold));
    EXPECT_EQ(At<uint32_t>(folds, 4), 5U);
    EXPECT_EQ(At<uint16_t>(folds, 8), 0xFFFF) << "the end row's fold";
    EXPECT_EQ(At<uint32_t>(folds, 12), 0U);
    EXPECT_EQ(At<uint32_t>(finishing, 96), 40U);

    const uint64_t font = Attribute(description, 0x20100A2);
    EXPECT_EQ(TextAt(font), L"Courier");
    EXPECT_EQ(At<uint16_t>(font, 128), 10);
    EXPECT_EQ(TextAt(font, 130), L"Bold");
    EXPECT_EQ(At<uint16_t>(font, 258), 12);
    EXPECT_EQ(At<uint16_t>(font, 260), 0) << "the count of an empty font list";

    const uint64_t page = Attribute(description, 0x1010021);
    EXPECT_EQ(At<uint32_t>(page, 0), 0x2000U);
    EXPECT_EQ(At<uint32_t>(page, 4), 3U);
    EXPECT_EQ(TextAt(page, 8), L"Page");
    // The three language records lie side by side, each 136 bytes: two numbers of four bytes and a
    // name of 128. The text gives no section 277, yet the middle record keeps its place, so the
    // third is still found at twice that distance.
    EXPECT_EQ(Attribute(description, 0x1010022), page + 136);
    const uint64_t job = Attribute(description, 0x1010023);
    EXPECT_EQ(job, page + 2 * 136);
    EXPECT_EQ(TextAt(job, 8), L"Job");
    EXPECT_EQ(At<uint32_t>(job, 4), 1U);

    const uint64_t memory = Attribute(description, 0x2010022);
    EXPECT_EQ(At<uint32_t>(memory, 0), 70000U);
    EXPECT_EQ(At<uint32_t>(memory, 4), 9U);
    const uint64_t slots = Attribute(description, 0x2010032);
    // The sections 291, 292 and 293 form three adjacent 16-bit numbers, here 1, 2 and 3.
    for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(At<uint16_t>(slots, 2 * i), i + 1);
    const uint64_t resolution = Attribute(description, 0x20100C1);
    EXPECT_EQ(At<uint16_t>(resolution, 0), 600);
    EXPECT_EQ(At<uint16_t>(resolution, 2), 1);
    EXPECT_EQ(At<uint16_t>(resolution, 4), ToRaw(ResolutionUnit::Dpi));
    // This text is stored in narrow characters, unlike the names read above.
    EXPECT_STREQ(reinterpret_cast<const char*>(Attribute(description, 0x3010002)), "Personality");
}

// One row of every list of the feature area and of the option sets, its name "N" where it has one.
constexpr char kEveryList[] =
    "285{ 295{ 3=1 296{ 1=N } } 297{ 3=1 298{ 1=N 3=7 } } 299{ 3=1 300{ 1=N 301{ 49=5 } 302{ 48=1 49=9 } } } "
    "304{ 3=1 305{ 1=N 2=AUTO } } 306{ 308{ 2=1 309{ 1=N 33=12 } } } 310{ 311{ 3=1 312{ 32=CMYK } } } "
    "315{ 2=1 317{ 1=N 2=600 } } 318{ 3=1 319{ 1=N 2=HIGH 32=Gray } } 320{ 3=1 321{ 1=N 2=2UP } } "
    "345{ 2=1 347{ 2=DMPAPER_A4 1=N 348{ 351{ 64=2100 65=2970 } 354{ 66=1 67=2 68=3 69=4 } } "
    "355{ 3=TRUE } 356{ 322{ 2=ON 338{ 2=ON } } } 421{ 369{ 2=TRUE 3=1 370{ 1=N 2=Plain } } } } } "
    "357{ 3=1 358{ 361{ 64=13 65=14 } } } 363{ 2=1 365{ 1=N 2=DMBIN_AUTO 345{ 2=2 347{ 2=DMPAPER_A4 } } } } "
    "366{ 2=1 368{ 1=N 2=DEST_TRAY1 345{ 2=1 347{ 2=DMPAPER_A4 356{ 322{ 323{ 2=ON } } } } } } } "
    "369{ 3=1 370{ 1=N 2=Plain } } 371{ 3=1 372{ 1=N 2=ON } } 373{ 3=1 374{ 1=N 2=ON } } "
    "375{ 3=1 376{ 1=N 2=ON } } 377{ 3=1 378{ 1=N 2=Resolution 32=RGB } } "
    "379{ 3=1 380{ 2=Resolution 32=RGB 4=1 382{ 377{ 1=N 2=Resolution } } } } 384{ 3=1 385{ 1=N 2=Text } } "
    "393{ 394{ 3=1 395{ 1=N 2=4 3=64 } } 396{ 3=1 397{ 1=N 2=4 398{ 2=1 309{ 1=N 33=12 } } } } "
    "399{ 3=1 400{ 1=N 345{ 2=1 347{ 2=DMPAPER_A4 } } } } 401{ 3=1 402{ 1=N 363{ 2=1 365{ 1=N 2=DMBIN_AUTO } } } } "
    "403{ 3=1 404{ 1=N 366{ 2=1 368{ 1=N 2=DEST_TRAY1 } } 322{ 2=ON 338{ 2=ON 3=1 339{ 340{ 2=ZFold } } } } } } "
    "405{ 3=1 296{ 1=N } } 406{ 3=1 298{ 1=N 3=7 } } 407{ 3=1 300{ 1=N 301{ 49=5 } } } } }";

TEST(StoredDescription, EveryListHasItsRowsItsEndRowAndItsEndMark) {
    const DeviceDescription description = DescriptionOfTags(kEveryList);
    // Rows without a name start directly with their values. Some fields lie further on than the
    // sum of the widths before them, because a four-byte number or a pointer is aligned, so a new
    // row needs its offsets worked out with padding.
    const struct {
        uint32_t id;
        size_t rowSize;
        bool named;
        size_t field;          // a field of the first row,
        uint32_t value;        // its value,
        size_t width = 2;      // and its width
        bool endMark = false;  // the end row holds 0xFFFF in that field
    } lists[] = {
        {0x2010053, 128, true, 0, 'N'},
        {0x2010063, 136, true, 132, 7, 4},
        {0x2010073, 140, true, 132, 9, 4},
        {0x2010093, 130, true, 128, ToRaw(PageProtection::Auto), 2, true},
        {0x20100A4, 134, true, 132, 12},
        {0x20100B3, 2, false, 0, ToRaw(ColorSpace::Cmyk)},
        {0x20100C3, 132, true, 128, 600},
        {0x20100D3, 132, true, 130, ToRaw(ColorSpace::Gray)},
        {0x20100E3, 130, true, 128, ToRaw(DeviceLayout::TwoUp), 2, true},
        {0x2010113, 288, false, 156, 2100, 4},
        {0x2010123, 40, false, 24, 13, 4},
        {0x2010133, 144, true, 130, 2},
        {0x2010143, 144, true, 128, ToRaw(DestinationId::Tray1)},
        {0x2010153, 130, true, 128, ToRaw(MediaType::Plain)},
        {0x2010163, 130, true, 128, ToRaw(DeviceChoice::On)},
        {0x2010173, 130, true, 128, ToRaw(DeviceChoice::On)},
        {0x2010183, 130, true, 128, ToRaw(DeviceChoice::On)},
        {0x2010193, 132, true, 130, ToRaw(ColorSpace::Rgb)},
        {0x20101A3, 40, false, 2, ToRaw(ColorSpace::Rgb)},
        {0x20101B3, 130, true, 128, ToRaw(GrayCompensation::Text)},
        {0x4010013, 136, true, 132, 64, 4},
        {0x4010023, 144, true, 130, 1},
        {0x4010033, 144, true, 128, 1},
        {0x4010043, 144, true, 128, 1},
        {0x4010053, 256, true, 128, 1},
        {0x4010063, 128, true, 0, 'N'},
        {0x4010073, 136, true, 132, 7, 4},
        {0x4010083, 140, true, 128, 5, 4},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(testing::Message() << std::hex << list.id);
        const uint64_t rows = Attribute(description, list.id);
        ASSERT_NE(rows, 0U);
        // Turns the id of the rows into the id of their count: 0x2010053 becomes 0x2000052.
        EXPECT_EQ(Attribute(description, list.id - 0x10001), 1U) << "its count";
        if (list.named) EXPECT_EQ(TextAt(rows), L"N");
        // Row 0 is the single entry of the list, and row 1 is the end row behind it.
        const auto field = [&](size_t row) {
            return list.width == 4 ? At<uint32_t>(rows, row * list.rowSize + list.field)
                                   : At<uint16_t>(rows, row * list.rowSize + list.field);
        };
        EXPECT_EQ(field(0), list.value);
        EXPECT_EQ(field(1), list.endMark ? 0xFFFFU : 0U);
        // The string serves as a plain byte buffer, so the whole end row can be compared at once,
        // padding included.
        std::string end(list.rowSize, '\0');
        std::memcpy(end.data(), reinterpret_cast<const std::byte*>(rows) + list.rowSize, list.rowSize);
        // The end mark has been checked by now. Clearing it in the copy leaves a row that must be
        // entirely zero.
        if (list.endMark) std::fill_n(end.begin() + list.field, list.width, '\0');
        EXPECT_EQ(end, std::string(list.rowSize, '\0')) << "the end row is zero beside its end mark";
    }
    // A count of zero gives no address at all, not the address of a lone end row, so a caller has
    // to test for 0 before reading.
    EXPECT_EQ(Attribute(DescriptionOfTags("285{ 345{ 2=0 } }"), 0x2010113), 0U) << "an empty list has no rows";
}

TEST(StoredDescription, NestedListsKeepTheirPlacesAndEnds) {
    const DeviceDescription description = DescriptionOfTags(kEveryList);
    const uint64_t paper = Attribute(description, 0x2010113);
    EXPECT_EQ(At<uint16_t>(paper, 0), ToRaw(PaperId::A4));
    EXPECT_EQ(TextAt(paper, 2), L"N");
    EXPECT_EQ(At<uint32_t>(paper, 160), 2970U);
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(At<uint32_t>(paper, 180 + 4 * i), i + 1);
    EXPECT_EQ(At<uint32_t>(paper, 200), 1U) << "the second layout flag";
    EXPECT_EQ(At<uint32_t>(paper, 220), 2U) << "finishing on this paper";
    // Folding is the tenth switch, at index 9, as in the finishing block of the device. A paper
    // carries only the eleven switches and none of the details: 224 + 11 * 4 = 268, which is where
    // the next field begins.
    EXPECT_EQ(At<uint32_t>(paper, 224 + 9 * 4), 2U) << "folding";
    EXPECT_EQ(At<uint32_t>(paper, 268), 1U);
    EXPECT_EQ(At<uint16_t>(paper, 272), 1);
    EXPECT_EQ(At<uint16_t>(At<uint64_t>(paper, 280), 128), ToRaw(MediaType::Plain));

    // The text states two papers but gives only one. The stated count decides how many rows are
    // stored, so the second row is zero and the end row follows as the third, at byte 4.
    const auto binPapers = At<uint64_t>(Attribute(description, 0x2010133), 136);
    EXPECT_EQ(At<uint16_t>(binPapers, 0), ToRaw(PaperId::A4));
    EXPECT_EQ(At<uint16_t>(binPapers, 2), 0) << "a second paper that the file left out";
    EXPECT_EQ(At<uint16_t>(binPapers, 4), 0xFFFF);

    // Unlike the papers of a bin, which take two bytes each, these rows also carry a duplex
    // switch. It starts at byte 4 because it is aligned to four.
    const auto destinationPapers = At<uint64_t>(Attribute(description, 0x2010143), 136);
    EXPECT_EQ(At<uint16_t>(destinationPapers, 0), ToRaw(PaperId::A4));
    EXPECT_EQ(At<uint32_t>(destinationPapers, 4), 2U) << "duplex";

    const uint64_t set = Attribute(description, 0x20101A3);
    // The count comes from value 4 of the row, and the pointer to the entries it counts lies at
    // 24.
    EXPECT_EQ(At<uint16_t>(set, 6), 1) << "the second screen's count";
    EXPECT_EQ(TextAt(At<uint64_t>(set, 24)), L"N");

    // The card has its own number at 128, and its pointer at 136 leads to font rows laid out like
    // those of 0x20100A4, with the id at 132.
    const uint64_t card = Attribute(description, 0x4010023);
    EXPECT_EQ(At<uint16_t>(card, 128), 4);
    EXPECT_EQ(At<uint16_t>(At<uint64_t>(card, 136), 132), 12) << "the font's id";
    const uint64_t unit = Attribute(description, 0x4010053);
    EXPECT_EQ(At<uint16_t>(At<uint64_t>(unit, 136), 128), ToRaw(DestinationId::Tray1));
    // The unit holds a complete finishing block at 152, with its switch eight bytes before it. The
    // offsets inside are those of the device's block, so the pointer to the folds is found at 152
    // + 88.
    EXPECT_EQ(At<uint32_t>(unit, 144), 2U) << "finishing on this unit";
    EXPECT_EQ(At<uint32_t>(unit, 152 + 9 * 4), 2U) << "folding";
    EXPECT_EQ(At<uint16_t>(At<uint64_t>(unit, 152 + 88), 8), 0xFFFF) << "the end of the unit's folds";
    EXPECT_EQ(TextAt(At<uint64_t>(Attribute(description, 0x4010043), 136)), L"N") << "a unit's bin";
}

TEST(StoredDescription, TheRecordOfTheDescriptionIsTheOneThatModulesSee) {
    // The description must come from a text like this one, because a description made directly in
    // code has no record behind it, as the last check shows.
    const DeviceDescription description = DescriptionOfTags("259{ 260{ 1=1057 } } 422{ 427{ 1=rules 2=TEXT } }");
    const stored::DeviceDescription* record = StoredRecordOf(description);
    ASSERT_TRUE(record);
    // The record states its own size, so the number must follow whenever a field is added.
    EXPECT_EQ(record->recordSize, sizeof *record);
    EXPECT_EQ(Attribute(description, 0x1000001), 1057U);
    // The size and the three numbers take four bytes each, so the first text begins at 16. The
    // equal addresses show that an attribute points into this record and not into a copy.
    EXPECT_EQ(reinterpret_cast<const std::byte*>(Attribute(description, 0x1010005)),
              reinterpret_cast<const std::byte*>(record) + 16)
        << "behind the size and three numbers";
    EXPECT_STREQ(record->ruleData.configData, "rules");
    // The keyword TEXT alone does not produce a rule text: the pointer stays null, and a reader
    // has to expect that.
    EXPECT_EQ(record->ruleData.ruleText, nullptr);
    EXPECT_EQ(Attribute(DeviceDescription{}, 0x1000001), 0U) << "a description that no file gave";
}

}  // namespace
}  // namespace vms::test
