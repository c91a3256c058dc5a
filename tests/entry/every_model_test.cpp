// Both sheets of the built DLL on every model that the driver serves, as a user opens them from a program and from the
// printer folder. Every string, picture and template that the driver asks for on the way must be in its language DLL.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "base/file.h"
#include "base/path.h"
#include "entry/entry_bench.h"
#include "entry/exports.h"
#include "platform/driver_interface.h"
#include "platform/library.h"
#include "preview/device/device_families.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/profiles/ids.h"
#include "resources/quality/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "resources/watermarks/ids.h"
#include "sheets/framework/dialog_registry.h"
#include "support/import_hook.h"
#include "support/missing_resources.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/layout_check.h"
#include "tools/desktop/tour.h"
#include "tools/install/printer_installer.h"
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

/// The served models, and the older numbers that per-model tables of paper sizes, sources and media still name; the
/// driver gives those the features of a number that it does not know. 98, 1000 and 1064 stand for the numbers that
/// no table names.
std::vector<ModelNumber> NamedModels() {
    constexpr ModelSet kOlder = "1-2, 4-28, 30-36, 38-85, 98";
    std::vector<ModelNumber> models = ServedModels();
    for (ModelNumber model = 1; model < 100; ++model) {
        if (kOlder.Has(model)) models.push_back(model);
    }
    models.insert(models.end(), {1000, 1064});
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
        for (const ModelNumber model : NamedModels()) {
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

/// The path of the printer's configuration module, which the spooler loads for its sheets.
std::wstring ConfigurationModule(HANDLE printer) {
    DWORD size = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &size);
    Bytes buffer(size);
    if (!GetPrinterDriverW(printer, nullptr, 2, buffer.data(), size, &size)) return {};
    return reinterpret_cast<const DRIVER_INFO_2W*>(buffer.data())->pConfigFile;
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
        const MissingResources watch(driver.Handle());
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
        if (!desktop::WaitUntilClosed(sheet)) {
            const std::optional<Window> top = desktop::FindTopWindow();
            ADD_FAILURE() << "OK was refused"
                          << (top && top->IsMessageBox() ? ": " + testing::PrintToString(top->MessageText()) : "");
        } else if (const std::optional<Window> top = desktop::FindTopWindow()) {
            ADD_FAILURE() << "left open after OK: " << testing::PrintToString(top->Text());
        }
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
    // The spooler loads the driver that this holds, and so keeps it where the watch is.
    const UniqueModule driver = LoadLibraryByPath(ConfigurationModule(printer.Handle()));
    ASSERT_TRUE(driver);
    const MissingResources watch(driver.Get());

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

INSTANTIATE_TEST_SUITE_P(Named, EveryModel, testing::ValuesIn(NamedModels()), testing::PrintToStringParamName());

// ---- Dialogs whose button stays off until their setting is chosen, which a tour of the defaults cannot open

/// A click on the way to a dialog, after the change that turns the button on. In a list of settings, the row comes
/// first: the button opens the dialog of the row.
struct Click {
    int button;
    void (*before)(const Window& window) = nullptr;
    const wchar_t* row = nullptr;
};

/// The entry of a list whose text holds `part`.
void SelectEntryWith(const Window& list, std::wstring_view part) {
    for (const std::wstring& entry : list.Entries()) {
        if (entry.find(part) != std::wstring::npos) return list.Select(entry);
    }
    std::string entries;
    for (const std::wstring& entry : list.Entries()) entries += testing::PrintToString(entry) + ' ';
    list.Fail("has no entry with that text, only " + entries);
}

struct GatedDialog {
    DialogKind kind;
    const wchar_t* page;
    std::vector<Click> clicks;
    /// The setting that turns the button on, where the DEVMODE holds it.
    void (*choose)(FullDevmode&) = nullptr;
    /// Whether the model's page shows the way there; all do when this is missing.
    bool (*shows)(ModelNumber) = nullptr;
    /// Whose rules leave the setting out, and the sample that the test's printer is made from in its place.
    std::optional<SamplePrinter> notOffered = std::nullopt;
    std::optional<SamplePrinter> instead = std::nullopt;
    /// Whether the printer needs an add-in installed.
    bool addin = false;
    /// How another program asks for the dialog, in place of a page of the printer's sheets.
    std::optional<SpotwiseMode> asked = std::nullopt;
    /// The dialog that it asks for, where that is another than the one to open.
    DialogKind askedFor = DialogKind::None;
    /// The pages that the dialog holds within itself.
    std::vector<UINT> within = {};
};

constexpr const wchar_t* kDevicePage = L"Device Settings";

bool HasColorDetails(ModelNumber model) {
    return ChooseDialogTemplate(DialogKind::ColorDetails, {.model = model}) != kNoTemplate;
}

void Tick(const Window& window, int box) {
    if (!window.Control(box).IsChecked()) window.Control(box).Click();
}

void SelectLast(const Window& window, int list) {
    window.Control(list).Select(static_cast<int>(window.Control(list).Entries().size()) - 1);
}

/// On the quality page of the sheet of a new exception, once its pages are given.
void ChooseExceptionHalftone(const Window& sheet) {
    sheet.Control(IDC_EX_RANGE).Type(L"1");
    sheet.ShowPage(L"Quality");
    SelectLast(sheet, IDC_EX_BW_HALFTONING);
}

void ChooseInsertedSheets(const Window& page) {
    page.Control(IDC_PAPER_SELECTION).Select(L"Insert Sheets");
}

/// Tab paper for all pages, from the media library: a job takes it only while it is collated and one-sided.
void ChooseTabPaper(const Window& page) {
    page.Control(IDC_PAPER_METHOD_TYPE).Click();
    page.Control(IDC_PAPER_SOURCE_TYPE_BUTTON).Click();
    const Window library = TopWindow();
    SelectEntryWith(library.Control(IDC_MEDIA_LIST), L"Tab");
    library.Control(IDOK).Click();
    ASSERT_EQ(TopWindow().Handle(), GetAncestor(page.Handle(), GA_ROOT))
        << "the library kept the tab paper out: " << testing::PrintToString(TopWindow().MessageText());
}

void ChooseStapling(const Window& page) {
    SelectEntryWith(page.Control(IDC_FINISH_METHOD), L"Staple");
}

void ChoosePerfectBinding(const Window& page) {
    SelectEntryWith(page.Control(IDC_PRINTING), L"Perfect Binding");
}

bool HasModel(ModelNumber model, const ModelSet& models) {
    return models.Has(model);
}

/// The models whose advanced colour settings have a button for the toner densities.
bool HasTonerDensities(ModelNumber model) {
    return HasModel(model, "1061-1062");
}

/// From the colour page through the toner densities to the sheet of fine adjustments.
const std::vector<Click> kToFineAdjustment = {
    {IDC_COLOR_DETAILS},
    {IDC_TONER_DENSITY_BUTTON, [](const Window& details) { SelectLast(details, IDC_TONER_DENSITY_ADJUST); }},
    {IDC_FINE_ADJUST}};

GatedDialog FineAdjustment(DialogKind page) {
    return {.kind = page, .page = L"Color", .clicks = kToFineAdjustment, .shows = HasTonerDensities};
}

const GatedDialog kGatedDialogs[] = {
    {.kind = DialogKind::BookletOptions,
     .page = L"Finishing",
     .clicks = {{IDC_BOOKLET_OPTIONS}},
     .choose = [](FullDevmode& d) { d.job.pageLayout = PageLayout::Booklet; }},
    {.kind = DialogKind::MixPaperSetting,
     .page = L"Finishing",
     .clicks = {{IDC_MIXED_PAPER_DETAILS}},
     .choose =
         [](FullDevmode& d) {
             d.model.output.mixedPaper.Set(MixedPaperFlag::On);
             d.job.outputSize.id = PaperId::A4;
         },
     .notOffered = SamplePrinter::Mono},
    {.kind = DialogKind::WaterMark,
     .page = L"Page Setup",
     .clicks = {{IDC_EDIT_STAMP, [](const Window& page) { Tick(page, IDC_STAMP); }}},
     .within = {IDD_WATERMARK_ATTRIBUTES, IDD_WATERMARK_POSITION, IDD_WATERMARK_PRINT_STYLE}},
    {.kind = DialogKind::SecuredPrintConfirm,
     .page = L"Page Setup",
     .clicks = {{IDC_JOB_OPERATION_DETAILS}},
     .choose = [](FullDevmode& d) { d.job.operation = JobOperation::Secured; }},
    {.kind = DialogKind::Staple,
     .page = L"Finishing",
     .clicks = {{IDC_STAPLE_POSITION, ChooseStapling}},
     // The desktop models show the button too, but have no finisher. The mono sample has none either, so the office
     // models like it get a printer with the colour sample's finisher.
     .shows =
         [](ModelNumber model) {
             return !TestModelFeature(model, Feature::SubsetStaple) && !HasModel(model, "1039-1040, 1049-1050");
         },
     .notOffered = SamplePrinter::Mono,
     .instead = SamplePrinter::Colour},
    {.kind = DialogKind::SubsetStaple,
     .page = L"Finishing",
     .clicks = {{IDC_STAPLE_POSITION, ChooseStapling}},
     .shows = [](ModelNumber model) { return TestModelFeature(model, Feature::SubsetStaple); }},
    {.kind = DialogKind::FoldDetails,
     .page = L"Finishing",
     .clicks = {{IDC_FOLD_DETAILS}},
     .choose = [](FullDevmode& d) { d.model.output.flags.Set(OutputFlag::CFold); }},
    {.kind = DialogKind::FoldDetails,
     .page = L"Finishing",
     .clicks = {{IDC_FOLD_DETAILS}},
     .choose = [](FullDevmode& d) { d.model.output.finishing.Set(FinishingFlag::MiddleFold); }},
    {.kind = DialogKind::FoldDetails,
     .page = L"Finishing",
     .clicks = {{IDC_FOLD_DETAILS}},
     .choose = [](FullDevmode& d) { d.model.output.finishing.Set(FinishingFlag::AccordionFold); }},
    {.kind = DialogKind::FinishingBinding,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_BINDING, ChoosePerfectBinding}}},
    {.kind = DialogKind::FinishingAdjust,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_BINDING, ChoosePerfectBinding}, {IDC_FINISHING_ADJUST}}},
    {.kind = DialogKind::FinishingBanner,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Banner Page"}},
     .choose = [](FullDevmode& d) { d.model.output.bannerFlags.Set(BannerFlag::On); },
     .shows = [](ModelNumber model) { return TestModelFeature(model, Feature::Banner); }},
    {.kind = DialogKind::FinishingJobNote,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Job Note"}}},
    {.kind = DialogKind::FinishingNumbering,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Number the Copies"}},
     .choose = [](FullDevmode& d) { d.model.output.flags.Set(OutputFlag::EmbedDocumentNumber); }},
    {.kind = DialogKind::FinishingDrawingShift,
     .page = L"Finishing",
     .clicks = {{IDC_FINISHING_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Shift the Image"}}},
    {.kind = DialogKind::TrueTypeSettings,
     .page = L"Quality",
     .clicks = {{IDC_QUALITY_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"TrueType Fonts"}}},
    {.kind = DialogKind::TrappingSet,
     .page = L"Quality",
     .clicks = {{IDC_QUALITY_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Trapping"}},
     .shows = [](ModelNumber model) { return HasModel(model, "1003-1004, 1006-1008, 1061-1062"); }},
    {.kind = DialogKind::TonerDensityCmyk,
     .page = L"Quality",
     .clicks = {{IDC_QUALITY_DETAILS}, {IDC_DETAIL_SUB_DIALOG, nullptr, L"Toner Density"}},
     .shows = [](ModelNumber model) { return HasModel(model, "1056-1057"); }},
    {.kind = DialogKind::HalftoneCustom,
     .page = L"Quality",
     .clicks = {{IDC_HALFTONE_SETTINGS}},
     .choose = [](FullDevmode& d) { d.model.colour.monoHalftone = MonoHalftone::Custom; }},
    {.kind = DialogKind::GrayscaleSettings,
     .page = L"Quality",
     .clicks = {{IDC_GRAYSCALE_SETTINGS}},
     .choose = [](FullDevmode& d) { d.model.ps.flags.Set(PsFlag::GreyMode); }},
    {.kind = DialogKind::AccountManagement,
     .page = kDevicePage,
     .clicks = {{IDC_ACCOUNT_MANAGEMENT, [](const Window& page) { page.Control(IDC_DEPARTMENT).Click(); }}},
     .shows = [](ModelNumber model) { return TestModelFeature(model, Feature::DepartmentManagement); }},
    {.kind = DialogKind::FormatSettings,
     .page = L"Page Setup",
     .clicks = {{IDC_PAGE_OPTIONS}, {IDC_FORMAT_SETTINGS}},
     .choose = [](FullDevmode& d) { d.layout.datePosition = {TextPosition::UpperLeft, TextPosition::Printed}; }},
    {.kind = DialogKind::ColorAdjustment,
     .page = L"Color",
     .clicks = {{IDC_COLOR_DETAILS},
                {IDC_RGB_COLOR_SETTING, [](const Window& w) { Tick(w, IDC_RGB_COLOR_ADJUSTMENT); }}},
     .shows = HasColorDetails},
    {.kind = DialogKind::ColorDetailsVelutone,
     .page = L"Color",
     .clicks = {{IDC_COLOR_DETAILS}, {IDC_VELUTONE_SETTINGS, [](const Window& w) { Tick(w, IDC_VELUTONE); }}},
     .shows = HasColorDetails},
    {.kind = DialogKind::ColorDetailsAdjustment,
     .page = L"Color",
     .clicks = {{IDC_COLOR_DETAILS},
                {IDC_TONER_ADJUSTMENT_BUTTON, [](const Window& w) { SelectLast(w, IDC_TONER_ADJUSTMENT); }}},
     .shows =
         [](ModelNumber model) {
             return HasModel(model, "1003-1004, 1006-1008, 1017-1018, 1020, 1036-1038, 1049-1050");
         }},
    {.kind = DialogKind::TonerDensityCmyk,
     .page = L"Color",
     .clicks = {kToFineAdjustment.begin(), kToFineAdjustment.end() - 1},
     .shows = HasTonerDensities},
    FineAdjustment(DialogKind::FineAdjustCyan),
    FineAdjustment(DialogKind::FineAdjustMagenta),
    FineAdjustment(DialogKind::FineAdjustYellow),
    FineAdjustment(DialogKind::FineAdjustBlack),
    {.kind = DialogKind::PaperType,
     .page = L"Paper Source",
     .clicks = {{IDC_PAPER_TYPE_BUTTON,
                 [](const Window& page) {
                     page.Control(IDC_PAPER_SELECTION).Select(L"Different for First, Others and Last");
                 }}},
     .shows = [](ModelNumber model) { return HasModel(model, "1016, 1032, 1049-1050, 1056-1057"); }},
    {.kind = DialogKind::AddinInfo, .page = L"Quality", .clicks = {{IDC_ADDIN_INFO}}, .addin = true},
    {.kind = DialogKind::MediaLibrarySettings,
     .page = L"Paper Source",
     .clicks = {{IDC_PAPER_SOURCE_TYPE_BUTTON,
                 [](const Window& page) { page.Control(IDC_PAPER_METHOD_TYPE).Click(); }}},
     .shows = [](ModelNumber model) { return TestModelFeature(model, Feature::MediaLibrary); }},
    {.kind = DialogKind::ExceptionHalftoneCustom,
     .page = L"Exceptions",
     .clicks = {{IDC_EX_ADD}, {IDC_EX_HALFTONE_SETTINGS, ChooseExceptionHalftone}},
     .shows = HasExceptionPages},
    {.kind = DialogKind::InsertingSheet,
     .page = L"Paper Source",
     .clicks = {{IDC_INSERTING_SHEET, ChooseInsertedSheets}}},
    {.kind = DialogKind::TabPaperDetails,
     .page = L"Paper Source",
     .clicks = {{IDC_INSERTING_SHEET, ChooseInsertedSheets},
                {IDC_TAB_PAPER_DETAILS,
                 [](const Window& dialog) { SelectEntryWith(dialog.Control(IDC_INSERT_SHEET), L"Tab"); }}}},
    {.kind = DialogKind::TabPosition,
     .page = L"Paper Source",
     .clicks = {{IDC_TAB_POSITION, ChooseTabPaper}},
     .choose =
         [](FullDevmode& d) {
             d.finisher.flags.Set(FinisherFlag::Sort);
             d.job.printFlags.Clear(PrintFlag::TwoSided);
             d.pub.dmDuplex = DMDUP_SIMPLEX;
         },
     // The media of 95 to 97 have no answers for finishing, so a collated job of theirs takes none.
     .shows =
         [](ModelNumber model) { return TestModelFeature(model, Feature::MediaLibrary) && !HasModel(model, "95-97"); }},
    {.kind = DialogKind::PrinterProfiles, .asked = SpotwiseMode::MainPages},
    {.kind = DialogKind::ProfileAttributes, .clicks = {{IDC_ADD_SHARED_PROFILE}}, .asked = SpotwiseMode::MainPages},
    {.kind = DialogKind::QualityDetails, .asked = SpotwiseMode::JobDialog},
    {.kind = DialogKind::FinishingAdvanced, .asked = SpotwiseMode::JobDialog},
    {.kind = DialogKind::FinishingDetails,
     .clicks = {{IDC_IMAGE_SHIFT_SETTINGS}},
     .asked = SpotwiseMode::JobDialog,
     .askedFor = DialogKind::FinishingAdvanced},
};

struct GatedCase {
    const GatedDialog* dialog;
    ModelNumber model;
    UINT templateId;
    SamplePrinter sample;
};

/// The sample that the dialog's printer of the model is made from, where one offers the setting.
std::optional<SamplePrinter> SampleFor(const GatedDialog& dialog, ModelNumber model) {
    const SamplePrinter like = SampleLike(model);
    return like == dialog.notOffered ? dialog.instead : like;
}

void PrintTo(const GatedCase& gated, std::ostream* out) {
    *out << ToRaw(gated.dialog->kind) << '_' << gated.model << '_' << gated.templateId;
}

/// Each template of each gated dialog, on the first model that has it and whose sample printer offers the setting.
std::vector<GatedCase> GatedCases() {
    std::vector<GatedCase> cases;
    std::set<std::pair<DialogKind, UINT>> covered;
    for (const GatedDialog& dialog : kGatedDialogs) {
        FullDevmode chosen{};
        if (dialog.choose) dialog.choose(chosen);
        std::map<UINT, std::pair<ModelNumber, SamplePrinter>> models;
        for (const ModelNumber model : ServedModels()) {
            const std::optional<SamplePrinter> sample = SampleFor(dialog, model);
            if (!sample || (dialog.shows && !dialog.shows(model))) continue;
            const UINT id = ChooseDialogTemplate(dialog.kind, {.model = model, .devmode = &chosen});
            if (id != kNoTemplate) models.try_emplace(id, model, *sample);
        }
        for (const auto& [id, printer] : models) {
            if (covered.emplace(dialog.kind, id).second) cases.push_back({&dialog, printer.first, id, printer.second});
        }
    }
    return cases;
}

class GatedDialogs : public EntryBench, public testing::WithParamInterface<GatedCase> {
protected:
    static HRSRC WINAPI RecordTemplate(HMODULE module, LPCWSTR id, LPCWSTR type) {
        if (type == RT_DIALOG && IS_INTRESOURCE(id)) loadedTemplates.insert(LOWORD(reinterpret_cast<ULONG_PTR>(id)));
        return findResource(module, id, type);
    }

    /// As Escape does, also where there is no Cancel button.
    static void Cancel(const Window& window) {
        desktop::Perform([&] { SendMessageW(window.Handle(), WM_COMMAND, IDCANCEL, 0); });
    }

    /// Clicks the way from the page to the dialog, looks at it and cancels everything that was opened.
    static void FollowClicks(const Window& sheet, const Window& page, const std::vector<Click>& clicks) {
        std::vector<Window> opened;
        Window current = page;
        for (const Click& click : clicks) {
            if (click.before) click.before(current);
            if (click.row) current.Control(IDC_DETAIL_LIST).Select(click.row);
            current.Control(click.button).Click();
            current = TopWindow();
            ASSERT_NE(current.Handle(), (opened.empty() ? sheet : opened.back()).Handle()) << click.button;
            ASSERT_FALSE(current.IsMessageBox()) << testing::PrintToString(current.MessageText());
            opened.push_back(current);
        }
        if (PropSheet_GetCurrentPageHwnd(current.Handle())) {
            for (const std::wstring& title : current.Tabs().Entries()) current.ShowPage(title);
        }
        EXPECT_THAT(desktop::CheckLayout(current.Handle()), IsEmpty());
        for (const Window& dialog : std::views::reverse(opened)) Cancel(dialog);
    }

    static inline std::set<UINT> loadedTemplates;
    static inline decltype(&FindResourceW) findResource = nullptr;

    static TestPrinterOptions OptionsFor(const GatedCase& gated) {
        TestPrinterOptions options = OptionsLike(gated.sample);
        if (gated.dialog->addin) {
            options.dependentFiles = {JoinPath(BuildFolder(), L"VMSAMPLE.CPI"),
                                      JoinPath(BuildFolder(), L"VMSAMPLE.SIG")};
        }
        return options;
    }

    const GatedCase& gated = GetParam();
    TestPrinter printer{DescriptionForModel(gated.model, gated.sample), OptionsFor(gated)};
    std::wstring name = printer.Name();
};

TEST_P(GatedDialogs, OpenFromTheirButtonOnceTheirSettingIsChosen) {
    // The spooler loads the driver that this holds, and so keeps it where the hook is.
    const UniqueModule driver = LoadLibraryByPath(ConfigurationModule(printer.Handle()));
    ASSERT_TRUE(driver);
    const MissingResources watch(driver.Get());
    const ImportHook record(driver.Get(), "FindResourceW", RecordTemplate);
    findResource = record.Original<decltype(FindResourceW)>();
    loadedTemplates.clear();

    const GatedDialog& dialog = *gated.dialog;
    const auto devicePropertySheets =
        GetExport<decltype(DrvDevicePropertySheets)>(driver.Get(), "DrvDevicePropertySheets");
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};
    const auto deviceSheet = [&](const std::function<void(const Window& sheet, const Window& page)>& work) {
        RunSheet(devicePropertySheets, &header, [&] {
            const Window sheet = TopWindow();
            work(sheet, sheet.ShowPage(kDevicePage));
        });
    };
    const auto work = [&](const Window& sheet, const Window& page) {
        FollowClicks(sheet, page, dialog.clicks);
        Cancel(sheet);
    };
    if (dialog.asked) {
        const auto open = GetExport<decltype(NTSpotwiseUIOpen)>(driver.Get(), "NTSpotwiseUIOpen");
        Bytes devmode = DevmodeOf(printer);
        SpotwiseRequest request{
            .printerName = name.data(),
            .devmode = AsDevmode(devmode),
            .mode = *dialog.asked,
            .subject = *dialog.asked == SpotwiseMode::JobDialog
                           ? ToRaw(dialog.askedFor == DialogKind::None ? dialog.kind : dialog.askedFor)
                           : 0U};
        desktop::Drive([&] { open(&request); }, [&] { work(TopWindow(), TopWindow()); });
    } else if (dialog.page == std::wstring_view(kDevicePage)) {
        deviceSheet(work);
    } else {
        Bytes devmode = DevmodeOf(printer, dialog.choose ? dialog.choose : [](FullDevmode&) {});
        desktop::Drive(
            [&] {
                DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), AsDevmode(devmode),
                                    DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
            },
            [&] {
                const Window sheet = TopWindow();
                work(sheet, sheet.ShowPage(dialog.page));
            });
    }
    EXPECT_TRUE(loadedTemplates.contains(gated.templateId)) << gated.templateId;
    for (const UINT page : dialog.within) EXPECT_TRUE(loadedTemplates.contains(page)) << page;
}

INSTANTIATE_TEST_SUITE_P(Served, GatedDialogs, testing::ValuesIn(GatedCases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vms::test
