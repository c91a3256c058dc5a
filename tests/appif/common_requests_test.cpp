/*
 * Drives the requests that read, set, reset, size and list driver settings by id, and checks the
 * answers and the settings left behind. Most tests send a request through DriverApi, then compare
 * the caller's buffer with the expanded devmode. Others run a single command on a TestContext,
 * which lets them choose the context's mode, or call an answer function directly on an SDK object
 * attached to a context. The result codes are part of what is checked: Refused, NotSupported and
 * Failed are different answers. Output variables often start with a value that cannot be the
 * answer, so an untouched buffer shows up.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "appif/commands.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "base/path.h"
#include "core/description/device_description.h"
#include "platform/handles.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/config_image.h"
#include "support/core/sample_printers.h"
#include "support/guarded_buffer.h"
#include "support/sandbox.h"
#include "tools/install/printer_installer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms::test {
namespace {

using enum SdkOpCode;

// Gives a record that is accepted as it stands, so a test can spoil one field and know which one
// was refused. The angle is in whole degrees. The braces zero the record first, so the strings end
// and fields not named here are zero.
SdkWatermarkRecord Watermark(std::int32_t angle) {
    SdkWatermarkRecord record{};
    std::wcscpy(record.name, L"Draft");
    std::wcscpy(record.text, L"DRAFT");
    std::wcscpy(record.face, L"Arial");
    record.size = 72;
    record.angle = angle;
    record.offsetX = 10;
    record.offsetY = -70;  // kept to -50
    record.style = 3;
    record.colour = 4;
    record.print = 1;
    record.frame = 1;
    return record;
}

// Turns the stamp on before each test, because setting or resetting the watermark record is
// refused while it is off. A failed ASSERT here keeps the test body from running.
class CommonRequests : public testing::Test {
protected:
    void SetUp() override {
        // The watermark can be chosen once it is on.
        std::uint32_t on = 1;
        ASSERT_EQ(api.Request(Set, SdkId::Stamp, &on), SdkResult::Done);
    }

    // Has to stay above the api, which is constructed from it and is destroyed first.
    TestPrinter printer;
    DriverApi api{printer, true};
};

TEST_F(CommonRequests, AWatermarkRecordKeepsItsAngleAndStyle) {
    // The escapement is the angle in tenths of a degree with the sign turned: 90 gives -900. A
    // custom angle is stored as that escapement less 3600, so 90 becomes -900 - 3600 = -4500 and 0
    // becomes -3600. The two diagonals have flags of their own and store the plain escapement, 450
    // or -450.
    const struct {
        std::int32_t angle;
        WatermarkFlag flag;
        std::int16_t code;
        std::int32_t escapement;
    } cases[] = {
        {90, WatermarkFlag::CustomAngle, -4500, -900},
        {-45, WatermarkFlag::RisingDiagonal, 450, 450},
        {45, WatermarkFlag::FallingDiagonal, -450, -450},
        {0, WatermarkFlag::CustomAngle, -3600, 0},
    };
    for (const auto& [angle, flag, code, escapement] : cases) {
        SCOPED_TRACE(angle);
        SdkWatermarkRecord record = Watermark(angle);
        ASSERT_EQ(api.Request(Set, SdkId::WatermarkRecord, &record), SdkResult::Done);
        // The stored block is checked before anything is read back. With a round trip alone, a
        // mistake made the same way in both directions would cancel out.
        const WatermarkBlock stored = api.Expanded().watermark;
        EXPECT_TRUE(
            stored.flags.Has({flag, WatermarkFlag::Overprint, WatermarkFlag::Framed, WatermarkFlag::CircularFrame}));
        EXPECT_EQ(stored.angle, code);
        EXPECT_EQ(stored.font.escapement, escapement);
        EXPECT_EQ(stored.font.weight, FW_BOLD);
        EXPECT_EQ(stored.colour, RGB(255, 0, 0));

        SdkWatermarkRecord read{};
        ASSERT_EQ(api.Request(Get, SdkId::WatermarkRecord, &read), SdkResult::Done);
        // Reading undoes the stored form: -4500 + 3600 = -900, and -900 / -10 = 90. The vertical
        // offset does not come back as it was sent, since the limit of -50 was applied when it was
        // set.
        EXPECT_EQ(read.angle, angle);
        EXPECT_EQ(read.offsetY, -50);
        EXPECT_EQ(read.style, 3);
        EXPECT_EQ(read.colour, 4);
        EXPECT_EQ(read.frame, 1);
        EXPECT_STREQ(read.text, L"DRAFT");
    }
}

// Each record breaks one rule, except the last, which breaks two to show which is checked first.
// Bad content answers NotSupported, while a string without an end answers Failed.
TEST_F(CommonRequests, ARefusedWatermarkLeavesTheDevmodeAsItWas) {
    SdkWatermarkRecord empty = Watermark(30);
    empty.text[0] = 0;
    SdkWatermarkRecord badColour = Watermark(30);
    badColour.colour = 16;
    SdkWatermarkRecord unterminated = Watermark(30);
    // Fills the whole array, terminator included, so the request has to find the missing end
    // within the field's own length instead of searching on.
    std::fill(std::begin(unterminated.face), std::end(unterminated.face), L'x');
    // The name and text are checked before the face: an empty name wins over a face that does not end.
    SdkWatermarkRecord emptyAndUnterminated = unterminated;
    emptyAndUnterminated.name[0] = 0;
    // A copy of the raw bytes, so a change in any part of the devmode is noticed and not just one
    // in the watermark. One comparison after all four requests covers them together.
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::WatermarkRecord, &empty), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Set, SdkId::WatermarkRecord, &badColour), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Set, SdkId::WatermarkRecord, &unterminated), SdkResult::Failed);
    EXPECT_EQ(api.Request(Set, SdkId::WatermarkRecord, &emptyAndUnterminated), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
}

// The defaults are captured before the record is set. A reset takes no data, hence the null
// pointer.
TEST_F(CommonRequests, AWatermarkResetGoesBackToTheDriversDefault) {
    const WatermarkBlock defaults = api.Expanded().watermark;
    SdkWatermarkRecord record = Watermark(90);
    ASSERT_EQ(api.Request(Set, SdkId::WatermarkRecord, &record), SdkResult::Done);
    ASSERT_EQ(api.Request(Reset, SdkId::WatermarkRecord, nullptr), SdkResult::Done);
    const WatermarkBlock reset = api.Expanded().watermark;
    EXPECT_STREQ(reset.name, defaults.name);
    EXPECT_STREQ(reset.text, defaults.text);
    EXPECT_EQ(reset.angle, defaults.angle);
    EXPECT_EQ(reset.colour, defaults.colour);
    EXPECT_EQ(reset.font.size, defaults.font.size);
    EXPECT_EQ(reset.flags, defaults.flags);
}

// With the stamp off, Set and Reset are refused but Get still answers, so a caller can read a
// watermark that is not in use. This is a plain TEST because the fixture would turn the stamp on.
TEST(WatermarkRequest, IsRefusedWhileTheWatermarkIsOff) {
    TestPrinter printer;
    DriverApi api(printer, true);
    std::uint32_t off = 0;
    ASSERT_EQ(api.Request(Set, SdkId::Stamp, &off), SdkResult::Done);
    const Bytes before = api.devmode;
    SdkWatermarkRecord record = Watermark(10);
    EXPECT_EQ(api.Request(Set, SdkId::WatermarkRecord, &record), SdkResult::Refused);
    EXPECT_EQ(api.Request(Reset, SdkId::WatermarkRecord, nullptr), SdkResult::Refused);
    EXPECT_EQ(api.Request(Get, SdkId::WatermarkRecord, &record), SdkResult::Done);
    EXPECT_EQ(api.devmode, before);

    // Where no item chooses a watermark, no request says it did anything.
    TestContext bare(printer, {.mode = ContextMode::ApiCompanion});
    // Confirms the premise of the loop below: this context has no item manager, so the answer is
    // NotSupported instead of the Refused given above.
    ASSERT_EQ(bare.User().GetItemManager(), nullptr);
    for (const SdkOpCode operation : {Get, Set, Reset}) {
        EXPECT_EQ(RunSdkCommandOnce(bare.Context(), operation, SdkId::WatermarkRecord, &record),
                  SdkResult::NotSupported);
    }
}

// An angle out of range keeps the escapement that the watermark is drawn with, so a record read and set back must not
// turn it.
TEST_F(CommonRequests, AWatermarkReadAfterARefusedAngleSetsBackTheSameTurn) {
    // An angle of 30 leaves an escapement of -300, the value that has to survive the two
    // out-of-range angles that follow.
    SdkWatermarkRecord record = Watermark(30);
    ASSERT_EQ(api.Request(Set, SdkId::WatermarkRecord, &record), SdkResult::Done);
    record = Watermark(200);
    ASSERT_EQ(api.Request(Set, SdkId::WatermarkRecord, &record), SdkResult::Done);
    // The request with 200 still answers Done. It stores 0 as the angle and drops the custom flag,
    // but the font keeps its escapement.
    EXPECT_EQ(api.Expanded().watermark.angle, 0);
    SdkWatermarkRecord read{};
    ASSERT_EQ(api.Request(Get, SdkId::WatermarkRecord, &read), SdkResult::Done);
    // The stored 0 goes through the same conversion as a custom angle: (0 + 3600) / -10 = -360.
    // That lies outside the accepted range too, so setting it back takes the same path as 200 and
    // leaves -300 in place.
    EXPECT_EQ(read.angle, -360);
    ASSERT_EQ(api.Request(Set, SdkId::WatermarkRecord, &read), SdkResult::Done);
    EXPECT_EQ(api.Expanded().watermark.font.escapement, -300);
    EXPECT_FALSE(api.Expanded().watermark.flags.Has(WatermarkFlag::CustomAngle));
}

// Sets 1 and then 3, so the driver's matching has to replace an earlier choice. It must reach the
// public ICM method as well as every profile slot, or the two would disagree.
TEST_F(CommonRequests, ColourMatchingByTheDriverLeavesTheSwitchesAlone) {
    std::uint32_t value = 1;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::Done);
    value = 3;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::Done);
    const FullDevmode stored = api.Expanded();
    EXPECT_EQ(stored.pub.dmICMMethod, DWORD{DMICMMETHOD_DRIVER});
    for (const ProfileSlot& slot : stored.colour.slots) EXPECT_EQ(slot.icc.mode, MatchingMode::Driver);
    EXPECT_EQ(api.Request(Get, SdkId::ColorMatching, &value), SdkResult::Done);
    EXPECT_EQ(value, 3U);
    // 2 is refused although 1 and 3 are accepted, so the valid values are not one unbroken range.
    value = 2;
    EXPECT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::NotSupported);
}

// Matching must be on before intents can be set. The same array is refused after 0 and accepted
// after 1, so the refusal comes from the state and not from the values.
TEST_F(CommonRequests, IntentsAreRefusedWhileNothingIsMatched) {
    std::uint32_t off = 0;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &off), SdkResult::Done);
    // Three different values, so that intents written to the wrong slot would be seen.
    std::uint32_t intents[3] = {1, 2, 3};
    EXPECT_EQ(api.Request(Set, SdkId::RenderingIntents, intents), SdkResult::Refused);
    std::uint32_t on = 1;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &on), SdkResult::Done);
    ASSERT_EQ(api.Request(Set, SdkId::RenderingIntents, intents), SdkResult::Done);
    std::uint32_t read[3] = {};
    ASSERT_EQ(api.Request(Get, SdkId::RenderingIntents, read), SdkResult::Done);
    EXPECT_THAT(read, testing::ElementsAre(1, 2, 3));
    const auto& slots = api.Expanded().colour.slots;
    EXPECT_EQ(slots[kImageSlot].icc.intent, MatchingIntent::Colorimetric);
    EXPECT_EQ(slots[kGraphicsSlot].icc.intent, MatchingIntent::Saturation);
    // One entry out of range is enough to refuse the whole array, even with valid values on both
    // sides of it.
    std::uint32_t tooHigh[3] = {1, 5, 1};
    EXPECT_EQ(api.Request(Set, SdkId::RenderingIntents, tooHigh), SdkResult::NotSupported);
}

// Reading has to cope with several flags at once, while setting leaves exactly one of them. A
// value past the sixth answers Failed, not NotSupported as for a bad colour matching value.
TEST_F(CommonRequests, TheLayoutVariantIsTheLowestOfSixFlags) {
    // Edits the devmode directly, because a Set request clears the other layout flags and so could
    // not produce this state.
    api.Change(
        [](FullDevmode& devmode) { devmode.job.printFlags.Set({PrintFlag::AppLayout2, PrintFlag::AppLayout4}); });
    std::uint32_t value = 0;
    ASSERT_EQ(api.Request(Get, SdkId::LayoutVariant, &value), SdkResult::Done);
    EXPECT_EQ(value, 2U);
    value = 6;
    ASSERT_EQ(api.Request(Set, SdkId::LayoutVariant, &value), SdkResult::Done);
    EXPECT_TRUE(api.Expanded().job.printFlags.Has(PrintFlag::AppLayout6));
    EXPECT_FALSE(api.Expanded().job.printFlags.HasAny({PrintFlag::AppLayout2, PrintFlag::AppLayout4}));
    value = 7;
    EXPECT_EQ(api.Request(Set, SdkId::LayoutVariant, &value), SdkResult::Failed);
}

TEST_F(CommonRequests, ABatchAnswersEachIdWithinTheSizeThatItReported) {
    // Two values, an unknown id and the batch itself, which may not run inside itself.
    constexpr std::uint32_t kOutput = 64;
    // The fill is neither zero nor a valid answer, so zeros found later in the output must have
    // been written by the request.
    std::vector<std::uint32_t> buffer(256, 0xEEEEEEEE);
    const std::uint32_t ids[] = {ToRaw(SdkId::Version), ToRaw(SdkId::DeviceName), 0x101F0, ToRaw(SdkId::Batch), 0};
    // The first word is the byte offset at which the output starts, and the ids follow it up to a
    // zero. They take bytes 4 to 23, well before the output at 64, so the same request can be used
    // for Size and then for Get.
    buffer[0] = kOutput;
    std::copy(std::begin(ids), std::end(ids), buffer.begin() + 1);
    ASSERT_EQ(api.Request(Size, SdkId::Batch, buffer.data()), SdkResult::Done);
    // Size writes its total at the output offset, word 64 / 4 = 16. Each record takes 20 bytes
    // plus its data: 24 for the version, 84 for the name, 20 for each of the two refused ids and
    // 20 for the closing record, 168 in all.
    EXPECT_EQ(buffer[kOutput / 4], 20U + 4 + 20 + 64 + 20 + 20 + 20);

    ASSERT_EQ(api.Request(Get, SdkId::Batch, buffer.data()), SdkResult::Done);
    const auto* output = reinterpret_cast<const std::byte*>(buffer.data()) + kOutput;
    // Copies the bytes out instead of casting the pointer, so reading a record does not depend on
    // alignment or on the type of the buffer.
    const auto record = [&](std::size_t offset) {
        SdkBatchRecord read;
        std::memcpy(&read, output + offset, sizeof read);
        return read;
    };
    EXPECT_EQ(record(0).id, ToRaw(SdkId::Version));
    EXPECT_EQ(record(0).size, 4U);
    std::uint32_t version = 0;
    // The data starts 16 bytes into a record, although a record is counted as 20 bytes plus its
    // data. The next record therefore starts at 24, not at 20.
    std::memcpy(&version, output + 16, 4);
    EXPECT_EQ(version, 0x30000U);
    EXPECT_EQ(record(24).size, 64U);
    // An id that cannot be answered still gets a record, with a size of 0, so the results stay in
    // step with the ids. The third record starts at 24 + 84 = 108 and the fourth at 128.
    EXPECT_EQ(record(24 + 84).result, ToRaw(SdkResult::NotSupported));
    EXPECT_EQ(record(24 + 84).size, 0U);
    EXPECT_EQ(record(24 + 84 + 20).id, ToRaw(SdkId::Batch));
    EXPECT_EQ(record(24 + 84 + 20).result, ToRaw(SdkResult::NotSupported));
    // The closing record starts at 24 + 84 + 40 = 148, right after the fourth. It must be zero so
    // that a reader walking the records finds the end.
    const std::byte* end = output + 24 + 84 + 40;
    EXPECT_TRUE(std::all_of(end, end + 17, [](std::byte b) { return b == std::byte{0}; }));
}

TEST_F(CommonRequests, AWholeResetPutsBackEverySetting) {
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, SdkId::WholeDevmode, &size), SdkResult::Done);
    EXPECT_EQ(size, api.devmode.size());
    // Taken after SetUp, so the stamp is already on in it. The comparisons below look only at the
    // two settings that this test changes.
    const FullDevmode defaults = api.Expanded();
    std::uint32_t copies = 5;
    ASSERT_EQ(api.Request(Set, SdkIdOf(ItemId::Copies), &copies), SdkResult::Done);
    std::uint32_t variant = 3;
    ASSERT_EQ(api.Request(Set, SdkId::LayoutVariant, &variant), SdkResult::Done);
    ASSERT_EQ(api.Request(Reset, SdkId::WholeDevmode, nullptr), SdkResult::Done);
    EXPECT_EQ(api.Expanded().pub.dmCopies, defaults.pub.dmCopies);
    EXPECT_EQ(api.Expanded().job.printFlags, defaults.job.printFlags);
    // The items follow: the copies read back as the default.
    ASSERT_EQ(api.Request(Get, SdkIdOf(ItemId::Copies), &copies), SdkResult::Done);
    EXPECT_EQ(copies, static_cast<std::uint32_t>(defaults.pub.dmCopies));
    // The whole devmode can be sized and reset by this id, but not read.
    EXPECT_EQ(api.Request(Get, SdkId::WholeDevmode, &size), SdkResult::NotSupported);
}

TEST_F(CommonRequests, TheDeviceFactsComeFromTheDescription) {
    // 32 characters are 64 bytes, the size that the batch reports for the same id.
    wchar_t name[32] = {};
    ASSERT_EQ(api.Request(Get, SdkId::DeviceName, name), SdkResult::Done);
    EXPECT_GT(std::wcslen(name), 0U);
    std::uint32_t largest[2] = {}, smallest[2] = {};
    ASSERT_EQ(api.Request(Get, SdkId::MaxCustomPaperSize, largest), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::MinCustomPaperSize, smallest), SdkResult::Done);
    EXPECT_GT(largest[0], smallest[0]);
    EXPECT_GT(largest[1], smallest[1]);
    std::uint32_t records = 0xFFFF;
    ASSERT_EQ(api.Request(Get, SdkId::ConfiguredRecords, &records), SdkResult::Done);
    EXPECT_EQ(records, 0x2U);  // the sample's configuration file has the installed options, and nothing else
}

// Each printer is asked for the mask of records found and for the configuration switch. A missing
// file is not an error: both requests still answer Done, with 0 and 1.
TEST(ConfigurationRecords, AreReadFromTheFileAndAbsentWithoutIt) {
    const auto ask = [](const TestPrinter& printer, SdkId id) {
        TestContext context(printer);
        std::uint32_t value = 0xEEEE;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // has to return one.
        EXPECT_EQ(RunSdkCommandOnce(context.Context(), SdkOpCode::Get, id, &value), SdkResult::Done);
        return value;
    };
    const TestPrinter configured(SamplePrinter::Colour,
                                 {.configuration = ConfigImage()
                                                       .Block(ConfigRecordId::DefaultDevmode, Bytes(16))
                                                       .Block(ConfigRecordId::HiddenControls, Bytes(4))
                                                       .Number(ConfigRecordId::PreConfigured, 1)
                                                       .Block(ConfigRecordId::BinMap, Bytes(8))
                                                       .Number(ConfigRecordId::CustomCode, 7)
                                                       .Build()});
    // Five records go in and four bits come back, 0xA5 in all, so not every record has a bit of
    // its own. The bit 0x2, which the sample's installed options set, is absent here.
    EXPECT_EQ(ask(configured, SdkId::ConfiguredRecords), 0x1U | 0x4 | 0x20 | 0x80);
    EXPECT_EQ(ask(configured, SdkId::ConfigurationSwitch), 0U);

    DeviceDescription description = SampleDescription();
    description.ruleData = {.source = RuleSource::RecordFile, .configData = "ABSENT.CFG"};
    const TestPrinter bare(description);
    EXPECT_EQ(ask(bare, SdkId::ConfiguredRecords), 0U);
    EXPECT_EQ(ask(bare, SdkId::ConfigurationSwitch), 1U);
}

TEST(AddinRequests, CountAndListTheAddinsOfTheDriversFiles) {
    // Declared before the printer and the context, so the files are still there until both are
    // gone.
    const TempFolder folder;
    // The section heading alone, with nothing under it, is enough for a file to be counted as an
    // add-in.
    const std::string text = "[Add-Ins]\n";
    const ByteView announcement = BytesOfElements(text);
    const std::wstring first = folder.Write(L"first.cpi", announcement);
    const std::wstring second = folder.Write(L"second.cpi", announcement);
    const TestPrinter printer(SamplePrinter::Colour, {.dependentFiles = {first, second}});
    TestContext context(printer);
    const auto request = [&](SdkOpCode operation, SdkId id, void* data) {
        return RunSdkCommandOnce(context.Context(), operation, id, data);
    };
    std::uint32_t count = 0;
    ASSERT_EQ(request(Get, SdkId::AddinCount, &count), SdkResult::Done);
    EXPECT_EQ(count, 2U);
    std::uint32_t size = 0;
    ASSERT_EQ(request(Size, SdkId::AddinNames, &size), SdkResult::Done);
    // Size is that of one entry, not of the whole list. The caller multiplies it by the count: 2 *
    // 520 = 1040 bytes.
    ASSERT_EQ(size, MAX_PATH * sizeof(wchar_t));
    ASSERT_EQ(request(Count, SdkId::AddinNames, &count), SdkResult::Done);
    ASSERT_EQ(count, 2U);
    // Exactly as large as the list needs, with no room to spare for a longer answer.
    const GuardedBuffer names(count * size);
    const auto* paths = reinterpret_cast<const wchar_t*>(names.Last(count * size).data());
    ASSERT_EQ(request(List, SdkId::AddinNames, names.Last(count * size).data()), SdkResult::Done);
    EXPECT_TRUE(std::wstring_view(paths).ends_with(L"first.cpi"));
    // Entries lie at a fixed distance of MAX_PATH characters, however short the path is, and keep
    // the order of the driver's files.
    EXPECT_TRUE(std::wstring_view(paths + MAX_PATH).ends_with(L"second.cpi"));
    EXPECT_EQ(request(Get, SdkId::AddinNames, &count), SdkResult::NotSupported);
}

// Without the item that chooses the watermark, the printer has none.
TEST(WatermarkRequest, AnswersNotSupportedWithoutTheWatermarkItem) {
    TestPrinter printer;
    TestContext context(printer);
    SdkWatermarkRecord record = Watermark(10);
    const FullDevmode before = context.Settings();
    for (const SdkOpCode operation : {Size, Get, Set, Reset}) {
        EXPECT_EQ(RunSdkCommandOnce(context.Context(), operation, SdkId::WatermarkRecord, &record),
                  SdkResult::NotSupported);
    }
    EXPECT_STREQ(record.text, L"DRAFT");
    EXPECT_TRUE(HaveSameBytes(before, context.Settings()));
}

// The second request reuses the buffer that holds the first answer, so the mono printer's version
// has to be written over it, ending included.
TEST(DeviceVersion, IsWhatThePrinterReports) {
    TestPrinter printer;
    DriverApi api(printer);
    wchar_t version[64] = L"unset";
    ASSERT_EQ(api.Request(Get, SdkId::DeviceVersion, version), SdkResult::Done);
    EXPECT_STREQ(version, L"3.14.0.27");

    TestPrinter mono(SamplePrinter::Mono);
    ASSERT_EQ(DriverApi(mono).Request(Get, SdkId::DeviceVersion, version), SdkResult::Done);
    EXPECT_STREQ(version, L"1.2.0.9");
}

// The spooler keeps every driver's files in one folder, so the device's library is taken away for the whole of it, and
// put back at once. A library that the process ever loaded stays in it, so the request is made by a process of its own.
TEST(DeviceVersion, IsNotSupportedWithoutTheDevicesLibrary) {
    TestPrinter printer;
    const auto ask = [&] {
        const std::wstring library = JoinPath(InstalledDriverFolder(), L"VmxHEXO2.dll");
        const std::wstring away = library + L".away";
        // A code of its own, so a library that could not be moved is told apart from a wrong
        // answer, which exits with 1.
        if (!MoveFileW(library.c_str(), away.c_str())) std::exit(3);
        SdkResult answer = SdkResult::Done;
        wchar_t version[64] = L"unset";
        {
            // The inner block ends before std::exit, which does not run the destructors of local
            // objects. Without the block the library would stay away for every driver that shares
            // the folder.
            const ScopeExit restore([&] { MoveFileW(away.c_str(), library.c_str()); });
            answer = DriverApi(printer).Request(Get, SdkId::DeviceVersion, version);
        }
        std::exit(answer == SdkResult::NotSupported && std::wstring_view(version) == L"unset" ? 0 : 1);
    };
    EXPECT_EXIT(ask(), testing::ExitedWithCode(0), "");
}

// No id reaches these answers, so they are asked of an object bound to a context.
class UnroutedAnswers : public testing::Test {
protected:
    UnroutedAnswers() {
        FullDevmode& settings = context.Settings();
        settings.pub.dmPrintQuality = 600;
        settings.pub.dmFields |= DM_ORIENTATION;
        settings.pub.dmOrientation = DMORIENT_PORTRAIT;
        settings.job.pageSize.code = PaperId::Custom;
        settings.job.pageSize.extent = {2100, 2970};
        settings.job.pageSize.area = {50, 100, 2050, 2900};
        sdk.Attach(context.Context());
    }

    SdkPageGeometry Geometry() {
        SdkPageGeometry page{};
        EXPECT_EQ(AnswerPageGeometry(sdk, Get, &page), SdkResult::Done);
        return page;
    }

    TestPrinter printer;
    TestContext context{printer};
    SDK sdk;
};

TEST_F(UnroutedAnswers, AUserDefinedPageIsMeasuredAtTheJobsResolution) {
    std::uint32_t size = 0;
    ASSERT_EQ(AnswerPageGeometry(sdk, Size, &size), SdkResult::Done);
    EXPECT_EQ(size, sizeof(SdkPageGeometry));
    SdkPageGeometry page = Geometry();
    // Tenths of a millimetre become dots as value * dpi / 254, cut down to a whole number: 2100 *
    // 600 / 254 = 4960.6 gives 4960. The printable edges convert the same way, 50 to 118 and 2050
    // to 4842, and their difference is the printable width.
    EXPECT_EQ(page.paperWidth, 4960U);
    EXPECT_EQ(page.paperLength, 7015U);
    EXPECT_EQ(page.printableWidth, 4842U - 118);
    EXPECT_EQ(page.printableLength, 6850U - 236);
    EXPECT_EQ(page.printableWidthMm, 200U);
    EXPECT_EQ(page.printableLengthMm, 280U);
    EXPECT_EQ(page.left, 118U);
    EXPECT_EQ(page.top, 236U);

    // Turned, the bottom margin comes to the left and the left margin to the top.
    context.Settings().pub.dmOrientation = DMORIENT_LANDSCAPE;
    // The object is not attached again: a change to the context's settings shows in the next
    // answer.
    page = Geometry();
    EXPECT_EQ(page.paperWidth, 7015U);
    EXPECT_EQ(page.paperLength, 4960U);
    EXPECT_EQ(page.printableWidth, 6614U);
    EXPECT_EQ(page.printableWidthMm, 280U);
    // The bottom margin in dots is the paper's length less the printable bottom edge, 7015 - 6850
    // = 165.
    EXPECT_EQ(page.left, 7015U - 6850);
    EXPECT_EQ(page.top, 118U);

    context.Settings().pub.dmPrintQuality = 0;
    // Without a resolution there is nothing to scale to, so a read fails. Set is not supported
    // whatever the settings hold.
    EXPECT_EQ(AnswerPageGeometry(sdk, Get, &page), SdkResult::Failed);
    EXPECT_EQ(AnswerPageGeometry(sdk, Set, &page), SdkResult::NotSupported);
}

// The description gives a paper's dots at its highest resolution, so they serve unchanged there
// and are scaled down for a lower one.
TEST_F(UnroutedAnswers, AListedPageIsTheDescriptionsScaledToTheJobsResolution) {
    const DeviceDescription& description = *context.Context().GetDeviceDescription();
    const PaperEntry& listed = description.features.papers.front();
    std::uint16_t highest = 0;
    for (const ResolutionEntry& resolution : description.features.resolutions) {
        highest = std::max(highest, resolution.dpi);
    }
    FullDevmode& settings = context.Settings();
    // The extent and area still hold the fixture's custom page. Figures that match the entry show
    // that a listed paper is measured from the description instead.
    settings.job.pageSize.code = settings.job.pageSize.id = listed.id;
    settings.pub.dmPrintQuality = static_cast<short>(highest);
    const SdkPageGeometry full = Geometry();
    EXPECT_EQ(full.printableWidth, listed.printableDots.width);
    EXPECT_EQ(full.paperWidth, listed.printableDots.width + listed.marginDots.left + listed.marginDots.right);
    EXPECT_EQ(full.top, listed.marginDots.top);
    EXPECT_EQ(full.printableLengthMm, listed.printableSize.length / 10);

    settings.pub.dmPrintQuality = static_cast<short>(highest / 2);
    const SdkPageGeometry half = Geometry();
    EXPECT_EQ(half.printableWidth, listed.printableDots.width / 2);
    // Halving the resolution halves the dots, but the page in millimetres stays the same.
    EXPECT_EQ(half.printableLengthMm, full.printableLengthMm);
}

// The value starts at 7 so that an answer of 0 must have been written. Both settings are tested in
// both states, since a flag's raw bit must not leak out in place of 1.
TEST_F(UnroutedAnswers, ProofJobsAndHiddenPreviewsAreReadAsZeroOrOne) {
    FullDevmode& settings = context.Settings();
    std::uint32_t value = 7;
    ASSERT_EQ(AnswerIsProofJob(sdk, Get, &value), SdkResult::Done);
    EXPECT_EQ(value, 0U);
    settings.job.operation = JobOperation::Proof;
    ASSERT_EQ(AnswerIsProofJob(sdk, Get, &value), SdkResult::Done);
    EXPECT_EQ(value, 1U);

    settings.job.generalFlags.Set(GeneralFlag::NoPreview);
    ASSERT_EQ(AnswerHidesPreview(sdk, Get, &value), SdkResult::Done);
    EXPECT_EQ(value, 1U);
    settings.job.generalFlags.Clear(GeneralFlag::NoPreview);
    ASSERT_EQ(AnswerHidesPreview(sdk, Get, &value), SdkResult::Done);
    EXPECT_EQ(value, 0U);
    EXPECT_EQ(AnswerHidesPreview(sdk, Set, &value), SdkResult::NotSupported);
}

}  // namespace
}  // namespace vms::test
