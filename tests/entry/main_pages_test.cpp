// The real pages in the built DLL, as programs and the printer folder reach them.
#include <gmock/gmock.h>

#include "entry/entry_bench.h"
#include "entry/ps_customizer.h"
#include "entry/sheets/property_sheets.h"
#include "platform/driver_interface.h"
#include "resources/device/ids.h"
#include "resources/finishing/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/quality/ids.h"
#include "sheets/framework/dialog_registry.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using desktop::TopWindow;
using desktop::Window;

class MainPages : public EntryBench {
protected:
    /// Answers the settings that the program has afterwards.
    FullDevmode OpenPreferences(const std::function<void(const Window&)>& script) {
        Bytes devmode = DevmodeOf(printer);
        desktop::Drive(
            [&] {
                DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), AsDevmode(devmode),
                                    DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
            },
            [&] { script(TopWindow()); });
        return Expand(printer, devmode);
    }

    TestPrinter printer{SamplePrinter::Production, {.calledBySpooler = true}};
    std::wstring name = printer.Name();
};

TEST_F(MainPages, OkReturnsWhatEachPageChangedAndCancelNothing) {
    for (const int button : {IDCANCEL, IDOK}) {
        const FullDevmode settings = OpenPreferences([&](const Window& sheet) {
            sheet.Control(IDC_PAGE_SIZE).Select(L"A3");
            sheet.ShowPage(L"Finishing").Control(IDC_FINISH_METHOD).Select(L"Group");
            sheet.ShowPage(L"Paper Source").Control(IDC_PAPER_SOURCE).Select(L"Drawer 1");
            sheet.ShowPage(L"Quality").Control(IDC_MIRROR_PRINT).Click();
            sheet.Control(button).Click();
        });
        EXPECT_THAT(
            (std::array{settings.pub.dmPaperSize == DMPAPER_A3, settings.finisher.flags.Has(FinisherFlag::Group),
                        settings.pub.dmDefaultSource == ToRaw(BinId::Cassette1),
                        settings.model.ps.flags.Has(PsFlag::Mirror)}),
            testing::Each(button == IDOK));
    }
}

TEST_F(MainPages, AnOptionRemovedOnTheDevicePageIsNoLongerOffered) {
    const auto countSources = [&] {
        size_t count = 0;
        OpenPreferences([&](const Window& sheet) {
            count = sheet.ShowPage(L"Paper Source").Control(IDC_PAPER_SOURCE).Entries().size();
        });
        return count;
    };
    const size_t withDecks = countSources();

    const DriverModule driver;
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};
    RunSheet(EXPORT_OF(driver, DrvDevicePropertySheets), &header, [] {
        TopWindow().Control(IDC_PEDESTAL_UNIT).Select(0);
        TopWindow().Control(IDOK).Click();
    });
    EXPECT_LT(countSources(), withDecks);
}

TEST_F(MainPages, ASheetThatCannotLoadOneOfItsPagesDoesNotOpen) {
    static UINT missing;
    static decltype(&FindResourceW) find;
    const ImportHook hook(
        nullptr, "FindResourceW", +[](HMODULE module, LPCWSTR id, LPCWSTR type) -> HRSRC {
            return type == RT_DIALOG && id == MAKEINTRESOURCEW(missing) ? nullptr : find(module, id, type);
        });
    find = hook.Original<decltype(FindResourceW)>();
    const auto context = DriverContext::Create({.printer = printer.Handle()});

    // Answers what the first reason answered, and closes a sheet that opened.
    using SheetFunction = LONG (*)(EntryCall&, PROPSHEETUI_INFO*, LPARAM);
    const auto open = [](SheetFunction function, void* header) {
        PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT,
                              .pfnComPropSheet = [](HANDLE, UINT, LPARAM page, LPARAM) { return page; },
                              .lParamInit = reinterpret_cast<LPARAM>(header)};
        const LONG answer = [&] {
            EntryCall call(L"Test", GetCustomizerOverrideTable);
            return function(call, &info, info.lParamInit);
        }();
        if (answer > 0) {
            info.Reason = PROPSHEETUI_REASON_DESTROY;
            EntryCall call(L"Test", GetCustomizerOverrideTable);
            EXPECT_EQ(function(call, &info, 0), 1);
        }
        return answer;
    };
    DOCUMENTPROPERTYHEADER document{
        .cbSize = sizeof document, .hPrinter = printer.Handle(), .pszPrinterName = name.data(), .fMode = DM_IN_PROMPT};
    DEVICEPROPERTYHEADER device{.cbSize = sizeof device, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};

    const struct {
        SheetFunction function;
        void* header;
        DialogKind page;
    } kSheets[] = {
        {DocumentPropertySheets, &document, DialogKind::Finishing},
        {DevicePropertySheets, &device, DialogKind::DeviceSettings},
    };
    for (const auto& sheet : kSheets) {
        missing = 0;
        EXPECT_EQ(open(sheet.function, sheet.header), 1);
        missing = GetDialogTemplateId(*context, sheet.page);
        EXPECT_EQ(open(sheet.function, sheet.header), -1);
    }
}

}  // namespace
}  // namespace vms::test
