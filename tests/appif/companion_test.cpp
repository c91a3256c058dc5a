/*
 * Exercises the companion request interface by number, with a Size, Get or Set operation, and
 * checks the answer, the DEVMODE it leaves and the bytes around the caller's buffer. Some tests go
 * through DriverApi, which holds a DEVMODE of its own and can keep its connection open between
 * requests. Others run FMIX directly on a test context, whose settings the test changes in place
 * and the next request reads. Buffers are often filled with a marker byte beforehand, so that a
 * value left unwritten can be told from a written zero. The last test checks the order and size of
 * the request tables.
 */
#include "appif/companion/fmix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "appif/companion/companion_records.h"
#include "appif/companion/companion_rows.h"
#include "context/driver_context.h"
#include "core/core_data/core_data_store.h"
#include "core/description/device_description.h"
#include "device/user/job_names.h"
#include "psmodel/features/model_features.h"
#include "resources/companion/ids.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/guarded_buffer.h"
#include "vocabulary/core_data.h"
#include "vocabulary/item_id.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/sdk_id.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
// Joins a place with the Printed flag, as the annotation fields hold both in one set of flags. The
// place may be missing: TextPosition::Printed alone still prints the text, while an empty set
// prints nothing.
constexpr Flags<TextPosition> Printed(TextPosition position) {
    return {position, TextPosition::Printed};
}

// One value is followed through three views: the DEVMODE after the set, the settings record, and
// the single request. Booklet is code 2 in request 2050, and setting it also has to turn on
// two-sided printing.
TEST(CompanionRequests, BookletSetThroughTheExportedFunctionReadsBackInTheSettingsRecord) {
    TestPrinter printer;
    DriverApi api{printer, true};
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, 1024U, &size), SdkResult::Done);
    EXPECT_EQ(size, sizeof(FmixSettingsRecord));

    std::uint32_t booklet = 2;
    ASSERT_EQ(api.Request(Set, 2050U, &booklet), SdkResult::Done);
    const FullDevmode written = api.Expanded();
    EXPECT_EQ(written.job.pageLayout, PageLayout::Booklet);
    EXPECT_TRUE(written.job.printFlags.Has(PrintFlag::TwoSided));

    // With every byte at 0xAB an unwritten word reads 0xABABABAB, so the words expected to be 0
    // below prove that the request stored them.
    FmixSettingsRecord record;
    std::memset(&record, 0xAB, sizeof record);
    ASSERT_EQ(api.Request(Get, 1024U, &record), SdkResult::Done);
    EXPECT_EQ(record.words[0], kCompanionInterfaceVersion);
    EXPECT_EQ(record.words[96], 1U);  // always 1
    EXPECT_EQ(record.words[46], 0U);  // always 0
    EXPECT_EQ(record.words[48], static_cast<std::uint32_t>(written.pub.dmDuplex));
    std::uint32_t duplex = 0;
    ASSERT_EQ(api.Request(Get, 2050U, &duplex), SdkResult::Done);
    EXPECT_EQ(duplex, 2U);
    // The layout kind is fetched by its own request and compared with the record, so the two paths
    // are held to the same answer without fixing the code here.
    std::uint32_t layoutKind = 0;
    ASSERT_EQ(api.Request(Get, 23U, &layoutKind), SdkResult::Done);
    EXPECT_EQ(record.words[1], layoutKind);
    EXPECT_EQ(record.words[55], 0U);  // 1177
    EXPECT_EQ(record.words[94], written.job.graphicsMode == GraphicsMode::Raster ? 0U : 1U);
}

TEST(CompanionRequests, TheStampAndTheOwnersAnnotationReachTheComposer) {
    TestPrinter printer;
    // The third argument prepares the caller's DEVMODE before the first request. The page layout
    // is set to Normal because a poster would give no text records at all.
    DriverApi api{printer, true, [](FullDevmode& devmode) {
                      devmode.watermark.flags.Set(WatermarkFlag::On);
                      std::wcscpy(devmode.watermark.text, L"DRAFT");
                      devmode.layout.userNamePosition = Printed(TextPosition::LowerLeft);
                      devmode.job.pageLayout = PageLayout::Normal;
                  }};
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, 1071U, &size), SdkResult::Done);
    // This has to stop the test when it fails: the next request writes as many records as the size
    // announced, and the vector has room for two.
    ASSERT_EQ(size, 2 * sizeof(FmixTextRecord));
    std::vector<FmixTextRecord> records(2);
    ASSERT_EQ(api.Request(Get, 1071U, records.data()), SdkResult::Done);
    EXPECT_EQ(std::wstring_view(records[0].text), L"DRAFT");
    // The position codes in these tests fit a sum of 16 for left, 8 for right and 32 for centre
    // with 1 for upper and 2 for lower. Lower left is therefore 16 + 2 = 18.
    EXPECT_EQ(records[1].position, 18U);
    // The sample printer names the job's owner, so the placeholder is gone.
    EXPECT_NE(std::wstring_view(records[1].text), L"\\u");
    EXPECT_FALSE(std::wstring_view(records[1].text).empty());
}

// The first answer is read before the DEVMODE changes, so a connection that went on using what it
// read at the start would answer 1 again instead of 7.
TEST(CompanionRequests, AKeptConnectionFollowsTheCallersDevmode) {
    TestPrinter printer;
    DriverApi api{printer, true};
    std::uint32_t copies = 0;
    ASSERT_EQ(api.Request(Get, 2049U, &copies), SdkResult::Done);
    EXPECT_EQ(copies, 1U);
    api.Change([](FullDevmode& devmode) { devmode.pub.dmCopies = 7; });
    ASSERT_EQ(api.Request(Get, 2049U, &copies), SdkResult::Done);
    EXPECT_EQ(copies, 7U);
    copies = 3;
    ASSERT_EQ(api.Request(Set, 2049U, &copies), SdkResult::Done);
    EXPECT_EQ(api.Expanded().pub.dmCopies, 3);
    ASSERT_EQ(api.Request(Get, 2049U, &copies), SdkResult::Done);
    EXPECT_EQ(copies, 3U);
    // A set that is ruled out leaves the caller's DEVMODE, and what the next request sees, as they were.
    api.Change([](FullDevmode& devmode) { devmode.job.printFlags.Set(PrintFlag::TwoSided); });
    // The copy is taken after two-sided printing is switched on, so the comparison below covers
    // the effect of the refused set alone.
    const Bytes before = api.devmode;
    // Code 32 asks for the three by three poster, which two-sided printing rules out. The result
    // has its own code, WrittenButRuledOut, and yet nothing of the poster may reach the caller's
    // DEVMODE.
    std::uint32_t poster = 32;
    EXPECT_EQ(api.Request(Set, 2054U, &poster), SdkResult::WrittenButRuledOut);
    EXPECT_EQ(api.devmode, before);
    std::uint32_t pages = 0xFF;
    ASSERT_EQ(api.Request(Get, 2054U, &pages), SdkResult::Done);
    EXPECT_NE(pages, 32U);
}

// The composer's requests over a kept connection are answered as by calls of their own, which read the caller's
// DEVMODE and the printer's stored configuration afresh: each answer and DEVMODE is held against theirs.
TEST(CompanionRequests, AKeptConnectionAnswersAsCallsOfTheirOwnDo) {
    struct Step {
        SdkOpCode operation;
        std::uint32_t request;
        std::uint32_t value = 0;
    };
    // The steps build on each other, since both sides carry their DEVMODE from one to the next. No
    // expected result is listed: a refused set is as good as an accepted one, provided both sides
    // refuse it alike. The 1024 reads in between compare the whole settings record, so a
    // difference shows up close to the step that caused it.
    constexpr Step kSteps[] = {
        {Get, 1024},
        {Set, 2049, 3},
        {Get, 2049},
        {Set, 2050, 2},
        {Get, 1024},
        {Set, 2051, 1},
        {Get, 1024},
        {Set, 2054, 4},
        {Set, 2050, 2},
        {Get, 1024},
        {Set, 2050, 0},
        {Set, 2070, 9},
        {Get, 1024},
        {Set, 2051, 0},
        {Set, 2054, 32},
        {Get, 2054},
        {Set, 2072, 1},
        {Set, 2050, 2},
        {Set, 2053, 1},
        {Get, 1024},
        {Set, 2056, 1},
        {Set, 2060, 1},
        {Set, 2054, 1},
        {Get, 1024},
        {Set, 2071, 1},
        {Set, 2050, 1},
        {Set, 2067, 16},
        {Get, 1024},
        {Get, 1056},
        {Set, 2049, 1},
        // Public requests change the DEVMODE behind the composer's back.
        {Set, ToRaw(SdkIdOf(ItemId::Copies)), 4},
        {Get, 2049},
        {Set, ToRaw(SdkId::TonerSave), 1},
        {Get, 1024},
        {Set, ToRaw(SdkIdOf(ItemId::Orientation)), 2},
        {Set, 2055, 1},
        {Get, 1024},
        {Set, 2050, 2},
        {Set, ToRaw(SdkIdOf(ItemId::Copies)), 2},
        {Set, 2050, 1},
        {Get, 1024},
        // The requests that need the setting items, one after another on the same items.
        {Set, 2050, 2},
        {Set, 2051, 1},
        {Set, 2070, 9},
        {Set, 2050, 0},
        {Set, 2051, 1},
        {Set, 2050, 2},
        {Set, 2070, 0},
        {Set, 2051, 0},
        {Set, 2050, 1},
        {Set, 2070, 1},
        {Set, 2050, 2},
        {Set, 2070, 9},
        {Get, 2063},
    };
    // The finisher is taken out of the printer's stored configuration while the connection stays open.
    constexpr Step kAfterTheConfigurationChanges[] = {
        {Get, 2063}, {Get, 1024}, {Set, 2051, 1}, {Get, 1024}, {Set, 2050, 2}, {Get, 2063},
    };
    TestPrinter printer;
    // Both sides share one printer and thus one stored configuration, but each has its own
    // DEVMODE. The second argument decides whether the connection is kept.
    DriverApi kept{printer, true};
    DriverApi separate{printer, false};
    // Runs one step on both sides and compares the result code, the data and the DEVMODE after it.
    const auto answerAlike = [&](const Step& step) {
        const auto& [operation, request, value] = step;
        SCOPED_TRACE(testing::Message() << "request " << request << " op " << ToRaw(operation));
        // The buffer has the size of the settings record, the largest answer in the two lists. The
        // value goes into the first four bytes and 0xAB fills the rest, so comparing whole buffers
        // also catches bytes that one side writes and the other does not.
        std::vector<std::uint8_t> keptData(sizeof(FmixSettingsRecord), 0xAB);
        std::memcpy(keptData.data(), &value, sizeof value);
        std::vector<std::uint8_t> separateData = keptData;
        EXPECT_EQ(kept.Request(operation, request, keptData.data()),
                  separate.Request(operation, request, separateData.data()));
        EXPECT_EQ(keptData, separateData);
        EXPECT_EQ(kept.devmode, separate.devmode);
    };
    std::ranges::for_each(kSteps, answerAlike);

    // The record is copied by value, so emptying its finishers below has no effect on the printer
    // until WriteCoreData stores it.
    CoreDataRecord stored = *DriverContext::Create({.printer = printer.Handle()})->GetCoreData();
    std::uint32_t staples = 0;
    // Staples must be reported as 1 before the change and 0 after it. Without this proof that the
    // change matters, the comparison at the end could pass with both sides giving an answer that
    // never depended on the finisher.
    ASSERT_EQ(separate.Request(Get, 2063U, &staples), SdkResult::Done);
    ASSERT_EQ(staples, 1U);
    stored.options.finishers = {};
    ASSERT_TRUE(WriteCoreData(printer.Handle(), stored));
    ASSERT_EQ(separate.Request(Get, 2063U, &staples), SdkResult::Done);
    ASSERT_EQ(staples, 0U) << "a call of its own reads the stored configuration";
    // The kept connection has already answered 2063 and 1024 with the finisher present, so stale
    // configuration would show in the first steps of this list.
    std::ranges::for_each(kAfterTheConfigurationChanges, answerAlike);
}

// Covers an unknown operation on a known request as well as request numbers that the given
// operation does not serve. Each must answer NotSupported before it touches the caller's value,
// which is why one variable can serve all four calls.
TEST(CompanionRequests, UnknownNumbersAndOperationsChangeNothing) {
    TestPrinter printer;
    DriverApi api{printer, true};
    const Bytes before = api.devmode;
    std::uint32_t value = 0xCAFE;
    EXPECT_EQ(api.Request(SdkOpCode{5}, 2050U, &value), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Size, 3000U, &value), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Get, 1041U, &value), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Set, 1088U, &value), SdkResult::NotSupported);
    EXPECT_EQ(value, 0xCAFEU);
    EXPECT_EQ(api.devmode, before);
}

// Fixture that sends requests straight to FMIX. State lives in the context and not in the request
// object, so a test may change Settings() between two requests and expect the second to see it.
class Companion : public testing::Test {
protected:
    // A new FMIX serves each call, so nothing that an earlier request left in the object can
    // influence the next one.
    SdkResult Run(SdkOpCode operation, std::uint32_t request, void* data) {
        FMIX fmix;
        return fmix.Execute(context.Context(), operation, request, data);
    }
    // Reads a request that answers with one 32-bit value. The initial value matters for requests
    // that add to what the caller holds or leave it alone, and its default makes an unwritten
    // answer stand out. This method and Set hide the enumerators of the same names inside the
    // fixture, hence the spelled-out SdkOpCode::Get and SdkOpCode::Set.
    std::uint32_t Get(std::uint32_t request, std::uint32_t initial = 0xDDDDDDDD) {
        std::uint32_t value = initial;
        EXPECT_EQ(Run(SdkOpCode::Get, request, &value), SdkResult::Done) << request;
        return value;
    }
    // The request receives the address of the parameter, so it can read four bytes, and whatever
    // it might write there is dropped on return. Requests that take a longer list have to call Run
    // or Execute with their own buffer.
    SdkResult Set(std::uint32_t request, std::uint32_t value) { return Run(SdkOpCode::Set, request, &value); }
    // Fetches the text records as a caller would, by asking for the size and then for the data,
    // and checks that the two agree.
    std::vector<FmixTextRecord> TextRecords() {
        std::uint32_t size = 0;
        EXPECT_EQ(Run(Size, 1071, &size), SdkResult::Done);
        // One record more than announced serves as a guard. For a size of three records the vector
        // holds four; for a size of zero it holds the guard alone and the result is empty.
        std::vector<FmixTextRecord> records(size / sizeof(FmixTextRecord) + 1);
        std::memset(records.data(), 0xEE, records.size() * sizeof(FmixTextRecord));
        EXPECT_EQ(Run(SdkOpCode::Get, 1071, records.data()), SdkResult::Done);
        // The guard behind the records the size allowed stays untouched.
        EXPECT_EQ(records.back().kind, 0xEEEEEEEEU);
        records.pop_back();
        return records;
    }
    // Returns a reference to the context's own settings, so an assignment through it takes effect
    // without a Set request.
    FullDevmode& Settings() { return context.Settings(); }
    void NameUsers(bool on) { context.Context().GetDeviceOptionWords()->options.Set(DeviceOption::SetUserName, on); }

    // The printer is declared before the context because the context is built from it, and members
    // are destroyed in reverse order.
    TestPrinter printer;
    TestContext context{printer};
};

// Four texts make three records: the stamp comes first, the date and the user name share the upper
// left corner, and the page number has the lower right to itself.
TEST_F(Companion, TextRecordsCountTheStampAndEachPlaceOfAnnotations) {
    NameUsers(false);
    Settings().watermark.flags.Set(WatermarkFlag::On);
    Settings().layout.datePosition = Printed(TextPosition::UpperLeft);
    Settings().layout.userNamePosition = Printed(TextPosition::UpperLeft);
    Settings().layout.pageNumberPosition = Printed(TextPosition::LowerRight);
    std::uint32_t size = 0;
    ASSERT_EQ(Run(Size, 1071, &size), SdkResult::Done);
    EXPECT_EQ(size, 3 * sizeof(FmixTextRecord));
    // Request 1056 gives the number of records, so it has to match the size from 1071 divided by
    // the size of one record.
    EXPECT_EQ(Get(1056), 3U);

    const auto records = TextRecords();
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].position, 36U);
    // Annotations in the same place are joined by a blank, with the date before the user name.
    EXPECT_EQ(std::wstring_view(records[1].text), L"\\D \\u");
    EXPECT_EQ(records[1].position, 17U);
    EXPECT_EQ(std::wstring_view(records[2].text), L"\\n");
    EXPECT_EQ(records[2].position, 10U);
    EXPECT_EQ(records[2].layer, 5U);

    // A poster has none, and its stamp is not written either.
    Settings().job.pageLayout = PageLayout::Poster;
    EXPECT_EQ(Get(1056), 0U);
    EXPECT_TRUE(TextRecords().empty());

    // Annotations that are printed without a place share one line, as many as are counted.
    Settings().job.pageLayout = PageLayout::Normal;
    // With the stamp off and the page number cleared, two annotations remain that have the Printed
    // flag but no place. They count as one record, which is reported at 17, the same code as upper
    // left.
    Settings().watermark.flags.Clear(WatermarkFlag::On);
    Settings().layout.datePosition = TextPosition::Printed;
    Settings().layout.userNamePosition = TextPosition::Printed;
    Settings().layout.pageNumberPosition = {};
    EXPECT_EQ(Get(1056), 1U);
    const auto unplaced = TextRecords();
    ASSERT_EQ(unplaced.size(), 1U);
    EXPECT_EQ(std::wstring_view(unplaced[0].text), L"\\D \\u");
    EXPECT_EQ(unplaced[0].position, 17U);
}

// A backslash starts a placeholder such as \D in a record's text, so one that belongs to the
// stamp's own text is doubled to be printed as it is.
TEST_F(Companion, TheStampRecordDoublesBackslashesAndTakesItsFont) {
    WatermarkBlock& stamp = Settings().watermark;
    stamp.flags = {WatermarkFlag::On, WatermarkFlag::Overprint, WatermarkFlag::Framed, WatermarkFlag::CircularFrame};
    std::wcscpy(stamp.text, L"A\\B");
    std::wcscpy(stamp.font.face, L"Arial");
    stamp.font.size = 36;
    stamp.font.italic = 1;
    stamp.angle = 4500;
    stamp.offset = {12, -7};
    Settings().job.resolutionX = 600;

    const auto records = TextRecords();
    ASSERT_EQ(records.size(), 1U);
    const FmixTextRecord& record = records[0];
    EXPECT_EQ(std::wstring_view(record.text), L"A\\\\B");
    // The same value, 5, that annotations carry. An overprinted stamp gets no code of its own, in
    // contrast to the next test.
    EXPECT_EQ(record.layer, 1U + 4U);
    EXPECT_EQ(record.frame, 1U);
    EXPECT_EQ(record.angle, 900);
    // A negative lfHeight asks GDI for the character height instead of the cell height. The size
    // of 36 becomes 360 at a resolution of 600.
    EXPECT_EQ(record.font.lfHeight, -360);
    EXPECT_EQ(std::wstring_view(record.font.lfFaceName), L"Arial");
    EXPECT_EQ(record.slant, -10);
    // The width follows resolution and font size: 600 * 36 / 1080 = 20.
    EXPECT_EQ(record.frameWidth, 600 * 36 / 1080);
    EXPECT_EQ(record.marginX, 10U);
    // The offsets are scaled tenfold here and the vertical one changes its sign: 12 becomes 120
    // and -7 becomes 70.
    EXPECT_EQ(record.offsetX, 120);
    EXPECT_EQ(record.offsetY, 70);
    EXPECT_EQ(record.fixed1216[3], 100U);
}

// The composer reads the first record's layer with its own code for a stamp that is not overprinted.
TEST_F(Companion, TheFirstRecordMarksAStampThatIsNotOverprinted) {
    NameUsers(false);
    Settings().layout.datePosition = Printed(TextPosition::LowerLeft);
    Settings().watermark.flags = {WatermarkFlag::On, WatermarkFlag::Transparent};
    auto records = TextRecords();
    ASSERT_EQ(records.size(), 2U);
    // 0x80 takes the place of the 4 in an overprinted stamp's layer, so 1 + 4 turns into 0x80 + 1.
    // Alternate then changes the low part from 1 to 2, giving 0x82.
    EXPECT_EQ(records[0].layer, 0x81U);
    EXPECT_EQ(records[1].layer, 5U);

    Settings().watermark.flags.Set(WatermarkFlag::Alternate);
    EXPECT_EQ(TextRecords()[0].layer, 0x82U);
    // Without the stamp the annotation moves up to be the first record and must still have layer
    // 5. The mark belongs to the stamp, not to whichever record happens to be first.
    Settings().watermark.flags.Clear(WatermarkFlag::On);
    records = TextRecords();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].layer, 5U);
}

// Where the job asks for it, the line that begins with the date begins with the driver's own text for it instead.
TEST_F(Companion, TheDateLineTakesTheDriversDateText) {
    NameUsers(false);
    const std::wstring dateText = context.Context().LoadResourceString(IDS_COMPANION_DATE_TEXT);
    // The driver's text must itself contain \D, because it stands in for the placeholder as a
    // whole. Otherwise the line would lose the date.
    ASSERT_NE(dateText.find(L"\\D"), std::wstring::npos) << "the text still prints the date";
    const struct {
        bool prefixed;
        bool stamp;
        TextPosition date, user;
        std::wstring expected;
    } cases[] = {
        {false, false, TextPosition::LowerLeft, TextPosition::UpperLeft, L"\\D"},
        {true, false, TextPosition::LowerLeft, TextPosition::UpperLeft, dateText},
        {true, true, TextPosition::LowerLeft, TextPosition::UpperLeft, dateText},
        {true, false, TextPosition::LowerLeft, TextPosition::LowerLeft, dateText + L" \\u"},
        {true, true, TextPosition::LowerLeft, TextPosition::LowerLeft, dateText + L" \\u"},
        // A first line without the date keeps its text.
        {true, false, TextPosition{}, TextPosition::UpperLeft, L"\\u"},
    };
    for (const auto& [prefixed, stamp, date, user, expected] : cases) {
        SCOPED_TRACE(expected);
        Settings().model.paper.flags.Set(PaperFlag::PrefixDateText, prefixed);
        Settings().watermark.flags.Set(WatermarkFlag::On, stamp);
        // An absent date needs an empty set of flags. Printed(TextPosition{}) would still contain
        // the Printed flag and so print a date without a place.
        Settings().layout.datePosition = date == TextPosition{} ? Flags<TextPosition>{} : Printed(date);
        Settings().layout.userNamePosition = Printed(user);
        const auto records = TextRecords();
        // Checked before indexing: with a stamp the annotation line is record 1, so at least two
        // records are needed, and without one it is record 0.
        ASSERT_GT(records.size(), stamp ? 1U : 0U);
        EXPECT_EQ(std::wstring_view(records[stamp ? 1 : 0].text), expected);
        // The stamp occupies the first record and must not receive the date text, even though the
        // annotation line behind it does.
        if (stamp) EXPECT_NE(std::wstring_view(records[0].text), expected);
    }
}

// The job's switch to join documents in a binder has no say over the banner sheet.
TEST_F(Companion, TheBannerSheetStaysWithDocumentsJoinedInABinder) {
    ASSERT_EQ(context.Context().GetModelNumber(), 1017U);
    constexpr std::size_t kBannerField = 79;  // request 1159
    context.Context().GetDeviceOptionWords()->options.Set(DeviceOption::HardDisk);
    Settings().model.output.bannerFlags.Set(BannerFlag::On);
    // Both values of the switch are tried with the rest of the settings unchanged, and the single
    // request and the settings record must both report the banner each time.
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined);
        Settings().job.generalFlags.Set(GeneralFlag::MultiBinder, joined);
        EXPECT_EQ(Get(1159), 1U);
        FmixSettingsRecord record{};
        ASSERT_EQ(Run(SdkOpCode::Get, ToRaw(FmixRequest::SettingsRecord), &record), SdkResult::Done);
        EXPECT_EQ(record.words[kBannerField], 1U);
    }
}

TEST_F(Companion, TheOwnerTakesThePlaceOfItsPlaceholderWhereThePrinterNamesUsers) {
    Settings().watermark.flags.Set(WatermarkFlag::On);
    std::wcscpy(Settings().watermark.text, L"\\u");
    Settings().layout.userNamePosition = Printed(TextPosition::LowerCentre);
    NameUsers(false);
    EXPECT_EQ(std::wstring_view(TextRecords()[1].text), L"\\u");

    NameUsers(true);
    const auto owner = GetJobOwnerName(context.Context(), 64);
    ASSERT_TRUE(owner);
    std::wstring expected;
    for (const wchar_t character : *owner)
        expected += character == L'\\' ? std::wstring(L"\\\\") : std::wstring(1, character);
    const auto records = TextRecords();
    EXPECT_EQ(std::wstring_view(records[0].text), L"\\\\u");  // the stamp keeps its text
    EXPECT_EQ(std::wstring_view(records[1].text), expected);
    EXPECT_EQ(records[1].position, 34U);
}

TEST_F(Companion, AnswersFollowTheComposersCodes) {
    FullDevmode& s = Settings();
    EXPECT_EQ(Get(1035), 1U);
    EXPECT_EQ(Get(2081), 1U);

    // This request answers with four 16-bit numbers. The second is the output paper's id, narrowed
    // to a signed value here for the comparison.
    std::int16_t paper[4] = {};
    ASSERT_EQ(Run(SdkOpCode::Get, 1030, paper), SdkResult::Done);
    EXPECT_EQ(paper[0], 0);
    EXPECT_EQ(paper[1], static_cast<std::int16_t>(ToRaw(s.job.outputSize.id)));
    EXPECT_EQ(paper[2], 100);
    EXPECT_EQ(paper[3], 100);

    s.job.printFlags = PrintFlag::PcBind;
    s.model.output.mixedPaper = {};
    s.job.resolutionX = 600;
    s.layout.bindingMarginMm = 10;
    s.layout.bindingLocation = BindingLocation::LongLeftTop;
    s.job.pageLayout = PageLayout::Normal;
    s.pub.dmOrientation = DMORIENT_PORTRAIT;
    // Starting from -1 shows that the second number is really written as 0. The first is the
    // binding margin in dots: 10 mm at 600 dots per inch is 10 * 600 / 25.4 = 236.2, cut to 236.
    std::int32_t shift[2] = {-1, -1};
    ASSERT_EQ(Run(SdkOpCode::Get, 1031, shift), SdkResult::Done);
    EXPECT_EQ(shift[0], 236);
    EXPECT_EQ(shift[1], 0);

    s.layout.bookletFlags = BookletFlag::UseMargin;
    // The margin counts in tenths of a millimetre, so 254 is one inch and gives 600 at this
    // resolution.
    s.layout.bookletMargin = 254;
    EXPECT_EQ(Get(1034), 600U);

    // Location 13 has no code for the composer, so the caller's byte keeps its 7 although the
    // request reports Done. Location 14 has one and is answered as the pair 4 and 2.
    s.finisher.staplePosition = StapleLocation{13};
    std::uint8_t staple[4] = {7, 7, 7, 7};
    ASSERT_EQ(Run(SdkOpCode::Get, 2052, staple), SdkResult::Done);
    EXPECT_EQ(staple[0], 7);
    s.finisher.staplePosition = StapleLocation{14};
    ASSERT_EQ(Run(SdkOpCode::Get, 2052, staple), SdkResult::Done);
    EXPECT_EQ(staple[0], 4);
    EXPECT_EQ(staple[1], 2);

    // The automatic colour mode is not enough for an answer of 1. The mode stays the same for both
    // reads and the PcAutoColour flag alone makes the difference.
    s.job.colourMode = ColourMode::Auto;
    s.job.printFlags = {};
    EXPECT_EQ(Get(27), 0U);
    s.job.printFlags = PrintFlag::PcAutoColour;
    EXPECT_EQ(Get(27), 1U);

    // Where paper is chosen by source and the model has no paper types of its own, the first page's type is plain.
    const ModelNumber model = context.Context().GetModelNumber();
    s.model.source.flags = {};
    if (!TestModelFeature(model, Feature::SelectByPaperType) && !TestModelFeature(model, Feature::PaperTypePerPage)) {
        EXPECT_EQ(Get(1135), 2U);
    }

    // The collation mark is added to what the caller holds.
    s.model.output.flags = {};
    // The expected value depends on the sample printer's description. With automatic collation the
    // caller's 0x10 gains a 1 and becomes 0x11; otherwise the answer is 0 and the caller's bits
    // are lost. Perfect binding gives 0 in both cases.
    const bool marks =
        context.Context().GetDeviceDescription()->features.finishing.collateMethod == CollateMethod::Auto;
    EXPECT_EQ(Get(1141, 0x10), marks ? 0x11U : 0U);
    s.model.output.flags = OutputFlag::PerfectBinding;
    EXPECT_EQ(Get(1141, 0x10), 0U);
}

// The record widens each setting byte of a slot as a signed one, so a byte past 127 arrives negative.
TEST_F(Companion, TheColourRecordWidensTheSlotsBytesAsSignedOnes) {
    IccRecord& images = Settings().colour.slots[kImageSlot].icc;
    images.mode = MatchingMode::Profile;
    images.intent = MatchingIntent::Vivid;
    // 0xFE is 254 unsigned, but as a signed byte it is -2, which is the value expected in the
    // record.
    images.gamma = 0xFE;
    std::strcpy(images.profileFile, "\\A.ICC");

    FmixColourRecord record{};
    ASSERT_EQ(Run(SdkOpCode::Get, 1148, &record), SdkResult::Done);
    // A reference into the record, so it also shows what the second request writes further down.
    const FmixColourEntry& entry = record.entries[kImageSlot];
    EXPECT_EQ(entry.values[0], 2);
    EXPECT_EQ(entry.values[1], 5);
    EXPECT_EQ(entry.values[2], -2);
    EXPECT_STREQ(entry.profileFile, "\\A.ICC");

    // A name that fills its field has no terminator to copy: the record keeps what fits and says so.
    std::memset(images.profileFile, 'B', sizeof images.profileFile);
    // The request reports Failed but still fills the record. The name is cut to one character less
    // than its field, which leaves room for the terminator that the source lacks.
    EXPECT_EQ(Run(SdkOpCode::Get, 1148, &record), SdkResult::Failed);
    EXPECT_EQ(std::string_view(entry.profileFile), std::string(sizeof entry.profileFile - 1, 'B'));
}

TEST_F(Companion, AnnotationDefaultsScaleWithTheResolution) {
    // The positions and font heights below are in dots, so they hold for this resolution alone. At
    // 600 the height is 300.
    Settings().job.resolutionX = 600;
    FmixAnnotationDefaults defaults;
    std::memset(&defaults, 0x5A, sizeof defaults);
    ASSERT_EQ(Run(SdkOpCode::Get, 1160, &defaults), SdkResult::Done);
    EXPECT_EQ(defaults.version, 256);
    EXPECT_EQ(defaults.entryCount, 3);
    // The filler from the memset must survive here: the request leaves this field to the caller
    // instead of clearing it.
    EXPECT_EQ(defaults.unused10[0], 0x5A);  // left as given
    const FmixFontEntry& owner = defaults.entries[0];
    EXPECT_EQ(owner.font.lfHeight, -300);
    EXPECT_EQ(owner.font.lfPitchAndFamily, 17);
    EXPECT_EQ(owner.offsets[0], 944);
    EXPECT_EQ(owner.offsets[1], 1228);
    EXPECT_EQ(owner.offsets[2], 4800);  // not a Japanese system
    EXPECT_EQ(owner.offsets[3], 1700);
    EXPECT_EQ(std::wstring_view(owner.format), L"\\u");
    EXPECT_EQ(std::wstring_view(defaults.entries[1].format), L"\\h:\\m:\\s");
    // Length in tenths of a millimetre turned into dots, with the division last: 600 * 865 / 254 =
    // 2043, the fraction being dropped.
    EXPECT_EQ(defaults.entries[2].offsets[3], 600 * 865 / 254);
}

// A set translates listed codes and reports Done for others without changing anything. Done is
// thus no proof of a change, which is why the tests read the setting back.
TEST_F(Companion, SetsChangeOnlyTheValuesTheyList) {
    FullDevmode& s = Settings();
    s.finisher.staplePosition = StapleLocation{9};
    // 0x202 holds the byte pair 2 and 2, which is not a listed staple position, so location 9
    // stays. The pair 4 and 4 in 0x404 is listed and selects location 17.
    EXPECT_EQ(Set(2052, 0x202), SdkResult::Done);
    EXPECT_EQ(static_cast<StapleLocation>(s.finisher.staplePosition), StapleLocation{9});
    EXPECT_EQ(Set(2052, 0x404), SdkResult::Done);
    EXPECT_EQ(static_cast<StapleLocation>(s.finisher.staplePosition), StapleLocation{17});

    s.watermark.flags.Set(WatermarkFlag::On);
    s.layout.datePosition = Printed(TextPosition::UpperLeft);
    // Request 1056 reads as a count but is not set as one. Writing 1 leaves the stamp and the date
    // as they are, so the count is still 2, while writing 0 switches both off.
    EXPECT_EQ(Set(1056, 1), SdkResult::Done);
    EXPECT_EQ(Get(1056), 2U);
    EXPECT_EQ(Set(1056, 0), SdkResult::Done);
    EXPECT_EQ(Get(1056), 0U);

    EXPECT_EQ(Set(2079, 0), SdkResult::Done);
    EXPECT_EQ(static_cast<GrayCompensation>(s.quality.greyCompensation), GrayCompensation::Off);
    EXPECT_EQ(Get(2079), 0U);
    EXPECT_EQ(Set(2079, 0x7), SdkResult::Done);
    EXPECT_EQ(Get(2079), 7U);

    s.job.pageLayout = PageLayout::Normal;
    // The output paper is made to differ from the page first, so that the set to 0 has something
    // to undo: afterwards the output paper has the page's id again.
    s.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    s.job.outputSize.id = PaperId{9};
    EXPECT_EQ(Set(1030, 0), SdkResult::Done);
    EXPECT_EQ(s.job.outputSize.id, s.job.pageSize.id);
    std::int16_t paper[4] = {};
    ASSERT_EQ(Run(SdkOpCode::Get, 1030, paper), SdkResult::Done);
    EXPECT_EQ(paper[0], 0);
    // A paper that the printer lacks leaves the output paper following the document's.
    EXPECT_EQ(Set(2070, 0x7FFF), SdkResult::NotSupported);
    EXPECT_FALSE(s.job.printFlags.Has(PrintFlag::OutputSizeDiffers));

    // The mirror and negative switches are written, and answered as by a layer that knows nothing of them: the
    // composer expects that.
    EXPECT_EQ(Set(2072, 1), SdkResult::NotSupported);
    // The value has to be read back, since the result code says NotSupported although the switch
    // was changed.
    EXPECT_EQ(Get(2072), 1U);
    EXPECT_EQ(Set(2073, 1), SdkResult::NotSupported);
    EXPECT_EQ(Set(2072, 0), SdkResult::NotSupported);
    // Clearing the mirror switch must leave the negative one alone, as both are bits in the same
    // set of flags.
    EXPECT_TRUE(s.model.ps.flags.Has(PsFlag::Negative));
    EXPECT_FALSE(s.model.ps.flags.Has(PsFlag::Mirror));

    // A set without data is refused with Failed and not read through the null pointer.
    EXPECT_EQ(Run(SdkOpCode::Set, 2049, nullptr), SdkResult::Failed);
}

TEST_F(Companion, PagesPerSheetWriteFirstAndThenSayWhatTheRulesExclude) {
    FullDevmode& s = Settings();
    s.job.pageLayout = PageLayout::Normal;
    s.job.printFlags.Set(PrintFlag::TwoSided);
    // The rules are judged on the new layout, and once they exclude it the former one is back in
    // place. The layout therefore still reads Normal after this result.
    EXPECT_EQ(Set(2054, 32), SdkResult::WrittenButRuledOut);
    EXPECT_EQ(s.job.pageLayout, PageLayout::Normal);

    // With two-sided printing off and the paper settings reset, the same code 32 is accepted and
    // gives a three by three poster.
    s.job.printFlags = {};
    s.paperSource.selection = PaperSelection::AllPages;
    s.model.source.sheets = {};
    s.model.output.mixedPaper = {};
    EXPECT_EQ(Set(2054, 32), SdkResult::Done);
    EXPECT_EQ(s.job.pageLayout, PageLayout::Poster);
    EXPECT_EQ(s.layout.posterSize, PosterSize::ThreeByThree);
    EXPECT_EQ(Get(2054), 32U);

    // Left to right is replaced when two pages go on a landscape sheet: the set has to choose top
    // to bottom along with the page count.
    s.pub.dmOrientation = DMORIENT_LANDSCAPE;
    s.layout.pageOrder = PageOrder::LeftToRight;
    EXPECT_EQ(Set(2054, 1), SdkResult::Done);
    EXPECT_EQ(s.layout.nupPages, NupPages::Two);
    EXPECT_EQ(s.layout.pageOrder, PageOrder::TopToBottom);
    EXPECT_EQ(Get(2054), 1U);
}

// Spooling and page count decide who places several pages on a sheet. With host spooling the
// driver does it. With spooling disabled the device takes two or four pages, but six still fall to
// the driver.
TEST_F(Companion, EverySetBringsTheDriversOwnWorkBackInLineWithTheLayout) {
    const struct {
        SpoolMode spool;
        PageLayout layout;
        NupPages pages;
        bool nupByDriver;
        DeviceLayout deviceLayout;
    } cases[] = {
        {SpoolMode::Host, PageLayout::Nup, NupPages::Two, true, DeviceLayout::None},
        {SpoolMode::Disabled, PageLayout::Nup, NupPages::Two, false, DeviceLayout::TwoUp},
        {SpoolMode::Disabled, PageLayout::Nup, NupPages::Four, false, DeviceLayout::FourUp},
        {SpoolMode::Disabled, PageLayout::Nup, NupPages::Six, true, DeviceLayout::None},
    };
    for (const auto& [spool, layout, pages, nupByDriver, deviceLayout] : cases) {
        SCOPED_TRACE(static_cast<int>(pages));
        FullDevmode& s = Settings();
        // The spool mode belongs to the printer's core data and not to the DEVMODE, so it is
        // changed through the context.
        context.Context().GetCoreData()->header.spoolMode = spool;
        // Each round sets these fields again because the fixture's settings live on through the
        // loop, and the passes of the previous round have altered the flags.
        s.job.operation = JobOperation::Print;
        s.job.generalFlags = {};
        s.job.graphicsMode = GraphicsMode::Vector;
        s.job.pageLayout = layout;
        s.job.outputSize = s.job.pageSize;
        // PcCatalog is planted as a leftover that does not fit the layout. The passes must remove
        // it and add PcStamp for the stamp that is switched on.
        s.job.printFlags = PrintFlag::PcCatalog;
        s.layout.nupPages = pages;
        s.layout.bindingMarginMm = 0;
        s.overlay.mode = OverlayMode::Off;
        s.watermark.flags = WatermarkFlag::On;
        s.paperSource.selection = PaperSelection::AllPages;
        s.model.source.sheets = {};
        // A value that changes nothing still starts both passes.
        ASSERT_EQ(Set(1056, 1), SdkResult::Done);
        // Exactly one side may place the pages: whenever the driver's flag is set the device
        // layout is None, and the other way round.
        EXPECT_EQ(s.job.printFlags.Has(PrintFlag::PcNup), nupByDriver);
        EXPECT_EQ(static_cast<DeviceLayout>(s.job.deviceLayout), deviceLayout);
        EXPECT_TRUE(s.job.printFlags.Has(PrintFlag::PcStamp));
        EXPECT_FALSE(s.job.printFlags.Has(PrintFlag::PcCatalog));
    }
}

// The third row keeps two pages and the PcNup flag under a Normal layout. Kind, order and pages
// per sheet must then be 0, so they follow the layout and not the leftovers, while request 2055
// still reports the stored page order.
TEST_F(Companion, LayoutAnswersMapToTheComposersCodes) {
    FullDevmode& s = Settings();
    const struct {
        PageLayout layout;
        NupPages pages;
        PageOrder order;
        std::uint32_t kind, nupOrder, pagesPerSheet, pageOrder;
    } cases[] = {
        {PageLayout::Nup, NupPages::Six, PageOrder::TopToBottom, 10, 2, 3, 0},
        {PageLayout::Nup, NupPages::Sixteen, PageOrder::DownFromLeft, 5, 2, 6, 3},
        {PageLayout::Normal, NupPages::Two, PageOrder::RightToLeft, 0, 0, 0, 1},
    };
    for (const auto& [layout, pages, order, kind, nupOrder, pagesPerSheet, pageOrder] : cases) {
        SCOPED_TRACE(static_cast<int>(pages));
        s.job.pageLayout = layout;
        s.job.printFlags = PrintFlag::PcNup;
        s.layout.nupPages = pages;
        s.layout.pageOrder = order;
        EXPECT_EQ(Get(23), kind);
        EXPECT_EQ(Get(24), nupOrder);
        EXPECT_EQ(Get(2054), pagesPerSheet);
        EXPECT_EQ(Get(2055), pageOrder);
    }
    // A poster size that the composer has no code for leaves its value as it was.
    s.job.pageLayout = PageLayout::Poster;
    s.layout.posterSize = static_cast<PosterSize>(9);
    // The caller's 77 comes back, which shows that the request reported Done without writing.
    EXPECT_EQ(Get(2054, 77), 77U);
}

TEST_F(Companion, CoversAndInsertedSheetsRoundTrip) {
    FullDevmode& s = Settings();
    s.model.output.flags = {};
    s.job.pageLayout = PageLayout::Normal;
    EXPECT_EQ(Set(1166, 0x200), SdkResult::Done);
    EXPECT_EQ(Get(1166), 0x200U);
    EXPECT_EQ(Set(1167, 0x1300), SdkResult::Done);
    EXPECT_EQ(Get(1167), 0x1300U);
    EXPECT_EQ(Set(1167, 0x1234), SdkResult::Done);  // not a code: nothing changes
    EXPECT_EQ(Get(1167), 0x1300U);
    // The inserted sheets are tested with the paper selection set to InsertSheet. Their code is
    // returned as it was set: 0x21 is the 33 expected below.
    s.paperSource.selection = PaperSelection::InsertSheet;
    EXPECT_EQ(Set(1168, 0x21), SdkResult::Done);
    EXPECT_EQ(Get(1168), 33U);
    EXPECT_EQ(Set(1168, 3), SdkResult::Done);
    EXPECT_EQ(Get(1168), 3U);
    // A perfect binding has none of them.
    s.model.output.flags = OutputFlag::PerfectBinding;
    // A cover was set above, yet the answer is 0 under perfect binding. The set that follows
    // likewise reports Done but leaves the insertion flag in place.
    EXPECT_EQ(Get(1166), 0U);
    EXPECT_EQ(Set(1168, 0), SdkResult::Done);
    EXPECT_TRUE(s.model.source.sheets.Has(SheetFlag::InsertionPaper));
}

// The models that choose a source for each inserted page keep their pages to themselves.
TEST(CompanionRequests, InsertedPagesAreReadFromAnEvenAddressUpToTheirEnd) {
    TestPrinter printer{SamplePrinter::Mono};
    TestContext context{printer};
    FullDevmode& s = context.Settings();
    // Precondition for this test: a model with a source per inserted page would not take its pages
    // from this list.
    ASSERT_FALSE(TestModelFeature(s.header.modelNumber, Feature::InsertSourcePerPage));
    s.model.source.sheets = SheetFlag::InsertionPaper;
    const auto set = [&](void* data) { return FMIX().Execute(context.Context(), SdkOpCode::Set, 1169, data); };
    // A caller's list may end right after its last number.
    const std::int16_t pages[] = {3, -7, 12, 0};
    // The buffer is exactly as long as the list, so reading on after the closing zero would leave
    // it.
    const GuardedBuffer guarded(sizeof pages);
    ASSERT_EQ(set(guarded.Place(BytesOf(pages)).data()), SdkResult::Done);
    EXPECT_EQ(s.model.source.insertionCount, 3);
    EXPECT_EQ(s.model.source.insertions[1].page, 7);
    EXPECT_EQ(s.model.source.insertions[3].page, 0);

    // An odd address gives way to the even one after it.
    alignas(4) std::uint8_t odd[1 + sizeof pages] = {0xCC, 0x01};
    const std::int16_t one[] = {5, 0};
    // The list starts at offset 2 while the request is given offset 1. Read from the odd address
    // itself, the bytes 01 05 would make the first page 0x0501, or 1281, instead of 5.
    std::memcpy(odd + 2, one, sizeof one);
    ASSERT_EQ(set(odd + 1), SdkResult::Done);
    EXPECT_EQ(s.model.source.insertionCount, 1);
    EXPECT_EQ(s.model.source.insertions[0].page, 5);
    // The former list had page 7 in this entry, so the zero shows that a shorter list also clears
    // what stood behind its end.
    EXPECT_EQ(s.model.source.insertions[1].page, 0);
}

// A list that the composer reads and hands back at the same address keeps its pages, also at an odd address, where it
// starts one byte on and one entry fewer fits in the size that the size query gave.
TEST(CompanionRequests, InsertedPagesGoBackThroughAnyAddressWithinTheirSize) {
    TestPrinter printer{SamplePrinter::Mono};
    TestContext context{printer};
    SourcePart& source = context.Settings().model.source;
    const auto run = [&](SdkOpCode operation, void* data) {
        return FMIX().Execute(context.Context(), operation, 1169, data);
    };
    // The size is queried once, before any pages are set, and is used for all cases as the limit
    // that Get must respect.
    std::uint32_t size = 0;
    ASSERT_EQ(run(Size, &size), SdkResult::Done);
    struct Case {
        std::size_t offset;
        std::vector<std::uint16_t> pages, kept;
    };
    // The pages 1, 2, 3 and so on fill the list completely. There is then no room for a closing
    // zero, and the set has to stop at the end of the buffer's size.
    std::vector<std::uint16_t> all(kMaxInsertions);
    std::iota(all.begin(), all.end(), 1);
    // In the last case the odd address costs one byte of the size. Entries take two bytes, so a
    // whole entry no longer fits and the last page is dropped.
    const Case cases[] = {
        {0, {3, 7, 12}, {3, 7, 12}},
        {1, {3, 7, 12}, {3, 7, 12}},
        {0, all, all},
        {1, all, {all.begin(), all.end() - 1}},
    };
    for (const auto& [offset, pages, kept] : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << offset << ", " << pages.size() << " pages");
        source.sheets = SheetFlag::InsertionPaper;
        source.insertionCount = static_cast<std::int16_t>(pages.size());
        // The stored list is written directly, with zeros behind the pages, so a case does not
        // inherit entries from the one before.
        for (int index = 0; index < kMaxInsertions; ++index) {
            source.insertions[index].page = index < std::ssize(pages) ? pages[index] : 0;
        }
        // Room for one byte of offset, 200 bytes of list and one guard byte. The alignment makes
        // offset 1 a truly odd address.
        alignas(4) std::uint8_t buffer[1 + 200 + 1];
        std::memset(buffer, 0xCC, sizeof buffer);
        std::uint8_t* const data = buffer + offset;
        ASSERT_EQ(run(Get, data), SdkResult::Done);
        // The first byte past the announced size must be untouched. At offset 1 the skipped byte
        // before the list must be too, as the line below checks.
        EXPECT_EQ(data[size], 0xCC);
        if (offset == 1) EXPECT_EQ(data[0], 0xCC);
        // The data goes back at the same address, so Get and Set must move an odd address in the
        // same way. If just one of them did, the pages would be read one byte off.
        ASSERT_EQ(run(Set, data), SdkResult::Done);
        EXPECT_EQ(source.insertionCount, std::ssize(kept));
        std::vector<std::uint16_t> now;
        // All entries are compared, not just the counted ones, so a page left over behind the end
        // of the list would be found.
        for (const Insertion& insertion : source.insertions) now.push_back(insertion.page);
        std::vector<std::uint16_t> expected = kept;
        expected.resize(kMaxInsertions);
        EXPECT_EQ(now, expected);
    }
}

TEST_F(Companion, ScalingFitsThePageOnTheOutputPaper) {
    FMIX fmix;
    // The scaling is asked from the object itself and not through a request, so it has to be
    // attached to the context first. The changes to the job below are seen without attaching
    // again.
    fmix.Attach(context.Context());
    JobBlock& job = Settings().job;
    job.pageLayout = PageLayout::Normal;
    job.outputSize.id = PaperId{9};
    job.pageSize.id = PaperId{8};
    job.outputSize.area = {0, 0, 2000, 3000};
    job.pageSize.area = {0, 0, 1000, 1000};
    // The width would allow 2000 / 1000 = 200 percent and the height 3000 / 1000 = 300. The
    // smaller one is taken, since the page would otherwise be wider than the paper.
    EXPECT_EQ(fmix.GetScaling(), 200U);
    job.pageSize.area = {0, 0, 0, 1000};
    // A page without width cannot be divided by, so the scaling falls back to 100 percent.
    EXPECT_EQ(fmix.GetScaling(), 100U);
    job.pageSize.id = job.outputSize.id;
    EXPECT_EQ(fmix.GetScaling(), 100U);
}

// A new request has to be entered in ascending order and the count below raised with it. In the
// query table a number may occur once only: after sorting, equal numbers would be neighbours, so
// looking at adjacent rows is enough to find them.
TEST(CompanionTables, RowsAreSortedAndCountAsTheComposerExpects) {
    const auto queries = CompanionQueryRows();
    const auto writes = CompanionWriteRows();
    EXPECT_TRUE(std::ranges::is_sorted(queries, {}, &CompanionQueryRow::request));
    EXPECT_TRUE(std::ranges::adjacent_find(queries, {}, &CompanionQueryRow::request) == queries.end());
    EXPECT_TRUE(std::ranges::is_sorted(writes, {}, &CompanionWriteRow::request));
    // With the text records of 1071, which have a path of their own.
    EXPECT_EQ(queries.size() + 1, 134U);
    EXPECT_EQ(writes.size(), 38U);
}

}  // namespace
}  // namespace vms::test
