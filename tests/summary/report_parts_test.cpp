/*
 * Pins the text of the summary report: page setup, paper sources, header, add-ins, lengths and the
 * complete copy. The fixture owns a sample printer and its settings; a test changes those settings
 * and asks again, and the part is built from their present state. Part gives the raw text, Rows
 * splits it into captions and values, and ValueOf looks up a single caption. ValueOf tells a
 * missing row, which is nullopt, from a row with an empty value, and many checks depend on that
 * difference. Tests that need no fixture lookup write into a ReportText through a SummaryWriter.
 */
#include <gtest/gtest.h>

#include <utility>

#include "context/user_data.h"
#include "resources/common/ids.h"
#include "resources/summary/ids.h"
#include "summary/report/report_parts.h"
#include "summary/report/summary_writer.h"
#include "summary_fixture.h"

namespace vms::test {
namespace {

using enum ReportPart;

TEST(SummaryPageSetup, ShowsTheSettingsInTheWordsOfThePage) {
    SummaryFixture report;
    FullDevmode& settings = report.Settings();
    settings.pub.dmCopies = 3;
    settings.pub.dmOrientation = DMORIENT_LANDSCAPE;
    settings.job.pageLayout = PageLayout::Nup;
    settings.layout.nupPages = NupPages::Four;
    settings.layout.pageOrder = PageOrder::DownFromLeft;
    // The custom angle needs its flag as well as the value set below.
    settings.watermark.flags = {WatermarkFlag::On, WatermarkFlag::CustomAngle, WatermarkFlag::Framed};
    settings.watermark.angle = CustomWatermarkAngle(30);
    settings.watermark.offset = {10, -5};

    EXPECT_EQ(report.ValueOf(PageSetup, L"Copies"), L"3");
    EXPECT_EQ(report.ValueOf(PageSetup, L"Orientation"), L"Landscape");
    EXPECT_EQ(report.ValueOf(PageSetup, L"Page layout"), L"4 Pages per Sheet");
    EXPECT_EQ(report.ValueOf(PageSetup, L"Page order"), L"Down from Left");
    EXPECT_EQ(report.ValueOf(PageSetup, L"Print a watermark"), L"On");
    // The two leading spaces belong to the caption. They mark a row under the watermark, and the
    // lookup fails without them.
    EXPECT_EQ(report.ValueOf(PageSetup, L"  Direction"), L"Custom 30°");
    EXPECT_EQ(report.ValueOf(PageSetup, L"  Frame"), L"Rectangle");

    const std::wstring text = report.Part(PageSetup);
    // The offset takes two lines and the second has no caption, so it is checked in the raw text.
    // -5 keeps its sign beside the word "Up".
    EXPECT_NE(text.find(L"  Distance from the center\tRight 10%\r\n\tUp -5%\r\n"), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"Scale by hand"), std::wstring::npos) << "not for several pages on a sheet";

    settings.watermark.flags = {};
    EXPECT_EQ(report.ValueOf(PageSetup, L"Print a watermark"), L"Off");
    // With the watermark off its inner rows are gone altogether, although the angle is still
    // stored.
    EXPECT_FALSE(report.ValueOf(PageSetup, L"  Direction"));
}

// The order codes are not in the order of their words on the page: 5 is across from the right, 6 down from the left.
TEST(SummaryPageSetup, NamesEveryPageOrderAndBorder) {
    SummaryFixture report;
    FullDevmode& settings = report.Settings();
    settings.job.pageLayout = PageLayout::Nup;
    const std::pair<PageOrder, const wchar_t*> orders[] = {
        {PageOrder::LeftToRight, L"Left to Right"},       {PageOrder::RightToLeft, L"Right to Left"},
        {PageOrder::TopToBottom, L"Top to Bottom"},       {PageOrder::BottomToTop, L"Bottom to Top"},
        {PageOrder::AcrossFromLeft, L"Across from Left"}, {PageOrder::AcrossFromRight, L"Across from Right"},
        {PageOrder::DownFromLeft, L"Down from Left"},     {PageOrder::DownFromRight, L"Down from Right"},
    };
    for (const auto& [order, words] : orders) {
        settings.layout.pageOrder = order;
        EXPECT_EQ(report.ValueOf(PageSetup, L"Page order"), words) << static_cast<int>(order);
    }
    // Edging::Last has no words of its own: the row must stay, with an empty value.
    const std::pair<Edging, const wchar_t*> borders[] = {
        {Edging::None, L"None"},
        {Edging::SolidLine, L"Solid Line"},
        {Edging::DashLine, L"Dashed Line"},
        {Edging::DottedLine, L"Dotted Line"},
        {Edging::DashDot, L"Dash and Dot"},
        {Edging::DashDotDot, L"Dash and Two Dots"},
        {Edging::ShadeSolidLine, L"Shadow"},
        {Edging::Transparency, L"Transparency Frame"},
        {Edging::DoubleLine, L"Double Line"},
        {Edging::PageBorder, L"Crop Marks"},
        {Edging::Corner, L"Corner Marks"},
        {Edging::Last, L""},
    };
    for (const auto& [edging, words] : borders) {
        settings.layout.edging = edging;
        EXPECT_EQ(report.ValueOf(PageSetup, L"Border"), words) << static_cast<int>(edging);
    }
}

TEST(SummaryPageSetup, NamesTheOutputSizeOnlyWhenItIsChosenApart) {
    SummaryFixture report;
    FullDevmode& settings = report.Settings();
    settings.job.pageSize.id = PaperId::A3;
    // The name of A3 is taken from the report itself, so the test does not depend on how the
    // printer words it. The check below makes sure it is a real name, as two empty values would
    // also compare equal.
    const std::optional<std::wstring> a3 = report.ValueOf(PageSetup, L"Page size");
    ASSERT_TRUE(a3 && !a3->empty());
    settings.job.pageSize.id = PaperId::A4;
    settings.job.outputSize.id = PaperId::A3;
    // A3 is already stored as the output size here, but it counts only once the flag below says
    // that the sizes differ.
    EXPECT_EQ(report.ValueOf(PageSetup, L"Output size"), L"Match Page Size");
    settings.job.printFlags = {PrintFlag::OutputSizeDiffers};
    EXPECT_EQ(report.ValueOf(PageSetup, L"Output size"), a3);
    // The page size is still A4, which proves that the output row took its name from the output
    // size.
    EXPECT_NE(report.ValueOf(PageSetup, L"Page size"), a3);
}

TEST(SummaryPageSetup, ScalesByHandOnlyInTheScalingLayout) {
    SummaryFixture report;
    FullDevmode& settings = report.Settings();
    settings.layout.scalePercent = 150;
    // Null lines mean that the caption must not appear at all. Normal and Booklet keep the rows
    // and show the stored 150%, but with the switch "Off"; only Scaling turns it "On".
    const std::pair<PageLayout, const wchar_t*> layouts[] = {
        {PageLayout::Normal, L"Scale by hand\tOff\r\n\t150%\r\n"},
        {PageLayout::Scaling, L"Scale by hand\tOn\r\n\t150%\r\n"},
        {PageLayout::Booklet, L"Scale by hand\tOff\r\n\t150%\r\n"},
        {PageLayout::Poster, nullptr},
    };
    for (const auto& [layout, lines] : layouts) {
        settings.job.pageLayout = layout;
        const std::wstring text = report.Part(PageSetup);
        if (lines) {
            EXPECT_NE(text.find(lines), std::wstring::npos) << static_cast<int>(layout) << text;
        } else {
            EXPECT_EQ(text.find(L"Scale by hand"), std::wstring::npos) << static_cast<int>(layout);
        }
    }
}

TEST(SummaryPageSetup, AValueOutsideItsMapEndsItsLineEmpty) {
    SummaryFixture report;
    FullDevmode& settings = report.Settings();
    settings.job.pageLayout = PageLayout::Nup;
    settings.layout.pageOrder = static_cast<PageOrder>(99);
    settings.layout.edging = static_cast<Edging>(200);
    settings.job.pageSize.id = static_cast<PaperId>(0x7777);
    // Fills the field to its last character and leaves no terminator, so a reader that looks for
    // one would run on into the next field.
    std::ranges::fill(settings.watermark.name, L'N');
    settings.watermark.flags = {WatermarkFlag::On};
    settings.watermark.font.weight = 500;
    // Taken after the last change and before the first report, so that the byte comparison at the
    // end covers the reports alone.
    const FullDevmode before = settings;

    const std::wstring text = report.Part(PageSetup);
    // The next caption is part of the search, which proves that the empty value still ends its
    // line and does not swallow the one after it.
    EXPECT_NE(text.find(L"Page order\t\r\nPrint a watermark\t"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"Border\t\r\n"), std::wstring::npos);
    EXPECT_EQ(report.ValueOf(PageSetup, L"  Name"), std::wstring(32, L'N')) << "read within the field";
    EXPECT_EQ(report.ValueOf(PageSetup, L"  Style"), L"Regular") << "the nearer of the two weights offered";
    // An unlisted paper reads as the description's default one.
    EXPECT_FALSE(report.ValueOf(PageSetup, L"Page size").value().empty());
    EXPECT_TRUE(HaveSameBytes(before, settings)) << "a report changes no setting";
}

TEST(SummaryPaperSources, NameTheSourceOfEachPageInEveryMode) {
    SummaryFixture report(SamplePrinter::Mono);
    // Refers to the fixture's own settings, so each mode set through it shows in the next call of
    // Rows.
    PaperSourceBlock& sources = report.Settings().paperSource;
    struct Case {
        PaperSelection mode;
        std::vector<std::wstring> captions;
    };
    // Only the leading captions are listed, since more rows may follow. For InsertSheet just the
    // first row is pinned.
    const Case cases[] = {
        {PaperSelection::AllPages, {L"Pages", L"Paper source"}},
        {PaperSelection::FirstLast, {L"Pages", L"First page", L"Other pages", L"Last page"}},
        {PaperSelection::FirstSecondLast, {L"Pages", L"First page", L"Second page", L"Other pages", L"Last page"}},
        {PaperSelection::Transparency, {L"Pages", L"Interleaf sheets", L"Print on the interleaf sheets"}},
        {PaperSelection::AddCover, {L"Pages", L"Cover page", L"Other pages"}},
        {PaperSelection::InsertSheet, {L"Pages"}},
    };
    for (const Case& test : cases) {
        sources.selection = test.mode;
        std::vector<std::wstring> captions;
        for (const ReportRow& row : report.Rows(PaperSource)) captions.push_back(row.caption);
        // Must come before the resize, which would otherwise pad a short list with empty captions
        // and hide how many rows there were.
        ASSERT_GE(captions.size(), test.captions.size());
        captions.resize(test.captions.size());
        EXPECT_EQ(captions, test.captions) << static_cast<int>(test.mode);
        // value() throws if the row is missing, which fails the test too.
        EXPECT_FALSE(report.ValueOf(PaperSource, L"Pages").value().empty());
    }
}

TEST(SummaryPageSetup, ShowsTheTextFontOnlyWhenATextIsPrinted) {
    SummaryFixture report;
    LayoutBlock& layout = report.Settings().layout;
    // An empty position lacks the Printed flag. All three texts have to be off, since one that is
    // printed is enough to bring the font rows back, as the page number does below.
    layout.datePosition = {};
    layout.userNamePosition = {};
    layout.pageNumberPosition = {};
    EXPECT_FALSE(report.ValueOf(PageSetup, L"Font"));
    layout.pageNumberPosition = {TextPosition::Printed, TextPosition::LowerCentre};
    layout.textColour = RGB(0, 0, 128);
    layout.textFont.size = 12;
    EXPECT_EQ(report.ValueOf(PageSetup, L"Size"), L"12 points");
    EXPECT_EQ(report.ValueOf(PageSetup, L"Color"), L"Navy");
    // A colour without a name in the list reads "Unknown"; its numbers are not shown.
    layout.textColour = RGB(1, 2, 3);
    EXPECT_EQ(report.ValueOf(PageSetup, L"Color"), L"Unknown");
}

TEST(SummaryParts, RuleLinesAreTheCopysAlone) {
    SummaryFixture report;
    const std::wstring rule = std::wstring(72, L'-') + L"\r\n";
    // The reader decides about these lines. Page setup has two of them, a number that the count in
    // the test of the copied report builds on.
    EXPECT_EQ(CountOf(report.Part(PageSetup, ReportReader::Clipboard), rule), 2u);
    EXPECT_EQ(CountOf(report.Part(PageSetup), rule), 0u);
}

TEST(SummaryParts, OtherNumbersGiveAnEmptyPart) {
    SummaryFixture report;
    // 7 and -4 lie outside the known parts and give an empty text instead of a failure. The
    // separator is a part too, drawn with equals signs, so it is not mistaken for a rule line of
    // hyphens.
    EXPECT_EQ(report.Part(static_cast<ReportPart>(7)), L"");
    EXPECT_EQ(report.Part(static_cast<ReportPart>(-4)), L"");
    EXPECT_EQ(report.Part(Separator), L"\r\n" + std::wstring(72, L'=') + L"\r\n");
}

TEST(SummaryParts, TheHeaderNamesTheModelWithinItsField) {
    SummaryFixture report;
    // Leaves the model name without a terminator. Exactly 32 characters must come out, the length
    // of the field.
    std::ranges::fill(report.Settings().header.modelName, L'M');
    const auto rows = report.Rows(Header);
    // Guards the two index accesses below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, std::wstring(32, L'M'));
    EXPECT_EQ(rows[1].value, report.printer.Name());
}

TEST(CopiedReport, HoldsTheSectionsOfTheModelUnderTheirTitles) {
    struct Case {
        SamplePrinter sample;
        std::vector<UINT> titles;
    };
    // The colour model has two sections more, for colour and for exceptions, both between quality
    // and device settings.
    const Case cases[] = {
        {SamplePrinter::Mono, {IDS_PAGE_SETUP, IDS_FINISHING, IDS_PAPER_SOURCE, IDS_QUALITY, IDS_DEVICE_SETTINGS}},
        {SamplePrinter::Colour,
         {IDS_PAGE_SETUP, IDS_FINISHING, IDS_PAPER_SOURCE, IDS_QUALITY, IDS_COLOR, IDS_EXCEPTION_SETTINGS,
          IDS_DEVICE_SETTINGS}},
    };
    for (const Case& test : cases) {
        SummaryFixture report(test.sample);
        const std::wstring text = BuildCopiedReport(report.Context(), report.Settings());
        // One separator follows the header and one each section: 6 for the mono sample, 8 for the
        // colour one.
        EXPECT_EQ(CountOf(text, kReportSeparatorLine), test.titles.size() + 1);
        size_t at = text.find(kReportSeparatorLine);
        for (UINT title : test.titles) {
            const std::wstring line = std::wstring(kReportSeparatorLine) + report.Text(title) + L"\r\n";
            at = text.find(line, at);
            ASSERT_NE(at, std::wstring::npos) << report.Text(title);
            // Moves past the start of the title just found, so the next one must come later in the
            // text. The loop thus checks the order as well as the presence.
            ++at;
        }
        EXPECT_TRUE(text.starts_with(report.Part(Header) + std::wstring(kReportSeparatorLine)));
        EXPECT_NE(text.find(report.Text(IDS_SUMMARY_SYSTEM_INFORMATION)), std::wstring::npos);
        // The paper-source section rules off its covers and tab paper where the model has them.
        const std::wstring beforePaperSource =
            text.substr(0, text.find(std::wstring(kReportSeparatorLine) + report.Text(IDS_PAPER_SOURCE) + L"\r\n"));
        // Two come from page setup and one from finishing. The count stops before the paper
        // source, whose number of rule lines depends on the model.
        EXPECT_EQ(CountOf(beforePaperSource, std::wstring(72, L'-')), 3u)
            << "the rule lines of page setup and finishing";
    }
}

TEST(SummaryAddins, ListEachAddinWithItsFilesInTheValueColumn) {
    SummaryFixture report;
    ReportText text;
    SummaryWriter writer(report.Context(), report.Settings(), text);
    const AddinInfoRecord addin{.productName = L"Stamp Kit",
                                .version = L"1.2",
                                .copyright = L"Someone",
                                .date = L"2026-03-01",
                                .files = L"one.dll\ntwo.dll\nthree.dll",
                                .signatureValid = true};
    // Two equal records show that the heading is repeated for each add-in and that nothing stands
    // between them. The first file shares the line of its caption, and later ones are indented by
    // two tabs.
    AppendAddinList(writer, {addin, addin});
    const std::wstring one =
        L"Add-in\t\r\nProduct name\tStamp Kit\r\nVersion\t1.2\r\nSignature\tVerified\r\n"
        L"Copyright\tSomeone\r\nDate\t2026-03-01\r\nFiles\tone.dll\r\n\t\ttwo.dll\r\n"
        L"\t\tthree.dll\r\n";
    EXPECT_EQ(text.Text(), one + one);

    // The text grows with every append, so the second case needs a text and a writer of its own.
    ReportText ended;
    SummaryWriter endedWriter(report.Context(), report.Settings(), ended);
    AppendAddinList(endedWriter, {{.productName = L"A", .files = L"one.dll\n"}});
    EXPECT_TRUE(ended.Text().ends_with(L"Files\tone.dll\r\n")) << "a last line feed adds no line";
}

TEST(SummaryAddins, StayWithinThePart) {
    SummaryFixture report;
    ReportText text;
    SummaryWriter writer(report.Context(), report.Settings(), text);
    // One such record takes about 100 characters, so a hundred of them ask for some 10,000. The
    // test reaches the limit only while the capacity is smaller than that; the text must then stop
    // one character short of it.
    AppendAddinList(writer, std::vector<AddinInfoRecord>(100, {.productName = L"Long", .files = L"a\nb\nc"}));
    EXPECT_EQ(text.Text().size(), kReportPartCapacity - 1);
}

TEST(SummaryLengths, FollowTheUnitAndTheSeparatorOfTheUser) {
    SummaryFixture report;
    UserData& user = report.sheet.User();
    ReportText text;
    // Built before the unit and the separator are set, yet expected to follow them, so the writer
    // must read the user's choice at each call and not keep a copy.
    const SummaryWriter writer(report.Context(), report.Settings(), text);
    struct Case {
        bool inches;
        int length;
        std::wstring tenths;
        std::wstring whole;
    };
    // The same number is read as tenths of a millimetre and as whole ones: 254 is 25.4 mm or 1,00
    // in., and 254 mm or 10,0 in. Inches are rounded, not cut: 12 tenths are 0.047 in. and read
    // 0,05. The minus sign must survive a whole part of 0, as in -0,5 mm.
    const Case cases[] = {
        {false, 125, L"12,5 mm", L"125 mm"},    {false, -13, L"-1,3 mm", L"-13 mm"},
        {false, -5, L"-0,5 mm", L"-5 mm"},      {true, 254, L"1,00 in.", L"10,0 in."},
        {true, -13, L"-0,05 in.", L"-0,5 in."}, {true, 12, L"0,05 in.", L"0,5 in."},
    };
    // A custom separator makes the expected texts independent of the locale of the machine that
    // runs the test.
    user.GetUtility().localeText.SetSource(SeparatorSource::Custom, L",");
    for (const Case& test : cases) {
        user.SetShowsInches(test.inches);
        EXPECT_EQ(writer.TenthsMmLength(test.length), test.tenths) << test.length;
        EXPECT_EQ(writer.WholeMmLength(test.length), test.whole) << test.length;
    }
}

}  // namespace
}  // namespace vms::test
