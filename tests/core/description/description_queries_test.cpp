/*
 * Checks the four ways of asking a device description something: an attribute by id, a yes-or-no
 * capability, a value of fixed width, and a copied list. Many of the tests build a description
 * from numbered tags with a single value set, ask by raw number and compare with a table, so an
 * answer taken from a neighbouring tag shows up. The list tests start from a sample printer with
 * font cards added. The last test goes through a core instance, where a buffer that is too small
 * also sets the last error.
 */
#include "core/description/description_queries.h"

#include <gmock/gmock.h>

#include "core/description/device_attributes.h"
#include "core/description/stored_description.h"
#include "core/instance/core_instance.h"
#include "support/core/sample_printers.h"
#include "support/core/test_model.h"
#include "support/guarded_buffer.h"
#include "tag_notation.h"

namespace vms::test {
namespace {

using Status = DeviceAnswer::Status;
using Selection = DeviceListSelection;

// Takes the raw number so that the tables can also ask for an id without an answer, such as
// 0x2000009, which gives 0.
uint64_t Attribute(const DeviceDescription& description, uint32_t id) {
    return GetDeviceAttribute(description, DeviceAttributeId{id});
}

// A description in which only that value is set; `path` is its section tags.
DeviceDescription WithOnly(std::initializer_list<int> path, const std::string& value) {
    // Opening and closing grow together, so the braces balance at any depth: {259, 260} with
    // "1=74565" becomes "259{ 260{ 1=74565 } }". An empty value leaves the section present but
    // without content.
    std::string opening, closing;
    for (int tag : path) {
        opening += std::to_string(tag) + "{ ";
        closing += " }";
    }
    return DescriptionOfTags(opening + value + closing);
}

TEST(DeviceAttributes, EachValueComesFromItsOwnTag) {
    // Several rows pin the conversion as well as the place. 74565 is 0x12345 and comes back as
    // 0x2345, so only its low 16 bits are kept. The text 1.0 becomes 0x10000, with the major
    // number in the upper word, and -1 fills 32 bits of the answer, not 64. A word that is not
    // recognised, such as the lower-case true at 0x2000008, gives 0xFFFF and not 0.
    const struct {
        uint32_t id;
        std::initializer_list<int> path;
        const char* value;
        uint64_t expected;
    } cases[] = {
        {0x1000001, {259, 260}, "1=74565", 0x2345},
        {0x1000002, {259, 261}, "1=1.0", 0x10000},
        {0x1000003, {259}, "", 44},
        {0x1000004, {259, 273}, "2=Japanese", 0x411},
        {0x2000001, {285, 294}, "2=ON", 2},
        {0x2000002, {285, 386}, "49=99", 99},
        {0x2000003, {285, 387}, "2=50", 50},
        {0x2000004, {285, 388}, "2=FaceUp", 2},
        {0x2000005, {285, 389}, "2=TRUE", 1},
        {0x2000006, {285, 390}, "2=TRUE", 1},
        {0x2000007, {285, 391}, "2=TRUE", 1},
        {0x2000008, {285, 392}, "2=true", 0xFFFF},
        {0x2000011, {285, 286}, "2=WK", 4},
        {0x2000012, {285, 286}, "3=30", 30},
        {0x2000021, {285, 287}, "2=TRUE", 1},
        {0x2000023, {285, 287, 288}, "2=-1", 0xFFFFFFFF},
        {0x2000024, {285, 287, 288}, "3=7", 7},
        {0x2000025, {285, 287, 289}, "1=7", 7},
        {0x2000031, {285, 290}, "2=TRUE", 1},
        {0x2000033, {285, 290, 291}, "1=7", 7},
        {0x2000034, {285, 290, 292}, "1=7", 7},
        {0x2000035, {285, 290, 293}, "1=7", 7},
        {0x2000082, {285, 303}, "2=other", 0xFFFF},
        {0x20000A1, {285, 306}, "2=TRUE", 1},
        {0x20000B4, {285, 310, 311, 313}, "2=sRGB", 0x7352},
        {0x20000B5, {285, 310, 314}, "2=Page", 3},
        {0x20000F1, {285, 322}, "2=OFF", 1},
        {0x2000101, {285, 343}, "2=ON", 2},
        {0x2000102, {285, 343, 344}, "2=TRUE", 1},
        {0x2000103, {285, 343, 344}, "3=TRUE", 1},
        {0x2000111, {285, 345, 346}, "2=DMPAPER_A4", 9},
        {0x2000131, {285, 363, 364}, "2=DMBIN_AUTO", 7},
        {0x2000141, {285, 366, 367}, "2=DEST_TRAY1", 261},
        {0x20001C1, {285, 413}, "2=ON", 2},
        {0x20001C3, {285, 413, 414}, "2=ON", 2},
        {0x20001C4, {285, 413, 415}, "2=ON", 2},
        {0x20001C5, {285, 413, 416}, "2=ON", 2},
        {0x20001C6, {285, 413, 417}, "2=ON", 2},
        {0x3000001, {408, 409}, "2=TRUE", 1},
        {0x3000003, {408, 411}, "2=TRUE", 1},
        {0x3000004, {408, 412}, "2=TRUE", 1},
        {0x3000005, {408, 418}, "2=A", 'A'},
        {0x3000006, {408, 419}, "2=B", 'B'},
        {0x3000007, {408, 420}, "2=6", 6},
        {0x2000009, {285, 294}, "2=ON", 0},
    };
    // The description is a temporary that lives until the end of the comparison, which is enough
    // because these answers are plain numbers and not addresses.
    for (const auto& c : cases) EXPECT_EQ(Attribute(WithOnly(c.path, c.value), c.id), c.expected) << std::hex << c.id;
}

TEST(DeviceAttributes, EachListAnswersItsFlagItsCountAndItsRows) {
    // The ids of one list are tied by arithmetic: for the count 0x2000052 the flag is 0x2000051
    // and the address of the rows is 0x2010053. A new entry has to fit that pattern.
    const struct {
        uint32_t countId;
        std::initializer_list<int> path;
        int countTag = 3;  // with 3, value 2 is the list's flag
    } lists[] = {
        {0x2000052, {285, 295}},      {0x2000062, {285, 297}},         {0x2000072, {285, 299}},
        {0x2000092, {285, 304}},      {0x20000A3, {285, 306, 308}, 2}, {0x20000B2, {285, 310, 311}},
        {0x20000C2, {285, 315}, 2},   {0x20000D2, {285, 318}},         {0x20000E2, {285, 320}},
        {0x2000112, {285, 345}, 2},   {0x2000122, {285, 357}},         {0x2000132, {285, 363}, 2},
        {0x2000142, {285, 366}, 2},   {0x2000152, {285, 369}},         {0x2000162, {285, 371}},
        {0x2000172, {285, 373}},      {0x2000182, {285, 375}},         {0x2000192, {285, 377}},
        {0x20001A2, {285, 379}},      {0x20001B2, {285, 384}},         {0x4000012, {285, 393, 394}},
        {0x4000022, {285, 393, 396}}, {0x4000032, {285, 393, 399}},    {0x4000042, {285, 393, 401}},
        {0x4000052, {285, 393, 403}}, {0x4000062, {285, 393, 405}},    {0x4000072, {285, 393, 406}},
        {0x4000082, {285, 393, 407}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(testing::Message() << std::hex << list.countId);
        const uint32_t rowsId = list.countId + 0x10001;
        // Only the count is given and no row follows, so the answer 5 is the number that the file
        // states, not the number of rows found in it. The rows have an address even then.
        const DeviceDescription description = WithOnly(list.path, list.countTag == 3 ? "2=unknown 3=5" : "2=5");
        EXPECT_EQ(Attribute(description, list.countId), 5U);
        EXPECT_NE(Attribute(description, rowsId), 0U);
        EXPECT_EQ(Attribute(DeviceDescription{}, rowsId), 0U);
        if (list.countTag == 3) EXPECT_EQ(Attribute(description, list.countId - 1), kUnknownKeyword);
    }
}

TEST(DeviceAttributes, TextsAndRecordsAreAnsweredByAddress) {
    // The same inner tags occur below two sections: 279 with 280 answers 0x1010031 below 259, but
    // 0x3010011 below 408. Setting one text at a time shows that the two are kept apart.
    const std::pair<uint32_t, std::initializer_list<int>> texts[] = {
        {0x1010005, {259, 263}},      {0x1010006, {259, 264}},      {0x1010007, {259, 265}},
        {0x1010008, {259, 274}},      {0x1010011, {259, 266, 267}}, {0x1010016, {259, 266, 272}},
        {0x1010031, {259, 279, 280}}, {0x1010035, {259, 279, 284}}, {0x2010081, {285, 303}},
        {0x3010011, {408, 279, 280}}, {0x3010015, {408, 279, 284}}};
    for (const auto& [id, path] : texts) {
        // The answer is an address held in a number, so the description stays in a local variable
        // while the text behind it is read.
        const DeviceDescription description = WithOnly(path, "1=Text");
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(Attribute(description, id)), L"Text") << std::hex << id;
    }

    const DeviceDescription description = WithOnly({259, 275, 277}, "1=Image 2=PS3IMG 3=4");
    // Here the address leads to a whole record. The keyword PS3IMG has become the family 0x2001
    // and value 3 the number, while value 1 stays a text.
    const auto& record = *reinterpret_cast<const stored::PdlRecord*>(Attribute(description, 0x1010022));
    EXPECT_EQ(record.family, 0x2001U);
    EXPECT_EQ(record.number, 4U);
    EXPECT_STREQ(record.name, L"Image");
}

TEST(DeviceQueries, EachCapabilityFollowsItsOwnSwitch) {
    // The place in this list is the id of the capability, counted from 1: {285, 287} is 1 and
    // {285, 295} is 32. Reordering the paths would therefore change what is expected of each id.
    const std::initializer_list<int> paths[] = {
        {285, 287},      {285, 294},      {285, 318},      {285, 320},      {285, 322},      {285, 322, 323},
        {285, 322, 324}, {285, 322, 325}, {285, 322, 326}, {285, 322, 327}, {285, 322, 328}, {285, 322, 330},
        {285, 322, 331}, {285, 322, 334}, {285, 322, 338}, {285, 322, 341}, {285, 369},      {285, 377},
        {285, 384},      {285, 391},      {285, 393, 394}, {285, 393, 403}, {285, 413},      {285, 413, 414},
        {285, 413, 415}, {285, 413, 416}, {285, 413, 417}, {285, 413, 426}, {285, 299},      {285, 371},
        {285, 373},      {285, 295}};
    for (uint32_t set = 1; set <= std::size(paths); ++set) {
        // An unknown keyword counts as present.
        const DeviceDescription description = WithOnly(paths[set - 1], "2=On");
        // Each description is asked for all 32 capabilities, and just one may be true. This also
        // shows that a switch does not depend on the section around it: with {285, 322, 323} set,
        // capability 6 is true while 5, the switch of 322 itself, stays false.
        for (uint32_t id = 1; id <= std::size(paths); ++id) {
            EXPECT_EQ(TestDeviceCapability(description, DeviceCapabilityId{id}), id == set) << set << " " << id;
        }
    }
    // An id past the end of the list has no answer at all, which is different from a capability
    // that is absent.
    EXPECT_EQ(TestDeviceCapability({}, DeviceCapabilityId{33}), std::nullopt);
}

TEST(DeviceQueries, ValuesHaveTheirWidths) {
    // The sections 359 to 362 belong to one row of custom sizes and begin with 11, 12, 13 and 14.
    // Value 2 answers with 40 bytes that start with the 11, while values 16, 17 and 18 answer with
    // the parts that start with 12, 13 and 14.
    const DeviceDescription description = DescriptionOfTags(
        "259{ 275{ 276{ 2=ZO3 3=3 } 278{ 2=PJL 3=1 } } } 285{ 345{ 346{ 2=DMPAPER_A4 } } 290{ 293{ 1=4 } } 366{ 2=5 } "
        "303{ 2=x } 310{ 311{ 313{ 2=NTSC } } 314{ 2=Job } } 393{ 403{ 3=6 } } 287{ 288{ 2=70000 } } "
        "357{ 3=2 358{ 359{ 64=11 } 360{ 66=12 } 361{ 64=13 } 362{ 64=14 } } } }");
    // Id, size, and the answer's first number.
    const uint32_t cases[][3] = {{1, 2, 9},       {2, 40, 11}, {4, 2, 4},      {5, 2, 5},      {6, 2, 0xFFFF},
                                 {7, 2, 0x4E54},  {8, 2, 2},   {9, 2, 6},      {10, 4, 0x10A}, {11, 4, 1},
                                 {12, 4, 0x2000}, {13, 4, 3},  {14, 4, 70000}, {15, 2, 2},     {16, 16, 12},
                                 {17, 8, 13},     {18, 8, 14}};
    for (const auto& [id, size, first] : cases) {
        // Ten numbers make 40 bytes, just enough for the longest answer. The buffer is cleared for
        // each id because many answers fill only two bytes while the check reads four: the upper
        // two must be zero for a 9 to compare as 9.
        uint32_t buffer[10] = {};
        EXPECT_EQ(GetDeviceValue(description, DeviceValueId{id}, WritableBytesOf(buffer)).size, size) << id;
        EXPECT_EQ(buffer[0], first) << id;
    }
    EXPECT_FALSE(GetDeviceValue(description, DeviceValueId{3}));
    for (uint32_t id : {2, 16, 17, 18}) EXPECT_FALSE(GetDeviceValue({}, DeviceValueId{id})) << "without custom sizes";
}

DeviceDescription WithFontCards() {
    // Changes its own copy of the sample. The cards hold two fonts and one, an uneven split that
    // shows whether the fonts of the second card begin at the right place.
    DeviceDescription description = SampleDescription(SamplePrinter::Production);
    description.features.options.fontCards.units = {{L"One", 1, {{.name = L"A", .id = 10}, {.name = L"B", .id = 11}}},
                                                    {L"Two", 2, {{.name = L"C", .id = 12}}}};
    return description;
}

TEST(DeviceQueries, ListsAreMeasuredFirstAndNeverOverrunTheBuffer) {
    const DeviceDescription description = WithFontCards();
    const uint32_t papers = description.features.papers.size();
    // Kind, selection, count and size.
    const uint32_t cases[][4] = {{1, 0, papers, 156 * papers},
                                 {1, 1, 1, 156},
                                 {2, 0, 2, 132},
                                 {2, 1, 1, 66},
                                 {3, 0, 2, 8},
                                 {3, 1, 1, 4},
                                 {4, 0, 35, 140},
                                 {4, 1, 1, 4},
                                 {5, 0, 35, 4690},
                                 {5, 1, 1, 134},
                                 {7, 0, 2, 136},
                                 {8, 0, 2, 562},
                                 {9, 0, 3, 12},
                                 {10, 8, 1, 156},
                                 {11, 0, 1, 40}};
    // Buffers are cut from this block, so it must hold the largest list: 4690 bytes of fonts, or
    // 156 bytes for each paper, which leaves room for 52 papers.
    const GuardedBuffer guard(8192);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row));
        const auto copy = [&](ByteSpan buffer) {
            return CopyDeviceList(description, DeviceListKind{row[0]}, Selection{row[1]}, buffer);
        };
        // An empty buffer is a request to measure and succeeds. One byte too few fails, but it
        // reports the same size and count, so a caller can allocate from either answer.
        EXPECT_THAT(copy({}), testing::FieldsAre(Status::Done, row[3], row[2]));
        EXPECT_THAT(copy(guard.Last(row[3] - 1)), testing::FieldsAre(Status::BufferTooSmall, row[3], row[2]));
        EXPECT_TRUE(copy(guard.Last(row[3])));
    }

    // The selection of kind 10 must be compared in full: cut to 16 bits, 0x10009 would become 9
    // and find A4.
    const uint32_t unanswered[][2] = {{6, 0}, {1, 2}, {3, 4}, {8, 1}, {11, 1}, {10, 2}, {10, 0x10009}};
    for (const auto& [kind, selection] : unanswered) {
        EXPECT_THAT(CopyDeviceList(description, DeviceListKind{kind}, Selection{selection}),
                    testing::FieldsAre(Status::Unavailable, 0U, 0U));
    }
    // All entries of an empty list are a valid answer with no rows, but picking the largest or the
    // default one needs an entry and fails.
    EXPECT_TRUE(CopyDeviceList({}, DeviceListKind::Resolutions, Selection::All));
    EXPECT_FALSE(CopyDeviceList({}, DeviceListKind::Resolutions, Selection::Largest));
    EXPECT_FALSE(CopyDeviceList({}, DeviceListKind::Papers, Selection::Default));
}

TEST(DeviceQueries, RowsCarryTheirEntries) {
    DeviceDescription description = WithFontCards();
    // A4 stands second, so Default cannot be met by simply taking the first entry. Its name of 40
    // characters is longer than the field of the row and is cut to 31.
    description.features.papers = {{.id = PaperId::A3},
                                   {.id = PaperId::A4, .name = std::wstring(40, L'n'), .size = {7, 8}}};
    // The first reserved byte is set beforehand to show that the copy leaves it as the caller had
    // it.
    DevicePaperRow paper{.reserved = {std::byte{0x55}}};
    ASSERT_TRUE(CopyDeviceList(description, DeviceListKind::Papers, Selection::Default, WritableBytesOf(paper)));
    EXPECT_EQ(paper.name, std::wstring(31, L'n'));
    EXPECT_EQ(paper.size, (DeviceSize{7, 8}));
    EXPECT_EQ(paper.reserved[0], std::byte{0x55});

    // 0xFFFC counts as the signed 16-bit number -4 and is therefore the smallest entry. Taken as
    // 65532 it would be the largest.
    description.features.resolutions = {{.dpi = 600}, {.dpi = 0xFFFC}, {.dpi = 1200}};
    for (const auto& [selection, expected] : {std::pair(Selection::Largest, 1200), {Selection::Smallest, -4}}) {
        int32_t dpi = 0;
        CopyDeviceList(description, DeviceListKind::Resolutions, selection, WritableBytesOf(dpi));
        EXPECT_EQ(dpi, expected);
    }

    // Follows the layout of the answer: the card rows first, then the fonts of all cards in one
    // run. The pointers in the card rows lead into the caller's own buffer, so the second card
    // starts at fonts[2], behind the two fonts of the first. If the bytes were moved afterwards,
    // the pointers would still lead to the old place.
    struct {
        DeviceFontCardListRow cards[2];
        DeviceFontRow fonts[3];
    } list{};
    ASSERT_TRUE(CopyDeviceList(description, DeviceListKind::FontCardsWithFonts, Selection::All, WritableBytesOf(list)));
    EXPECT_EQ(list.cards[0].card.fontCount, 2);
    EXPECT_EQ(list.cards[0].fonts, &list.fonts[0]);
    EXPECT_EQ(list.cards[1].fonts, &list.fonts[2]);
    EXPECT_STREQ(list.fonts[2].name, L"C");
}

TEST(DeviceQueries, TheCoreAnswersFromItsDescriptionAndReportsASmallBuffer) {
    const auto core = CreateCoreInstance({.descriptionFile = FilesOf(SamplePrinter::Mono).description},
                                         std::make_unique<TestModel>());
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetDeviceAttribute(DeviceAttributeId::ModelNumber), 1057U);
    EXPECT_EQ(core->TestDeviceCapability(DeviceCapabilityId::Duplex), true);

    // One byte less than the 40 of a custom size, and too short for even one paper row of 156.
    uint8_t buffer[39];
    // The error is cleared first because two failures have to be told apart: an id without an
    // answer returns false and leaves the error alone, while a short buffer sets
    // ERROR_INSUFFICIENT_BUFFER.
    core->SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(core->GetDeviceValue(DeviceValueId{3}, buffer));
    EXPECT_EQ(core->GetLastError(), DWORD{ERROR_SUCCESS});
    EXPECT_FALSE(core->GetDeviceValue(DeviceValueId::CustomSize, buffer));
    EXPECT_EQ(core->GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});

    // Cleared again, or the error left by the custom size would satisfy the check below.
    core->SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(core->CopyDeviceList(DeviceListKind::Papers, Selection::All, buffer));
    EXPECT_EQ(core->GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
}

}  // namespace
}  // namespace vms::test
