/*
 * Checks the device section of the settings summary by writing it to one string and searching that
 * string for exact pieces of text. A test makes a printer, then a context on it, then usually
 * changes the option block that the context hands out. The section writer reads that same context,
 * so a change made through the pointer shows the next time the lines are written. Most of the
 * pieces searched for include the tab between caption and value and the line ends, so they also
 * fix which text stands next to which.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "psmodel/features/model_features.h"
#include "resources/common/ids.h"
#include "resources/device_options/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/section_lines.h"
#include "summary/report/report_text.h"
#include "summary/report/summary_writer.h"
#include "support/context/test_context.h"
#include "support/core/config_image.h"
#include "support/core/japanese_variant.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Each call starts an empty report and a new writer, so a test can change the options between two
// calls and compare the two texts. The writer appends to the report it was given, which is why the
// text is taken only after the section is done.
std::wstring DeviceLines(test::TestContext& sheet) {
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    AppendDeviceLines(writer);
    return text.Take();
}

// The first model of this driver that has the feature.
ModelNumber ModelWith(Feature feature) {
    // Two blocks of 63 numbers are tried in order, 1001 to 1063 and then 5001 to 5063, so a model
    // of the lower block wins when both have the feature.
    for (const ModelNumber first : {1001, 5001}) {
        for (ModelNumber model = first; model <= first + 62; ++model) {
            if (TestModelFeature(model, feature)) return model;
        }
    }
    // 0 stands for no model with the feature; the caller has to check for it before it makes a
    // printer from the number.
    return 0;
}

TEST(DeviceLines, DepartmentManagementWritesOneLineWhenOff) {
    const ModelNumber model = ModelWith(Feature::DepartmentManagement);
    ASSERT_NE(model, 0);
    {
        test::TestPrinter printer(test::DescriptionForModel(model));
        test::TestContext sheet(printer);
        PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
        ASSERT_NE(options, nullptr);
        // Cleared explicitly, so that the first half does not depend on what the model's
        // description starts with.
        options->options.Clear(DeviceOption::DepartmentManagement);
        const std::wstring off = DeviceLines(sheet);
        // The text runs on into the caption of the next line. Any detail line written between the
        // two while the management is off would break the match, which is how one search proves
        // that there is just one line.
        EXPECT_NE(off.find(L"\r\nDepartment ID management\tOff\r\nSend a user name with each job"), std::wstring::npos)
            << off;
        options->options.Set(DeviceOption::DepartmentManagement);
        // With the management on, the PIN setting is expected to add a line of its own with the
        // value "Allowed", which the last check looks for.
        options->departmentPinEnabled = 1;
        const std::wstring on = DeviceLines(sheet);
        EXPECT_NE(on.find(L"\r\nDepartment ID management\tOn\r\n"), std::wstring::npos) << on;
        EXPECT_NE(on.find(L"\tAllowed\r\n"), std::wstring::npos) << on;
    }
}

TEST(DeviceLines, TheFunctionVersionIsItsTwoNumbersAsTheyAre) {
    test::TestPrinter printer(test::SamplePrinter::Production);
    test::TestContext sheet(printer);
    PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
    ASSERT_NE(options, nullptr);
    // The high byte is the number before the point and the low byte the one after it, both in
    // decimal: 0x30A is 3 and 10, so "3.10" and not "3.A", and 0x300 keeps its zero as "3.0". The
    // first element spells out the pair type because the braced ones after it cannot be deduced.
    for (const auto& [version, text] : {std::pair{0x205U, L"2.5"}, {0x30AU, L"3.10"}, {0x300U, L"3.0"}}) {
        options->version = FunctionVersion{version};
        EXPECT_NE(DeviceLines(sheet).find(L"Function version\t" + std::wstring(text) + L"\r\n"), std::wstring::npos)
            << text;
    }
}

// A heading carries the name of the unit that follows it, unless the model gives that unit a caption of its own.
TEST(DeviceLines, AHeadingCarriesTheUnitThatFollowsIt) {
    // In the first two rows the unit's name stands on the heading's own line. In the third nothing
    // follows the heading's tab, and the unit comes below it, indented and with its own caption.
    const struct {
        test::SamplePrinter sample;
        const wchar_t* lines;
    } cases[] = {
        {test::SamplePrinter::Colour, L"\r\nOutput options\tInner Finisher D\r\n"},
        {test::SamplePrinter::Production, L"\r\nPaper feeders\tTwo Bulk Decks A\r\n"},
        {test::SamplePrinter::Production, L"\r\nOutput options\t\r\n  Finisher\tBooklet Finisher B\r\n"},
    };
    for (const auto& test : cases) {
        test::TestPrinter printer(test.sample);
        test::TestContext sheet(printer);
        const std::wstring lines = DeviceLines(sheet);
        EXPECT_NE(lines.find(test.lines), std::wstring::npos) << static_cast<int>(test.sample) << "\n" << lines;
    }
    // A line between them ends the heading first, and the deck takes a caption of its own.
    test::TestPrinter printer(test::DescriptionForModel(1029));
    test::TestContext sheet(printer);
    PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
    ASSERT_NE(options, nullptr);
    // Replaces the whole word instead of adding to it, so no other feeder of this model can come
    // under the heading.
    options->feeders = Flags<Feeder>{Feeder::EnvelopeFeeder, Feeder::OneCassette};
    const std::wstring lines = DeviceLines(sheet);
    EXPECT_NE(lines.find(L"\r\nPaper feeders\t\r\n  Envelope feeder\tOn\r\n  Paper deck\tOne 600-Sheet Drawer\r\n"),
              std::wstring::npos)
        << lines;
}

// An owner's name longer than the printer takes is cut to fit, and the lines after it stay.
TEST(DeviceLines, ALongJobOwnerIsCutAndTheLinesAfterItStay) {
    test::TestPrinter printer(test::SamplePrinter::Colour);
    test::TestContext sheet(printer);
    PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
    ASSERT_NE(options, nullptr);
    options->options.Set(DeviceOption::SetUserName);
    options->jobOwnerSource = JobOwnerSource::TypedName;
    // Fills the array to its last element and leaves no terminating null, so the end of the name
    // has to come from a length limit.
    std::ranges::fill(options->jobOwnerName, L'N');
    // The tab before the name and the line end after it make the count exact: with the short
    // limit, 14 or 16 letters would both fail.
    const std::size_t kept = TestModelFeature(sheet.Context().GetModelNumber(), Feature::ShortUserName) ? 15 : 32;
    const std::wstring lines = DeviceLines(sheet);
    EXPECT_NE(lines.find(L"\r\n  User name\t" + std::wstring(kept, L'N') + L"\r\n"), std::wstring::npos) << lines;
    EXPECT_NE(lines.find(L"\r\n  Users may not change asking for the name\tOff\r\n"), std::wstring::npos) << lines;
}

// A dealer's driver has a custom code, and 0 is one of them; only a driver without the record leaves the line out.
TEST(DeviceLines, ADealersDriverShowsTheForcedMailboxWhateverItsCode) {
    // Nothing reads this object again; it is kept for the whole test so that it outlives every
    // printer made below.
    const test::JapaneseVariant japanese;
    const auto shown = [](std::optional<std::uint32_t> code) {
        test::ConfigImage records;
        // Tests whether a code was given, not its value, so 0 still writes a record and only
        // nullopt leaves it out.
        if (code) records.Number(ConfigRecordId::CustomCode, *code);
        test::TestPrinter printer(test::SamplePrinter::Production, {.configuration = records.Build()});
        test::TestContext sheet(printer);
        ReportText text;
        // The report is written here rather than through DeviceLines because this case needs a
        // reader and a layer that the helper does not pass.
        SummaryWriter writer(sheet.Context(), sheet.Settings(), text, ReportReader::Dialog, SummaryLayer::PrinterClass);
        AppendDeviceLines(writer);
        return text.Take().find(L"\r\nStore every job\t") != std::wstring::npos;
    };
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(7));
    EXPECT_FALSE(shown(std::nullopt));
}

// Each model names its own units; a row of the wrong model or bit would name another unit or none.
TEST(DeviceLines, NameTheUnitsOfEachModel) {
    enum class Word { Feeders, Finishers, Punchers };
    // The bits are raw values of the one word that the row names, and a row may set several:
    // 0x1020 is 0x1000 with 0x20, and a single name is expected for both. Rows with 0 expect the
    // text for a missing unit or for off.
    const struct {
        ModelNumber model;
        Word word;
        std::uint32_t bits;
        UINT caption;
        UINT name;
    } cases[] = {
        // The first row that the word has a bit of wins.
        {1001, Word::Feeders, 0x1020, IDS_SUMMARY_PAPER_FEEDERS, IDS_BULK_DECK_A},
        {1002, Word::Feeders, 0x1000, IDS_SUMMARY_PAPER_FEEDERS, IDS_THREE_BULK_DECKS_A},
        {1008, Word::Feeders, 0x800, IDS_SUMMARY_PAPER_FEEDERS, IDS_MULTI_DRAWER_DECK_A},
        {1022, Word::Feeders, 0x18, IDS_SUMMARY_PAPER_FEEDERS, IDS_SIDE_DECK_C},
        {1025, Word::Feeders, 0x10, IDS_SUMMARY_PAPER_FEEDERS, IDS_LARGE_DECK_B},
        {1037, Word::Feeders, 0x40, IDS_SUMMARY_PAPER_FEEDERS, IDS_TWO_BULK_DECKS_B},
        {1048, Word::Feeders, 0x200, IDS_SUMMARY_PAPER_FEEDERS, IDS_THREE_CASSETTES_250_B},
        {1048, Word::Feeders, 0, IDS_SUMMARY_PAPER_FEEDERS, IDS_NO_DECK},
        {1001, Word::Finishers, 0x14, IDS_SUMMARY_FINISHER, IDS_STAPLE_FINISHER_B},
        {1004, Word::Finishers, 0x402, IDS_SUMMARY_OUTPUT_OPTIONS, IDS_INNER_FINISHER_B},
        {1009, Word::Finishers, 0x8, IDS_SUMMARY_FINISHER, IDS_BOOKLET_FINISHER_D},
        {1010, Word::Finishers, 0x2, IDS_SUMMARY_OUTPUT_OPTIONS, IDS_STAPLE_FINISHER_E},
        {1021, Word::Finishers, 0x6, IDS_SUMMARY_FINISHER, IDS_STAPLE_FINISHER_G},
        {1030, Word::Finishers, 0x202, IDS_SUMMARY_FINISHER, IDS_SHIFT_TRAY},
        {1038, Word::Finishers, 0x8, IDS_SUMMARY_FINISHER, IDS_BOOKLET_FINISHER_J},
        {1043, Word::Finishers, 0x8, IDS_SUMMARY_OUTPUT_OPTIONS, IDS_BOOKLET_FINISHER_K},
        {1062, Word::Finishers, 0x400, IDS_SUMMARY_OUTPUT_OPTIONS, IDS_INNER_FINISHER_F},
        {1021, Word::Finishers, 0, IDS_SUMMARY_FINISHER, IDS_NO_UNIT},
        {1002, Word::Finishers, 0x40, IDS_SUMMARY_STACKER, IDS_TWO_STACKERS_A},
        {1036, Word::Finishers, 0x20, IDS_SUMMARY_STACKER, IDS_STACKER_B},
        {1001, Word::Finishers, 0x48000, IDS_SUMMARY_INSERTER, IDS_INSERTION_UNIT_A},
        {1002, Word::Finishers, 0x40000, IDS_SUMMARY_INSERTER, IDS_MULTI_INSERTION_UNIT},
        {1037, Word::Finishers, 0x8000, IDS_SUMMARY_INSERTER, IDS_INSERTION_UNIT_B},
        {1036, Word::Punchers, 0x4, IDS_SUMMARY_PUNCHER_A, IDS_PUNCHER_4_HOLES_FRANCE},
        {1062, Word::Punchers, 0x8, IDS_SUMMARY_PUNCHER, IDS_PUNCHER_4_HOLES_SWEDEN},
        {1022, Word::Punchers, 0, IDS_SUMMARY_PUNCHER_B, IDS_NO_PUNCHER},
        // The units that the model's own name tells apart from those of the other models.
        {1001, Word::Punchers, 0x1, IDS_SUMMARY_PUNCHER_A, IDS_PUNCHER_2_HOLES},
        {1001, Word::Punchers, 0x10, IDS_SUMMARY_PRO_PUNCHER_A, IDS_ON_2},
        {1001, Word::Finishers, 0x10000, IDS_SUMMARY_FOLDING_UNIT_A, IDS_ON_2},
        {1001, Word::Finishers, 0x4000, IDS_SUMMARY_PERFECT_BINDER, IDS_ON_2},
        {1036, Word::Punchers, 0x10, IDS_SUMMARY_PRO_PUNCHER_A, IDS_ON_2},
        {1036, Word::Finishers, 0x4000, IDS_SUMMARY_PERFECT_BINDER_A, IDS_ON_2},
        {1036, Word::Finishers, 0, IDS_SUMMARY_PERFECT_BINDER_A, IDS_OFF_2},
        {1006, Word::Punchers, 0x2, IDS_SUMMARY_PUNCHER_B, IDS_PUNCHER_2_AND_3_HOLES},
        {1006, Word::Punchers, 0x10, IDS_SUMMARY_PRO_PUNCHER, IDS_ON_2},
        {1010, Word::Finishers, 0x8000, IDS_SUMMARY_INSERTION_UNIT_A, IDS_ON_2},
        {1022, Word::Finishers, 0x10000, IDS_SUMMARY_FOLDING_UNIT_B, IDS_ON_2},
        {1022, Word::Finishers, 0x8000, IDS_SUMMARY_INSERTION_UNIT_B, IDS_ON_2},
        {1025, Word::Finishers, 0x20000, IDS_SUMMARY_INSERTION_FOLDING_UNIT_A, IDS_ON_2},
        {1025, Word::Finishers, 0x8000, IDS_SUMMARY_INSERTION_UNIT_C, IDS_ON_2},
    };
    for (const auto& test : cases) {
        test::TestPrinter printer(test::DescriptionForModel(test.model));
        test::TestContext sheet(printer);
        PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
        // A missing block ends the whole test, as the next lines write through the pointer; a
        // wrong line below fails only its own row and the loop goes on.
        ASSERT_NE(options, nullptr) << test.model;
        // All three words are written for each row, two of them with 0, so that units from the
        // model's description cannot supply the expected line. For model 1036 with puncher bits
        // 0x4, feeders and finishers become 0 and punchers 4.
        options->feeders = Flags<Feeder>::FromRaw(test.word == Word::Feeders ? test.bits : 0);
        options->finishers = Flags<Finisher>::FromRaw(test.word == Word::Finishers ? test.bits : 0);
        options->punchers = Flags<Puncher>::FromRaw(test.word == Word::Punchers ? test.bits : 0);
        // Caption and name are loaded through the same context that writes the section, so the
        // rows compare string ids and not wording. No line start is included, so an indented line
        // matches as well.
        const std::wstring line = sheet.Context().LoadResourceString(test.caption) + L"\t" +
                                  sheet.Context().LoadResourceString(test.name) + L"\r\n";
        const std::wstring lines = DeviceLines(sheet);
        // The bits appear in decimal in a failure message: 0x1020 is reported as 4128.
        EXPECT_NE(lines.find(line), std::wstring::npos) << test.model << " " << test.bits << "\n" << lines;
    }
}

}  // namespace
}  // namespace vms
