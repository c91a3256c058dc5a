// Both sheets of the built DLL on every model that the driver serves, as a user opens them from a program and from the
// printer folder.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/file.h"
#include "entry/entry_bench.h"
#include "platform/driver_interface.h"
#include "platform/library.h"
#include "preview/device/device_families.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "sheets/framework/dialog_registry.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/layout_check.h"
#include "tools/desktop/tour.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using desktop::TopWindow;
using desktop::Window;
using testing::IsEmpty;

/// Every model of the feature table that is not a stand-in for unknown numbers.
std::vector<ModelNumber> ServedModels() {
    std::vector<ModelNumber> models{95, 96, 97};
    for (ModelNumber model = 1001; model <= 1063; ++model) models.push_back(model);
    models.insert(models.end(), {5001, 5002});
    return models;
}

/// The sample printer whose papers, trays and options are most like the model's.
SamplePrinter SampleLike(ModelNumber model) {
    InstallModelPatches();  // as the driver has done by the time that any page asks
    const bool colour = TestModelFeature(model, Feature::ColorPage);
    const bool line = GetDeviceFamily(model).line != nullptr;
    if (line) return colour ? SamplePrinter::ColourProduction : SamplePrinter::Production;
    return colour ? SamplePrinter::Colour : SamplePrinter::Mono;
}

/// The first model of each set of templates: touring it opens every dialog in the form that the others of its set
/// show. Touring every model would take three minutes.
const std::set<ModelNumber>& ModelsOfTheirOwnLook() {
    static const std::set<ModelNumber> models = [] {
        std::map<std::vector<UINT>, ModelNumber> looks;
        for (const ModelNumber model : ServedModels()) {
            std::vector<UINT> templates;
            for (const DialogKindRow& row : DialogKindTable()) {
                templates.push_back(ChooseDialogTemplate(row.kind, {.model = model}));
            }
            looks.try_emplace(templates, model);
        }
        std::set<ModelNumber> firsts;
        for (const auto& [look, model] : looks) firsts.insert(model);
        return firsts;
    }();
    return models;
}

TestPrinterOptions OptionsLike(SamplePrinter sample) {
    TestPrinterOptions options{.calledBySpooler = true};
    if (const std::wstring configuration = FilesOf(sample).configuration; !configuration.empty()) {
        options.configuration = ReadWholeFile(configuration);
    }
    return options;
}

class EveryModel : public EntryBench, public testing::WithParamInterface<ModelNumber> {
protected:
    /// What the driver makes of a DEVMODE without asking the user.
    Bytes Convert(Bytes devmode) {
        Bytes output(devmode.size());
        EXPECT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(output), AsDevmode(devmode),
                                      DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        return output;
    }

    /// The driver takes a valid DEVMODE whole, and keeps what it made of it. Answers that.
    Bytes ExpectValid(const Bytes& devmode) {
        const auto& header = *reinterpret_cast<const DEVMODEW*>(devmode.data());
        EXPECT_EQ(header.dmSize + header.dmDriverExtra, devmode.size());
        const Bytes converted = Convert(devmode);
        EXPECT_TRUE(Convert(converted) == converted);
        return converted;
    }

    Bytes DefaultDevmode() {
        const LONG size = DocumentPropertiesW(nullptr, printer.Handle(), name.data(), nullptr, nullptr, 0);
        Bytes devmode(static_cast<size_t>(std::max(size, 0L)));
        EXPECT_GT(size, static_cast<LONG>(sizeof(DEVMODEW)));
        EXPECT_EQ(
            DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), nullptr, DM_OUT_BUFFER),
            IDOK);
        return devmode;
    }

    /// Opens the document sheet on `devmode`, lets `look` work it and presses OK.
    void OpenPreferences(Bytes& devmode, const std::function<void(const Window&)>& look) {
        LONG answer = -1;
        desktop::Drive(
            [&] {
                answer = DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode),
                                             AsDevmode(devmode), DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
            },
            [&] { LookAndConfirm(look); });
        EXPECT_EQ(answer, IDOK);
    }

    void OpenProperties(const std::function<void(const Window&)>& look) {
        const DriverModule driver;
        DEVICEPROPERTYHEADER header{
            .cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};
        EXPECT_EQ(RunSheet(EXPORT_OF(driver, DrvDevicePropertySheets), &header, [&] { LookAndConfirm(look); }),
                  DWORD{CPSUI_OK});
    }

    static void LookAndConfirm(const std::function<void(const Window&)>& look) {
        const Window sheet = TopWindow();
        ASSERT_FALSE(sheet.IsMessageBox()) << testing::PrintToString(sheet.MessageText());
        look(sheet);
        sheet.Control(IDOK).Click();
        EXPECT_FALSE(desktop::FindTopWindow()) << "OK was refused";
    }

    /// Each page in turn, with nothing to say and everything in its place.
    static void ShowEachPage(const Window& sheet) {
        for (const std::wstring& title : sheet.Tabs().Entries()) {
            const Window page = sheet.ShowPage(title);
            ASSERT_FALSE(TopWindow().IsMessageBox())
                << title << ": " << testing::PrintToString(TopWindow().MessageText());
            EXPECT_THAT(desktop::CheckLayout(page.Handle()), IsEmpty()) << testing::PrintToString(title);
        }
    }

    /// Each page and each dialog that a "..." button opens, all cancelled again.
    static void Tour(const Window& sheet) {
        desktop::Tour(sheet, [](const Window&, const Window& content, const std::wstring& route) {
            EXPECT_THAT(desktop::CheckLayout(content.Handle()), IsEmpty()) << testing::PrintToString(route);
        });
    }

    std::vector<std::wstring> DocumentPages() const {
        std::vector<std::wstring> pages = {L"Page Setup", L"Finishing", L"Paper Source", L"Quality"};
        // Not every colour model has a page for it.
        if (ChooseDialogTemplate(DialogKind::Color, {.model = GetParam()}) != kNoTemplate) pages.push_back(L"Color");
        if (HasExceptionPages(GetParam())) pages.push_back(L"Exceptions");
        return pages;
    }

    SamplePrinter sample = SampleLike(GetParam());
    TestPrinter printer{DescriptionForModel(GetParam(), sample), OptionsLike(sample)};
    std::wstring name = printer.Name();
};

TEST_P(EveryModel, BothSheetsShowEveryPageAndReturnAValidDevmode) {
    Bytes devmode = DefaultDevmode();
    ExpectValid(devmode);
    OpenPreferences(devmode, [&](const Window& sheet) {
        EXPECT_EQ(sheet.Tabs().Entries(), DocumentPages());
        ShowEachPage(sheet);
    });
    const Bytes shown = ExpectValid(devmode);
    if (ModelsOfTheirOwnLook().contains(GetParam())) {
        OpenPreferences(devmode, Tour);
        EXPECT_TRUE(ExpectValid(devmode) == shown) << "a dialog that was cancelled left a change";
    }

    OpenProperties([](const Window& sheet) {
        EXPECT_EQ(sheet.Tabs().Entries(), std::vector<std::wstring>{L"Device Settings"});
        ShowEachPage(sheet);
        if (ModelsOfTheirOwnLook().contains(GetParam())) Tour(sheet);
    });
    // What the device sheet stored does not spoil the program's settings.
    ExpectValid(devmode);
}

INSTANTIATE_TEST_SUITE_P(Served, EveryModel, testing::ValuesIn(ServedModels()), testing::PrintToStringParamName());

// ---- Dialogs whose button stays off until their setting is chosen, which a tour of the defaults cannot open

struct GatedDialog {
    DialogKind kind;
    const wchar_t* page;
    int button;
    void (*choose)(FullDevmode&);
    /// Whose rules leave the setting out.
    std::optional<SamplePrinter> notOffered = std::nullopt;
};

constexpr GatedDialog kGatedDialogs[] = {
    {DialogKind::BookletOptions, L"Finishing", IDC_BOOKLET_OPTIONS,
     [](FullDevmode& d) { d.job.pageLayout = PageLayout::Booklet; }},
    {DialogKind::MixPaperSetting, L"Finishing", IDC_MIXED_PAPER_DETAILS,
     [](FullDevmode& d) {
         d.model.output.mixedPaper.Set(MixedPaperFlag::On);
         d.job.outputSize.id = PaperId::A4;
     },
     SamplePrinter::Mono},
    {DialogKind::SecuredPrintConfirm, L"Page Setup", IDC_JOB_OPERATION_DETAILS,
     [](FullDevmode& d) { d.job.operation = JobOperation::Secured; }},
};

struct GatedCase {
    const GatedDialog* dialog;
    ModelNumber model;
    UINT templateId;
};

void PrintTo(const GatedCase& gated, std::ostream* out) {
    *out << ToRaw(gated.dialog->kind) << '_' << gated.model;
}

/// Each template of each gated dialog, on the first model that has it and whose sample printer offers the setting.
std::vector<GatedCase> GatedCases() {
    std::vector<GatedCase> cases;
    for (const GatedDialog& dialog : kGatedDialogs) {
        std::map<UINT, ModelNumber> models;
        for (const ModelNumber model : ServedModels()) {
            if (SampleLike(model) != dialog.notOffered) {
                models.try_emplace(ChooseDialogTemplate(dialog.kind, {.model = model}), model);
            }
        }
        for (const auto& [id, model] : models) cases.push_back({&dialog, model, id});
    }
    return cases;
}

class GatedDialogs : public EntryBench, public testing::WithParamInterface<GatedCase> {
protected:
    static HRSRC WINAPI RecordTemplate(HMODULE module, LPCWSTR id, LPCWSTR type) {
        if (type == RT_DIALOG && IS_INTRESOURCE(id)) loadedTemplates.insert(LOWORD(reinterpret_cast<ULONG_PTR>(id)));
        return findResource(module, id, type);
    }

    static std::wstring DriverPath(HANDLE printer) {
        DWORD size = 0;
        GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &size);
        Bytes buffer(size);
        if (!GetPrinterDriverW(printer, nullptr, 2, buffer.data(), size, &size)) return {};
        return reinterpret_cast<const DRIVER_INFO_2W*>(buffer.data())->pConfigFile;
    }

    static inline std::set<UINT> loadedTemplates;
    static inline decltype(&FindResourceW) findResource = nullptr;

    const GatedCase& gated = GetParam();
    SamplePrinter sample = SampleLike(gated.model);
    TestPrinter printer{DescriptionForModel(gated.model, sample), OptionsLike(sample)};
    std::wstring name = printer.Name();
};

TEST_P(GatedDialogs, OpenFromTheirButtonOnceTheirSettingIsChosen) {
    // The spooler loads the driver that this holds, and so keeps it where the hook is.
    const UniqueModule driver = LoadLibraryByPath(DriverPath(printer.Handle()));
    ASSERT_TRUE(driver);
    const ImportHook record(driver.Get(), "FindResourceW", RecordTemplate);
    findResource = record.Original<decltype(FindResourceW)>();
    loadedTemplates.clear();

    Bytes devmode = DevmodeOf(printer, gated.dialog->choose);
    desktop::Drive(
        [&] {
            DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), AsDevmode(devmode),
                                DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
        },
        [&] {
            const Window sheet = TopWindow();
            sheet.ShowPage(gated.dialog->page).Control(gated.dialog->button).Click();
            const Window dialog = TopWindow();
            ASSERT_NE(dialog.Handle(), sheet.Handle());
            ASSERT_FALSE(dialog.IsMessageBox()) << testing::PrintToString(dialog.MessageText());
            EXPECT_THAT(desktop::CheckLayout(dialog.Handle()), IsEmpty());
            dialog.Control(IDCANCEL).Click();
            sheet.Control(IDCANCEL).Click();
        });
    EXPECT_TRUE(loadedTemplates.contains(gated.templateId)) << gated.templateId;
}

INSTANTIATE_TEST_SUITE_P(Served, GatedDialogs, testing::ValuesIn(GatedCases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vms::test
