#include <gtest/gtest.h>

#include <atomic>
#include <cwctype>
#include <thread>

#include "dialogs/open_dialog.h"
#include "dialogs/summary/summary_dialogs.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/features/model_features.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/quality/ids.h"
#include "resources/summary/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "summary/report/report_rows.h"
#include "support/device/simulated_printer.h"

namespace vms::test {
namespace {

using namespace desktop;

std::optional<std::wstring> ClipboardText() {
    std::optional<std::wstring> text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(block))) {
            text = chars;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

void ClearClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

TEST(SummarySheet, ShowsEachPartInTwoColumnsWithOkInPlaceOfCancel) {
    for (const SamplePrinter sample : kSamplePrinters) {
        OpenPrinter open(sample);
        open.Settings().pub.dmCopies = 4;
        open.WorkSheet(PageGroup::Summary, [&](const Window& sheet) {
            const Window list = sheet.CurrentPage().Control(IDC_SUMMARY_LIST);
            const std::vector<std::wstring> captions = list.Entries();
            EXPECT_NE(std::ranges::find(captions, L"Copies"), captions.end());
            EXPECT_EQ(list.SelectedIndex(), 0);
            Perform([&] {
                const int width = ListView_GetColumnWidth(list.Handle(), 0);
                for (const std::wstring& caption : captions) {
                    EXPECT_LT(ListView_GetStringWidth(list.Handle(), caption.c_str()), width) << caption;
                }
            });
            EXPECT_FALSE(sheet.Control(IDCANCEL).IsVisible());
            RECT ok{};
            RECT cancel{};
            Perform([&] {
                GetWindowRect(sheet.Control(IDOK).Handle(), &ok);
                GetWindowRect(sheet.Control(IDCANCEL).Handle(), &cancel);
            });
            EXPECT_EQ(ok.left, cancel.left);
            sheet.Control(IDOK).Click();
        });
    }
}

TEST(SummarySheet, CopyPutsTheWholeReportOnTheClipboard) {
    OpenPrinter open;
    ClearClipboard();
    open.WorkSheet(PageGroup::Summary, [&](const Window& sheet) {
        // Any notification of the button copies.
        const Window page = sheet.CurrentPage();
        const auto button = reinterpret_cast<LPARAM>(page.Control(IDC_SUMMARY_COPY).Handle());
        Perform(
            [&] { SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(IDC_SUMMARY_COPY, BN_DOUBLECLICKED), button); });
        sheet.Control(IDOK).Click();
    });
    EXPECT_THAT(ClipboardText(), testing::Optional(BuildCopiedReport(open.Context(), open.Settings())));
}

TEST(SummarySheet, ABusyClipboardKeepsWhatItHas) {
    OpenPrinter open;
    ASSERT_TRUE(PutTextOnClipboard(L"before"));
    std::atomic<bool> held = false;
    std::atomic<bool> release = false;
    std::thread holder([&] {
        const UniqueWindow owner(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        held = OpenClipboard(owner.Get()) != FALSE;
        while (!release) Sleep(5);
        if (held) CloseClipboard();
    });
    while (!held) Sleep(5);
    EXPECT_FALSE(PutTextOnClipboard(L"after"));
    release = true;
    holder.join();
    EXPECT_EQ(ClipboardText(), L"before");
}

TEST(SummarySheet, TheColourAndExceptionPagesFallBackWhereThePrinterLacksThem) {
    OpenPrinter mono(SamplePrinter::Mono);
    EXPECT_EQ(ReportPartOfPage(mono.Context(), DialogKind::SummaryColor), ReportPart::PageSetup);
    EXPECT_EQ(ReportPartOfPage(mono.Context(), DialogKind::SummaryException), ReportPart::PageSetup);
    OpenPrinter colour(SamplePrinter::Colour);
    EXPECT_EQ(ReportPartOfPage(colour.Context(), DialogKind::SummaryColor), ReportPart::Color);
    EXPECT_EQ(ReportPartOfPage(colour.Context(), DialogKind::SummaryException), ReportPart::Exceptions);
    EXPECT_EQ(ReportPartOfPage(colour.Context(), DialogKind::SummaryDeviceSettings), ReportPart::AddinsAndDevice);
}

// The summary that a View Settings button opens starts at the part of the report that the page sets. The sheet below
// takes no input until it closes.
DialogKind ShownSummaryPage(const Window& page) {
    const Window sheet(GetAncestor(page.Handle(), GA_ROOT));
    page.Control(IDC_VIEW_SETTINGS).Click();
    const Window summary = TopWindow();
    EXPECT_NE(summary.Handle(), sheet.Handle());
    EXPECT_FALSE(sheet.IsEnabled());
    const CmProc* shown = GetDialogObject(summary.CurrentPage().Handle());
    const DialogKind kind = shown ? shown->Kind() : DialogKind::None;
    const std::vector<std::wstring> rows = summary.CurrentPage().Control(IDC_SUMMARY_LIST).Entries();
    EXPECT_FALSE(rows.empty());
    summary.Control(IDOK).Click();
    EXPECT_TRUE(sheet.IsEnabled());
    return kind;
}

TEST(SummarySheet, OpensFromTheViewSettingsButtonOfThePages) {
    OpenPrinter open;
    for (const auto [page, summary] : {std::pair{DialogKind::PageSetup, DialogKind::SummaryPageSetup},
                                       {DialogKind::Finishing, DialogKind::SummaryFinishing},
                                       {DialogKind::Quality, DialogKind::SummaryQuality}}) {
        open.WorkPage(page, [&](const Window& sheet) {
            EXPECT_EQ(ShownSummaryPage(sheet.CurrentPage()), summary);
            sheet.Control(IDCANCEL).Click();
        });
    }
}

TEST(SummarySheet, OpensAtTheExceptionPagesFromTheSheetOfARange) {
    OpenPrinter open;
    ExceptionRecord& range = open.Settings().model.exceptions[0] = kDefaultExceptionRecord;
    range.firstPage = 3;
    range.lastPage = 5;
    open.WorkPage(DialogKind::ExceptionSettings, [&](const Window& sheet) {
        EXPECT_EQ(ShownSummaryPage(sheet.CurrentPage()), DialogKind::SummaryException);
        sheet.CurrentPage().Control(IDC_EX_ADD).Click();
        const Window rangeSheet = TopWindow();
        EXPECT_EQ(ShownSummaryPage(rangeSheet.CurrentPage()), DialogKind::SummaryException);
        rangeSheet.Control(IDCANCEL).Click();
        sheet.Control(IDCANCEL).Click();
    });
}

// Switches and lists are worded by model; the summary words each as its page labels it, without the access key
// and the colon. A unit of the model's own series carries its series letter after those words.
struct LabelledPage {
    DialogKind page;
    ReportPart part;
    std::vector<int> labels;
    Feature needs = Feature::None;
};

TEST(SummarySheet, NamesTheSettingsAsTheirPagesLabelThem) {
    const LabelledPage pages[] = {
        {DialogKind::PageSetup,
         ReportPart::PageSetup,
         {IDC_PAGE_SIZE_LABEL, IDC_OUTPUT_SIZE_LABEL, IDC_COPIES_LABEL, IDC_ORIENTATION_LABEL, IDC_PAGE_LAYOUT_LABEL,
          IDC_SCALING, IDC_STAMP}},
        {DialogKind::Color,
         ReportPart::Color,
         {IDC_COLOR_LABEL, IDC_SOURCE_PROFILE_LABEL, IDC_OUTPUT_PROFILE_LABEL, IDC_FULL_GCR_PROFILE},
         Feature::ColorPage},
        {DialogKind::DeviceSettings,
         ReportPart::AddinsAndDevice,
         {IDC_BOX_NUMBER,
          IDC_DEPARTMENT,
          IDC_SET_USER_NAME,
          IDC_FEED_OPTIONS_LABEL,
          IDC_FINISHER_NAME_LABEL,
          IDC_PUNCHER_TYPE_LABEL,
          IDC_STACKER_NAME_LABEL,
          IDC_INSERTION_NAME_LABEL,

          IDC_PEDESTAL_SIDE_DECK,
          IDC_ENVELOPE_CASSETTE,
          IDC_OPTION_TRAY,
          IDC_COPY_TRAY,
          IDC_DEVICE_TRIMMER,
          IDC_TOP_BOTTOM_TRIMMER,
          IDC_INNER_BOOKLET_TRIMMER,
          IDC_BINDER,
          IDC_PAPER_FOLDING_UNIT,
          IDC_DOCUMENT_INSERTION_UNIT,
          IDC_INSERTION_FOLDING_UNIT,
          IDC_HARD_DISK,
          IDC_ZVU_SECURE_PRINT,
          IDC_DEVICE_SECURE_WATERMARK,
          IDC_PRO_PUNCHER}},
        {DialogKind::Quality,
         ReportPart::Quality,
         {IDC_RESOLUTION_LABEL, IDC_TONER_SAVE_LABEL, IDC_MODE_DETAIL_LABEL, IDC_MIRROR_PRINT}},
        // The summary lists advanced smoothing only for the models that have it, although the page always shows it.
        {DialogKind::Quality, ReportPart::Quality, {IDC_ADVANCED_SMOOTH_LABEL}, Feature::AdvancedSmoothing},
        {DialogKind::Finishing,
         ReportPart::Finishing,
         {IDC_PRINTING_LABEL, IDC_BINDING_LOCATION_LABEL, IDC_FINISH_METHOD_LABEL, IDC_SHIFT, IDC_COPY_FOR_OFFSET_LABEL,
          IDC_PUNCH, IDC_PUNCH_COMBO_LABEL, IDC_FOLD_LABEL, IDC_USE_COPY_FOR_STACK}},
        {DialogKind::PaperSource,
         ReportPart::PaperSource,
         {IDC_PAPER_SELECTION_LABEL, IDC_PAPER_METHOD_LABEL, IDC_PAPER_SOURCE_LABEL, IDC_PAPER_TYPE_LABEL}},
    };
    int compared = 0;
    for (const SamplePrinter sample : kSamplePrinters) {
        OpenPrinter open(sample);
        for (const LabelledPage& page : pages) {
            if (page.needs != Feature::None && !TestModelFeature(open.Context().GetModelNumber(), page.needs)) continue;
            const std::wstring report = BuildReportPart(open.Context(), open.Settings(), page.part);
            const auto captioned = [&](const std::wstring& caption) {
                for (std::size_t at = report.find(caption); at != std::wstring::npos;
                     at = report.find(caption, at + 1)) {
                    const std::wstring_view rest = std::wstring_view(report).substr(at + caption.size());
                    if (rest.starts_with(L'\t') ||
                        (rest.size() > 2 && rest[0] == L' ' && std::iswupper(rest[1]) && rest[2] == L'\t')) {
                        return true;
                    }
                }
                return false;
            };
            // Where no line comes between, the heading of the feeders or of the output options names the deck or the
            // finisher itself.
            const auto headingNames = [&](std::wstring_view heading) {
                const std::wstring start = L"\r\n" + std::wstring(heading) + L"\t";
                const std::size_t at = report.find(start);
                return at != std::wstring::npos && report.compare(at + start.size(), 2, L"\r\n") != 0;
            };
            open.WorkPage(page.page, [&](const Window& sheet) {
                for (const int control : page.labels) {
                    const std::optional<Window> label = sheet.CurrentPage().FindControl(control);
                    if (!label || !label->IsVisible()) continue;
                    std::wstring caption = label->Text();
                    std::erase(caption, L'&');
                    if (caption.ends_with(L':')) caption.pop_back();
                    const bool named = captioned(caption) ||
                                       (control == IDC_FEED_OPTIONS_LABEL && headingNames(L"Paper feeders")) ||
                                       (control == IDC_FINISHER_NAME_LABEL && headingNames(L"Output options"));
                    EXPECT_TRUE(named) << caption << L"\n" << report;
                    ++compared;
                }
                sheet.Control(IDCANCEL).Click();
            });
        }
    }
    // At least one label of every page of every printer; the mono printer has no colour page.
    EXPECT_GE(compared, static_cast<int>(std::size(pages) * std::size(kSamplePrinters)) - 1);
}

TEST(AboutDialog, ShowsTheVersionAndThePrintersIdentity) {
    OpenPrinter open;
    open.Work(DialogKind::About, [&](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_ABOUT_VERSION).Text().starts_with(L"Vemra PostScript 3 Printer Driver "));
        EXPECT_EQ(dialog.Control(IDC_ABOUT_DEVICE_ID).Text(), L"3.14");
        dialog.Control(IDOK).Click();
    });
}

TEST(AboutDialog, OpensWhenThePrinterDoesNotAnswer) {
    OpenPrinter open(SamplePrinter::Colour, [](TestPrinter& printer) { Equip(printer, "fault open=0xC09884C9"); });
    open.Work(DialogKind::About, [&](const Window& dialog) {
        EXPECT_FALSE(dialog.FindControl(IDC_ABOUT_DEVICE_ID));
        EXPECT_FALSE(dialog.Control(IDC_ABOUT_VERSION).Text().empty());
        dialog.Control(IDOK).Click();
    });
}

}  // namespace
}  // namespace vms::test
