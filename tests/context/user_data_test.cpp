/*
 * Checks what a driver context gives its caller: which members each kind and mode loads, how the
 * root UserData attaches to its context, and how permissions written from the device sheet bind
 * the document sheet. Further tests turn filter codes into lists of controls to disable or hide,
 * and try the locale text, the font list and the add-in reader. TestContext supplies a context
 * with its user data for a TestPrinter, so the printer is declared first. Permissions pass from
 * one context to the next through the printer's stored data.
 */
#include "context/user_data.h"

#include <gmock/gmock.h>

#include <set>

#include "base/printer_data.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/quality/ids.h"
#include "support/context/test_context.h"
#include "support/core/config_image.h"
#include "support/sandbox.h"
#include "vocabulary/filter_code.h"

namespace vms {
namespace {

using namespace testing;
using test::TestContext;
using test::TestPrinter;

TEST(UserData, EachCallerGetsItsMembers) {
    using Kind = ContextKind;
    using enum ContextMode;
    constexpr uint32_t kItems = ToRaw(MemberKind::ItemManager);
    // The third column is the whole mask and is compared for equality, so an extra member fails as
    // surely as a missing one. The mode counts as much as the kind: DeviceSheetInit loads 0x1FFF
    // plus the item manager, while the next mode value loads nothing.
    const std::tuple<ContextKind, ContextMode, uint32_t> cases[] = {
        {Kind::DocumentSheets, DocumentSheetInit, 0x1FFF | kItems},
        {Kind::DocumentSheets, DocumentWithoutSheet, 0},
        {Kind::DeviceSheets, DeviceSheetInit, 0x1FFF | kItems},
        {Kind::DeviceSheets, DeviceSheetInit + 1, 0},
        {Kind::PrinterEvent, PrinterEventBase + 3, 0x294},
        {Kind::DocumentEvent, StartDocument, 0xFFF},
        {Kind::DocumentEvent, DocumentEventBase + 1, 0},
        {Kind::StandAloneSheet, None, 0xFFF | kItems},
        {Kind::DeviceModeApi, ApiWithItems, 0xA99 | kItems},
        {Kind::DeviceModeApi, ApiCompanion, 0xA99},
        {Kind::ServiceDialog, ServiceJobDialog, 0xFFF},
        {Kind::ServiceDialog, ServiceMainPages, 0xFFF | kItems},
        {Kind::ServiceDialog, ServiceWatermark, 0xFFF | kItems},
        {Kind::Upgrade, UpgradeBase + 1, 0},
    };
    for (const auto& [kind, mode, members] : cases) {
        EXPECT_EQ(MembersFor(kind, mode).Raw(), members) << ToRaw(kind) << ", " << ToRaw(mode);
    }
}

TEST(UserData, MembersFindTheRootAndTheRootDetachesItself) {
    const TestPrinter printer;
    const auto context = DriverContext::Create({.printer = printer.Handle(), .mode = ContextMode::DocumentSheetInit});
    auto user = std::make_unique<UserData>(*context);
    // The context gets a bare pointer while the unique_ptr keeps ownership. It has to be set
    // before Initialize, because the callback looks the root up through the context.
    context->SetUserData(user.get());
    // Stays false if Initialize does not run the callback, so the check covers the call itself as
    // well as its three conditions.
    bool created = false;
    user->Initialize([&](UserData& root, Flags<MemberKind>) {
        created =
            context->GetUserData() == &root && root.GetDevmode() == context->GetDevmode() && root.GetMessageHelper();
    });
    EXPECT_TRUE(created);
    // The context outlives the root here, so the root has to clear the context's pointer as it
    // goes, or the context would keep the address of a destroyed object.
    user.reset();
    EXPECT_EQ(context->GetUserData(), nullptr);
}

TEST(UserData, ACallWithoutASheetLoadsNothing) {
    const TestPrinter printer;
    // This mode has the mask 0 in the table above, so the accessors must cope with members that
    // were not created: null for the pointers, false for the question about texts.
    TestContext call(printer, {.mode = ContextMode::DocumentWithoutSheet});
    EXPECT_EQ(call.User().GetDevmode(), nullptr);
    EXPECT_EQ(call.User().GetMessageHelper(), nullptr);
    EXPECT_FALSE(call.User().UsesStandardTexts());
}

TEST(UserData, PermissionsBindTheDocumentSheetOnly) {
    const TestPrinter printer;
    TestContext device(
        printer, {.kind = ContextKind::DeviceSheets, .mode = ContextMode::DeviceSheetInit, .pageSet = PageSet::Device});
    // Nothing has been written yet, so this is the default.
    EXPECT_EQ(TestContext(printer).User().GetPermission(), Permission::SelectAndEdit);

    // Each value is written through the device sheet and read back through a new document context.
    // Neither has to stay last, since the checks below rely on it being the stored state.
    for (const Permission given : {Permission::SelectOnly, Permission::SelectAndEdit, Permission::Neither}) {
        ASSERT_TRUE(device.User().WritePermission(given));
        EXPECT_EQ(TestContext(printer).User().GetPermission(), given);
    }
    // The 9 tells a stored 0 from a missing value.
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"PermitSelect", 9), 0u);
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"PermitEdit", 9), 0u);

    // With Neither still stored, a device sheet keeps both rights. A document sheet that may not
    // change anything reports NoChanges instead of Neither, so mayChange outranks the stored
    // rights.
    const ContextCreateRecord deviceSheet{
        .kind = ContextKind::DeviceSheets, .mode = ContextMode::DeviceSheetInit, .pageSet = PageSet::Device};
    EXPECT_EQ(TestContext(printer, deviceSheet).User().GetPermission(), Permission::SelectAndEdit);
    EXPECT_EQ(TestContext(printer, {.mode = ContextMode::DocumentSheetInit, .mayChange = false}).User().GetPermission(),
              Permission::NoChanges);
}

ControlFilterList Filter(FilterMode mode, std::initializer_list<FilterCode> codes) {
    ControlFilterList filter{.mode = mode};
    for (const FilterCode code : codes) filter.codes.push_back(ToRaw(code));
    return filter;
}

TEST(ControlLists, NameWhatIsBarredOrWhatStays) {
    using enum FilterCode;
    // Under Barred the ids name the controls to disable and invert is false. Under Allowed they
    // name the controls that stay and invert is true, so a caller has to read both fields
    // together.
    const ControlList barred =
        BuildDisabledControlList(Filter(FilterMode::Barred, {ProfileSelector, JobOperation, FilterCode{8}}), {});
    EXPECT_FALSE(barred.invert);
    EXPECT_THAT(barred.ids, ElementsAre(8309, 8310, 8344, 8743));

    const ControlFilterList allowed = Filter(FilterMode::Allowed, {ProfileSelector});
    EXPECT_TRUE(BuildDisabledControlList(allowed, {}).invert);
    // ProfileSelector itself yields 8309 and 8310. The ids after them are added to an Allowed list
    // whatever its code, so that OK and Cancel stay usable; 8822 joins the disabling list only.
    EXPECT_THAT(BuildDisabledControlList(allowed, {}).ids, ElementsAre(8309, 8310, IDOK, IDCANCEL, 8196, 8822));
    EXPECT_THAT(BuildHiddenControlList(allowed, {}).ids, ElementsAre(8309, 8310, IDOK, IDCANCEL, 8196));
    // Without a code the additions are left out too, so the list is empty and does not even name
    // OK.
    EXPECT_THAT(BuildDisabledControlList(Filter(FilterMode::Allowed, {}), {}).ids, IsEmpty());
}

TEST(ControlLists, DependOnTheListAndThePrinter) {
    using enum FilterCode;
    const auto disabled = [](FilterCode code, ControlListFacts facts = {}) {
        return BuildDisabledControlList(Filter(FilterMode::Barred, {code}), facts).ids;
    };
    const auto hidden = [](FilterCode code, ControlListFacts facts = {}) {
        return BuildHiddenControlList(Filter(FilterMode::Barred, {code}), facts).ids;
    };
    // One code can give different lists: the page size icon is hidden but not disabled, and
    // ModeDetail hides nothing.
    EXPECT_THAT(disabled(PageSize), Not(Contains(IDC_PAGE_SIZE_ICON)));
    EXPECT_THAT(hidden(PageSize), Contains(IDC_PAGE_SIZE_ICON));
    EXPECT_THAT(hidden(ModeDetail), IsEmpty());
    // A colour device brings further controls into the disabling list, while the hiding list for
    // the same code stays at two.
    EXPECT_THAT(disabled(ColorAdjustment), SizeIs(2));
    EXPECT_THAT(disabled(ColorAdjustment, {.colorDevice = true}), Contains(IDC_RGB_COLOR_SETTING));
    EXPECT_THAT(hidden(ColorAdjustment, {.colorDevice = true}), SizeIs(2));
    EXPECT_THAT(disabled(QualityDetails), SizeIs(8));
    EXPECT_THAT(disabled(QualityDetails, {.colorDevice = true}), Contains(IDC_LOW_DENSITY_YELLOW_SLIDER));
    EXPECT_THAT(hidden(Preview), SizeIs(9));
    EXPECT_THAT(hidden(Preview, {.noPreview = true}), IsEmpty());
}

TEST(ControlLists, NoCodeTakesAwayOkCancelOrHelp) {
    // Each also holds for an empty list, so the loop alone would pass if no code gave any ids. The
    // two counts rule that out, and they change when a code gains its first control or loses its
    // last.
    int disableCodes = 0;
    int hideCodes = 0;
    for (uint16_t code = 1; code < 2000; ++code) {
        const ControlFilterList filter{.codes = {code}};
        const auto disabled = BuildDisabledControlList(filter, {.colorDevice = true}).ids;
        const auto hidden = BuildHiddenControlList(filter, {.colorDevice = true}).ids;
        disableCodes += !disabled.empty();
        hideCodes += !hidden.empty();
        for (const auto& ids : {disabled, hidden})
            EXPECT_THAT(ids, Each(Not(AnyOf(IDOK, IDCANCEL, IDC_HELP_BUTTON)))) << code;
    }
    EXPECT_EQ(disableCodes, 99);
    EXPECT_EQ(hideCodes, 77);
}

TEST(Utility, NumbersTakeTheChosenSeparator) {
    const TestPrinter printer;
    TestContext sheet(printer);
    CmLocaleText& text = sheet.User().GetUtility().localeText;
    EXPECT_EQ(text.GetSeparator(), L'.');

    // Only the first character of the custom text is used. LocalizeNumbers replaces a point
    // between digits and leaves A.B alone; LocalizeAll replaces both points.
    text.SetSource(SeparatorSource::Custom, L",;");
    EXPECT_EQ(text.LocalizeNumbers(L"1.5 mm, A.B"), L"1,5 mm, A.B");
    EXPECT_EQ(text.LocalizeAll(L"1.5 mm, A.B"), L"1,5 mm, A,B");
    // An empty custom text falls back to the point.
    text.SetSource(SeparatorSource::Custom, L"");
    EXPECT_EQ(text.LocalizeNumbers(L"1.5"), L"1.5");

    const test::PrivateUserRegistry registry;
    for (const auto source :
         {SeparatorSource::SystemDefault, SeparatorSource::UserDefault, SeparatorSource::UserOverride}) {
        text.SetSource(source);
        // The character depends on the system's settings, so only its length can be checked.
        EXPECT_THAT(text.GetText(), SizeIs(1));
    }
}

TEST(Utility, FontListHasTrueTypeFacesButSymbol) {
    CmFontList list;
    // Has to be an ASSERT, since the lines below take the first and the last element.
    ASSERT_THAT(list.GetFonts().size(), Gt(1u));
    std::set<std::wstring> faces;
    for (const LOGFONTW& font : list.GetFonts()) EXPECT_TRUE(faces.insert(font.lfFaceName).second) << "a face twice";
    // The lookup returns a pointer into the list's own storage, not a copy, so it is good only as
    // long as the list.
    EXPECT_EQ(list.FindByName(list.GetFonts()[0].lfFaceName), &list.GetFonts()[0]);
    EXPECT_EQ(list.FindByName(L"Symbol"), nullptr);
    EXPECT_EQ(list.FindByName(L"System"), nullptr);
    EXPECT_EQ(list.GetFallback(), &list.GetFonts().back());
}

TEST(Utility, AddinInfoJoinsTheFileNames) {
    const test::TempFolder folder;
    // The entries keyed by an identifier are the files. Their names are joined by line feeds in
    // file order, while ProductName and Version go to fields of their own.
    constexpr std::string_view kFile =
        "[Add-Ins]\r\nProductName=Stamps\r\nVersion=1.2\r\n{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}=A.DLL\r\n"
        "{DF5D9AF5-9413-43D3-B1D6-004F9E0C7C26}=C.DLL\r\n";
    const AddinInfoRecord info = ReadAddinInfo(folder.Write(L"A.CPI", BytesAt(kFile.data(), kFile.size())));
    EXPECT_EQ(info.productName, L"Stamps");
    EXPECT_EQ(info.version, L"1.2");
    EXPECT_EQ(info.files, L"A.DLL\nC.DLL");
    EXPECT_FALSE(info.signatureValid);
}

}  // namespace
}  // namespace vms
