/*
 * Pins the summary report of the printer class, both part by part and as the whole text that is
 * copied. Parts are asked for by number, from 0 for the sections, with -2 for the system
 * information that ends the copy. The tests change the fixture's settings, build a part again and
 * look for lines in it, so one fixture can serve several settings in turn. The reader argument
 * decides how neighbouring add-ins are divided.
 */
#include "summary/report/printer_class_report.h"

#include <gtest/gtest.h>

#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/report/report_rows.h"
#include "summary_fixture.h"

namespace vms::test {
namespace {

using enum PrinterClassSection;

TEST(PrinterClassReport, ChoosesTheSectionsByTheModelsPages) {
    struct Case {
        bool simple;
        bool preview;
        // Unused places hold nullopt, which is also what the function must return for a part
        // number past the model's last section.
        std::optional<PrinterClassSection> parts[5];
    };
    // The simple model has no paper source, so Quality moves up from part 3 to part 2, and Device
    // appears as part 3 only with a preview.
    const Case cases[] = {
        {false, false, {PageSetup, Finishing, PaperSource, Quality, Device}},
        {true, false, {PageSetup, Finishing, Quality, std::nullopt, std::nullopt}},
        {true, true, {PageSetup, Finishing, Quality, Device, std::nullopt}},
    };
    for (const Case& test : cases) {
        for (int part = 0; part < 5; ++part) {
            EXPECT_EQ(PrinterClassSectionOf(part, test.simple, test.preview), test.parts[part])
                << part << " " << test.simple << test.preview;
        }
        // 5 is one past the longest list, so it has no section in any of the three cases.
        EXPECT_FALSE(PrinterClassSectionOf(5, test.simple, test.preview));
    }
}

TEST(PrinterClassReport, CopiesTheSectionsOfTheModelAndItsOwnSystemInformation) {
    SummaryFixture report;
    const std::wstring text = BuildPrinterClassCopiedReport(report.Context(), report.Settings());
    // One line after the header and one after each of the five sections make 6. The last of them
    // stands before the system information.
    EXPECT_EQ(CountOf(text, kReportSeparatorLine), 6u) << "after the header and each of five sections";
    for (UINT title : {IDS_PAGE_SETUP, IDS_FINISHING, IDS_PAPER_SOURCE, IDS_QUALITY, IDS_DEVICE_SETTINGS}) {
        // Looking for separator and title together proves that the title opens its section and is
        // not a word inside another one.
        EXPECT_NE(text.find(std::wstring(kReportSeparatorLine) + report.Text(title) + L"\r\n"), std::wstring::npos);
    }
    EXPECT_TRUE(
        text.ends_with(BuildPrinterClassReportPart(report.Context(), report.Settings(), -2, ReportReader::Clipboard)));
    // The copy above still holds the page setup title, so an empty part does not remove its
    // section.
    EXPECT_EQ(BuildPrinterClassReportPart(report.Context(), report.Settings(), 0), L"")
        << "the class's page setup has no lines";
}

TEST(PrinterClassReport, RulesOffEachAddinFromTheNextInTheCopyOnly) {
    SummaryFixture report;
    // Fields left out show as a caption with an empty value, and the signature as "Not verified".
    // The line feed in files divides the list into one output line per file.
    const AddinInfoRecord addin{.productName = L"Kit", .files = L"one.dll\ntwo.dll"};
    const std::wstring entry =
        L"Product name\tKit\r\nVersion\t\r\nSignature\tNot verified\r\nCopyright\t\r\n"
        L"Date\t\r\nFiles\t\tone.dll\r\n\ttwo.dll\r\n";
    // The heading comes once, before the first add-in, and the divider stands only between two: 72
    // hyphens and a blank line in the copy, a blank line alone in the dialog.
    EXPECT_EQ(
        BuildPrinterClassAddinSection(report.Context(), report.Settings(), {addin, addin}, ReportReader::Clipboard),
        L"Add-in\t\r\n" + entry + std::wstring(72, L'-') + L"\r\n\r\n" + entry);
    EXPECT_EQ(BuildPrinterClassAddinSection(report.Context(), report.Settings(), {addin, addin}, ReportReader::Dialog),
              L"Add-in\t\r\n" + entry + L"\r\n" + entry);
    // Without add-ins even the heading is left out.
    EXPECT_EQ(BuildPrinterClassAddinSection(report.Context(), report.Settings(), {}, ReportReader::Clipboard), L"");
}

TEST(PrinterClassReport, QualityAdjustmentsFollowTheVariantAndTheColourMatching) {
    SummaryFixture report;
    report.Settings().colour.adjustImages = 1;
    report.Settings().colour.slots[kImageSlot].icc.brightness = -4;
    report.Settings().colour.slots[kImageSlot].icc.contrast = 6;
    report.Settings().job.renderFlags.Set(RenderFlag::ManualColour);
    // Part 3 is the quality section of a model with five sections. The stored adjustments are
    // shown halved: -4 reads -2 and 6 reads 3.
    const std::wstring text = BuildPrinterClassReportPart(report.Context(), report.Settings(), 3);
    EXPECT_NE(text.find(L"  Brightness\t-2 (darker)\r\n  Contrast\tHigher by 3\r\n"), std::wstring::npos) << text;
    // -7 gives -3; rounding down would give -4.
    report.Settings().colour.slots[kImageSlot].icc.contrast = -7;  // halved toward zero
    const std::wstring lower = BuildPrinterClassReportPart(report.Context(), report.Settings(), 3);
    EXPECT_NE(lower.find(L"  Contrast\t-3 (lower)\r\n"), std::wstring::npos) << lower;

    report.Settings().job.renderFlags.Clear(RenderFlag::ManualColour);
    // The expected result depends on the variant in use, so the same check holds in both: without
    // the manual flag, the international one must drop the lines and any other must keep them.
    const bool international = MatchesVariantStringHook(report.Context().Core(), Variant::International);
    EXPECT_EQ(
        BuildPrinterClassReportPart(report.Context(), report.Settings(), 3).find(L"Brightness") == std::wstring::npos,
        international)
        << "the international variant lists adjustments only of colours matched by hand";
}

TEST(PrinterClassReport, NamesEachPrintPurposeAndNoneThatItLacks) {
    SummaryFixture report;
    // The stored numbers have gaps, and one without a name reads as unknown. 0x81 is 0x80 with
    // purpose 1, so the mark is taken off before the lookup; 256 does not contain that bit and has
    // a name of its own.
    const struct {
        std::int16_t stored;
        UINT name;
    } cases[] = {
        {0, IDS_SUMMARY_PURPOSE_CUSTOM},
        {1, IDS_PURPOSE_DOCUMENTS},
        {2, IDS_PURPOSE_PUBLICATIONS},
        {3, IDS_PURPOSE_PRESENTATIONS},
        {5, IDS_SUMMARY_PURPOSE_PHOTOS},
        {6, IDS_SUMMARY_PURPOSE_GRAPHICS},
        {7, IDS_SUMMARY_PURPOSE_GENERAL},
        {8, IDS_SUMMARY_PURPOSE_TEXT},
        {9, IDS_SUMMARY_PURPOSE_LINES},
        {10, IDS_SUMMARY_PURPOSE_PROOF},
        {12, IDS_SUMMARY_PURPOSE_FINE_TEXT},
        {256, IDS_SUMMARY_PURPOSE_EDITED},
        // The mark of an edited purpose is not part of it.
        {0x81, IDS_PURPOSE_DOCUMENTS},
        {11, IDS_SUMMARY_UNKNOWN},
        {-1, IDS_SUMMARY_UNKNOWN},
    };
    const std::wstring caption = report.Text(IDS_SUMMARY_PURPOSE);
    for (const auto& test : cases) {
        report.Settings().quality.purpose = test.stored;
        const auto rows = SplitReportIntoRows(BuildPrinterClassReportPart(report.Context(), report.Settings(), 3));
        const auto row = std::ranges::find(rows, caption, &ReportRow::caption);
        // Stops the test when the row is missing, because the next line dereferences the iterator.
        ASSERT_NE(row, rows.end()) << test.stored;
        EXPECT_EQ(row->value, report.Text(test.name)) << test.stored;
    }
}

}  // namespace
}  // namespace vms::test
