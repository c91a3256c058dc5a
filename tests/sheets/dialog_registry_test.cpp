/*
 * Checks which dialog template, dialog procedure and pages are chosen for a kind of dialog, and
 * that the resources behind them fit. The first tests feed the choosing functions plain values for
 * the model, the options and the settings and need no printer. The later ones open a context on a
 * test printer and load each named template and string from the language DLL, so a wrong id in a
 * table is found here and not when a dialog opens. The last test cuts the height of templates
 * built by hand in both binary forms.
 */
#include "sheets/framework/dialog_registry.h"

#include <gmock/gmock.h>

#include <cstring>

#include "context/driver_context.h"
#include "context/ui/dialog_template.h"
#include "psmodel/features/model_features.h"
#include "resources/dialogs/ids.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using namespace testing;
using enum DialogKind;

TEST(DialogRegistry, TemplatesFollowTheModel) {
    // A result of 0 means that there is no template, either because the model lacks the dialog, as
    // 1005 does for Color, or because the kind is unknown, as 85 is.
    const std::tuple<DialogKind, ModelNumber, UINT> cases[] = {
        {PageSetup, 1017, 12288},      {PageSetup, 95, 12289}, {Finishing, 1057, 12462},
        {Finishing, 1005, 12300},      {Color, 1020, 12306},   {Color, 1005, 0},
        {DeviceSettings, 1062, 12511}, {ClearToner, 1036, 0},  {DialogKind{85}, 1017, 0},
        {SecuredPrint, 1056, 12505},
    };
    for (const auto& [kind, model, id] : cases)
        EXPECT_EQ(ChooseDialogTemplate(kind, {.model = model}), id) << ToRaw(kind) << ", " << model;
    EXPECT_EQ(GetDialogProc(DialogKind{85}), nullptr);
    // Two kinds must not share one procedure by mistake, which a comparison with null alone would
    // miss.
    EXPECT_NE(GetDialogProc(Gutter), GetDialogProc(Staple));
}

TEST(DialogRegistry, SomeTemplatesFollowTheSettings) {
    const auto devmode = std::make_unique<FullDevmode>();
    OutputPart& output = devmode->model.output;
    const auto fold = [&] { return ChooseDialogTemplate(FoldDetails, {.devmode = devmode.get()}); };
    EXPECT_EQ(fold(), 4131u);
    // The flags add up, as none is cleared between the steps, so the steps also fix which one
    // wins: middle fold over four-panel fold, accordion fold over both, and the C-fold flag over
    // all of them.
    output.finishing.Set(FinishingFlag::FourPanelFold);
    EXPECT_EQ(fold(), 12408u);
    output.finishing.Set(FinishingFlag::MiddleFold);
    EXPECT_EQ(fold(), 12409u);
    output.finishing.Set(FinishingFlag::AccordionFold);
    EXPECT_EQ(fold(), 12407u);
    output.flags.Set(OutputFlag::CFold);
    EXPECT_EQ(fold(), 12408u);

    EXPECT_EQ(ChooseDialogTemplate(About, {}), 12356u);
    EXPECT_EQ(ChooseDialogTemplate(About, {.hasDeviceIdentity = true}), 12357u);
}

TEST(DialogRegistry, ThePinOptionChoosesTheJobOwnerAndSecuredPrintTemplates) {
    PsOptionBlock withPin;
    withPin.extensions.Set(FunctionExtension::SecuredPin);
    // The same kind and model appear with and without the PIN option. For the job owner's name it
    // moves 1011 from 12478 to 12477, while 1017 stays at 12373 either way.
    const std::tuple<DialogKind, ModelNumber, const PsOptionBlock*, UINT> cases[] = {
        {JobOwnerName, 1017, nullptr, 12373},  {JobOwnerName, 1001, nullptr, 12477},
        {JobOwnerName, 1011, nullptr, 12478},  {JobOwnerName, 1011, &withPin, 12477},
        {JobOwnerName, 1017, &withPin, 12373}, {SecuredPrint, 1011, nullptr, 12505},
        {SecuredPrint, 1017, &withPin, 12351}, {SecuredPrint, 1001, &withPin, 12416},
    };
    for (const auto& [kind, model, options, id] : cases) {
        EXPECT_EQ(ChooseDialogTemplate(kind, {.model = model, .options = options}), id) << ToRaw(kind) << ", " << model;
    }
}

TEST(DialogRegistry, PageGroupsLeaveOutWhatTheModelLacks) {
    // As the first context of a process does, so that the test does not depend on those before it.
    InstallModelPatches();
    // Meant for groups that the model has, since value() throws where there is none. The missing
    // groups below are tested on the optional itself.
    const auto pages = [](PageGroup group, ModelNumber model) {
        return GetPageGroup(group, model, true).value().pages;
    };
    EXPECT_THAT(pages(PageGroup::ProfileSettings, 1057),
                ElementsAre(ProfileAttributes, PageSetup, Finishing, PaperSource, Quality));
    EXPECT_THAT(pages(PageGroup::ProfileSettings, 1017),
                ElementsAre(ProfileAttributes, PageSetup, Finishing, PaperSource, Quality, Color, ExceptionSettings));
    EXPECT_THAT(pages(PageGroup::Exception, 1001), ElementsAre(ExceptionPage, ExceptionQuality));
    EXPECT_THAT(pages(PageGroup::FineAdjustBlack, 1057), ElementsAre(FineAdjustBlack));
    // The same group and model as in the line before, where only the last argument decides that
    // there is no group.
    EXPECT_FALSE(GetPageGroup(PageGroup::FineAdjustBlack, 1057, false));
    EXPECT_FALSE(GetPageGroup(PageGroup{3}, 1057, true));
}

TEST(DialogRegistry, TheLanguageDllHasEveryTemplateAndStringThatTheTablesName) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    DriverContext& context = sheet.Context();
    // Loading gives empty data for a template that is not there, so a missing resource becomes a
    // failed expectation with its id.
    const auto hasTemplate = [&](UINT id) { return !context.Core().LoadResourceData(id, RT_DIALOG).empty(); };
    const auto hasString = [&](UINT id) { return !context.LoadResourceString(id).empty(); };

    for (const DialogKindRow& row : DialogKindTable()) {
        SCOPED_TRACE(ToRaw(row.kind));
        // A row may do without a template or a title and is then skipped, but each row has to name
        // a help keyword that exists.
        if (row.templateId != kNoTemplate) EXPECT_TRUE(hasTemplate(row.templateId)) << row.templateId;
        EXPECT_TRUE(hasString(row.helpKeywordId)) << row.helpKeywordId;
        if (row.titleId != 0) EXPECT_TRUE(hasString(row.titleId)) << row.titleId;
    }
    for (const ModelTemplateRow& row : ModelTemplateTable()) EXPECT_TRUE(hasTemplate(row.templateId)) << row.templateId;
    for (const UINT id :
         {IDD_ABOUT_WITH_DEVICE_ID, IDD_FOLD_DETAILS_ACCORDION, IDD_FOLD_DETAILS_C_FOLD, IDD_FOLD_DETAILS_MIDDLE,
          IDD_JOB_OWNER_NAME_NO_PIN, IDD_JOB_OWNER_NAME_1001, IDD_SECURED_PRINT_1001}) {
        EXPECT_TRUE(hasTemplate(id)) << id;
    }
    for (const PageGroup group :
         {PageGroup::Summary, PageGroup::ProfileSummary, PageGroup::PageOptions, PageGroup::ColorAdjustment,
          PageGroup::FontSubstitutions, PageGroup::ProfileSettings, PageGroup::PrinterProfiles,
          PageGroup::FineAdjustColor, PageGroup::FineAdjustBlack, PageGroup::Exception}) {
        for (const ModelNumber model : {1001, 1017, 1057}) {
            const auto record = GetPageGroup(group, model, true);
            // Not every model has every group, and a missing one is no fault here.
            if (record) EXPECT_TRUE(hasString(record->titleId)) << ToRaw(group);
        }
    }
}

// A page that brought the frame and buttons of a dialog would show a second OK beside the sheet's.
TEST(DialogRegistry, ThePagesOfEverySheetAreChildWindows) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    DriverContext& context = sheet.Context();
    const auto styleOf = [](ByteView dialog) {
        constexpr size_t kExtendedStyleOffset = 12;  // behind the version, 0xFFFF, the help id and the extended style
        // The extended form has 0xFFFF in its second word, where the plain form holds the upper
        // half of its style. The plain form begins with the style, so it is read at offset 0.
        const size_t offset = dialog[2] == 0xFF && dialog[3] == 0xFF ? kExtendedStyleOffset : 0;
        DWORD style = 0;
        std::memcpy(&style, dialog.data() + offset, sizeof style);
        return style;
    };
    for (const PageGroup group :
         {PageGroup::Summary, PageGroup::ProfileSummary, PageGroup::PageOptions, PageGroup::ColorAdjustment,
          PageGroup::FontSubstitutions, PageGroup::ProfileSettings, PageGroup::PrinterProfiles,
          PageGroup::FineAdjustColor, PageGroup::FineAdjustBlack, PageGroup::Exception}) {
        const auto record = GetPageGroup(context, group);
        if (!record) continue;
        for (const DialogKind kind : record->pages) {
            const UINT id = GetDialogTemplateId(context, kind);
            if (id == kNoTemplate) continue;
            const ByteView dialog = context.Core().LoadResourceData(id, RT_DIALOG);
            // Sixteen bytes cover the furthest read, four bytes of style at offset 12.
            ASSERT_GE(dialog.size(), 16U) << id;
            // All three bits are masked and only WS_CHILD may remain, so a popup style or a dialog
            // frame fails just as a missing child style does.
            EXPECT_EQ(styleOf(dialog) & (WS_CHILD | WS_POPUP | DS_MODALFRAME), DWORD{WS_CHILD}) << id;
        }
    }
}

TEST(DialogRegistry, BothFormsOfTemplateLoseTheirBand) {
    std::array<uint16_t, 16> plain{};
    std::array<uint16_t, 16> extended{1, 0xFFFF};
    // The height is the ninth word of a plain template and the thirteenth of an extended one. Both
    // start at 200 and lose 45, which leaves 155.
    plain[8] = extended[12] = 200;
    extended[8] = 7;  // the number of controls
    ReduceDialogTemplateHeight({reinterpret_cast<uint8_t*>(plain.data()), sizeof plain}, 45);
    ReduceDialogTemplateHeight({reinterpret_cast<uint8_t*>(extended.data()), sizeof extended}, 45);
    EXPECT_EQ(plain[8], 155);
    EXPECT_EQ(extended[12], 155);
    // In the extended form the ninth word counts the controls, so treating it as a plain template
    // would spoil that number.
    EXPECT_EQ(extended[8], 7);
}

}  // namespace
}  // namespace vms
