#include "sheets/framework/modal_dialogs.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "resources/dialogs/ids.h"
#include "sheets/framework/service_dialogs.h"
#include "sheets/probe_dialog.h"
#include "support/context/test_context.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/guarded_buffer.h"
#include "support/items/item_bench.h"
#include "support/sheets/test_templates.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/tour.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;
using namespace desktop;

/// Changes both copies of the dialog or sheet on top, and presses a button.
void EditAndPress(int button) {
    const Window top = TopWindow();
    ProbeDialog& probe = ProbeDialog::Of(top.Text() == L"Gutter" ? top.Handle() : top.CurrentPage().Handle());
    ++probe.Settings().pub.dmCopies;
    ++probe.CoreData()->header.spares[0];
    top.Control(button).Click();
}

class ModalDialogs : public Test {
protected:
    ModalDialogs() { ProbeDialog::Install(sheet.User()); }

    const TestTemplates templates;
    TestPrinter printer;
    TestContext sheet{printer};
};

TEST_F(ModalDialogs, AChangeCountsOnlyAfterOk) {
    for (const int opener : {IDC_TEST_SUB_DIALOG, IDC_TEST_SUB_SHEET}) {
        SCOPED_TRACE(opener);
        ProbePage page(sheet.Context());
        FullDevmode& settings = sheet.Settings();
        const auto before = std::make_unique<FullDevmode>(settings);
        const int spare = sheet.User().GetCoreData()->header.spares[0];
        const auto open = [&] { page.SendCommand(opener); };

        Drive(open, [] { EditAndPress(IDCANCEL); });
        Drive(open, [] { TopWindow().Control(IDOK).Click(); });
        EXPECT_TRUE(SameBytes(settings, *before));
        EXPECT_EQ(sheet.User().GetCoreData()->header.spares[0], spare);
        EXPECT_THAT(page.sheetMessages, IsEmpty());

        Drive(open, [] { EditAndPress(IDOK); });
        EXPECT_EQ(&sheet.Settings(), &settings);
        EXPECT_EQ(settings.pub.dmCopies, before->pub.dmCopies + 1);
        EXPECT_EQ(sheet.Context().GetCoreData()->header.spares[0], spare + 1);
        EXPECT_THAT(page.sheetMessages, ElementsAre(PSM_CHANGED));
    }
}

TEST_F(ModalDialogs, AButtonOfBothKindsOpensItsSheetOnlyWhenItsDialogChangedNothing) {
    ProbePage page(sheet.Context());
    page.Probe().sheetButtons.push_back({IDC_TEST_SUB_DIALOG, PageGroup::PageOptions});
    const auto open = [&] { page.SendCommand(IDC_TEST_SUB_DIALOG); };

    Drive(open, [] {
        EditAndPress(IDOK);
        EXPECT_FALSE(FindTopWindow()) << "the dialog changed a setting";
    });
    Drive(open, [] {
        TopWindow().Control(IDCANCEL).Click();
        EXPECT_THAT(TopWindow().Tabs().Entries(), Contains(L"Layout"));
        TopWindow().Control(IDCANCEL).Click();
    });
    EXPECT_THAT(page.sheetMessages, ElementsAre(PSM_CHANGED));
}

TEST_F(ModalDialogs, ASheetThatFailsKeepsNothing) {
    static UserData* user;
    user = &sheet.User();
    const ImportHook failing(
        nullptr, "PropertySheetW", +[](LPCPROPSHEETHEADERW) -> INT_PTR {
            user->GetDevmode()->pub.dmCopies = 99;
            return -1;
        });
    const DialogOutcome outcome = ShowPageGroupSheet(sheet.Context(), nullptr, PageGroup::PageOptions);
    EXPECT_EQ(outcome.result, -1);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(sheet.Settings().pub.dmCopies, 1);
}

TEST_F(ModalDialogs, APageWhoseTemplateIsMissingIsLeftOutAndTheStartStaysInRange) {
    static decltype(FindResourceW)* find;
    const ImportHook missing(
        nullptr, "FindResourceW", +[](HMODULE module, LPCWSTR name, LPCWSTR type) -> HRSRC {
            return type == RT_DIALOG && name == MAKEINTRESOURCEW(IDD_OVERLAY) ? nullptr : find(module, name, type);
        });
    find = missing.Original<decltype(FindResourceW)>();
    Drive([&] { ShowPageGroupSheetEx(sheet.Context(), nullptr, PageGroup::PageOptions, 1); },
          [] {
              EXPECT_THAT(TopWindow().Tabs().Entries(), ElementsAre(L"Layout"));
              EXPECT_EQ(TopWindow().Tabs().SelectedEntry(), L"Layout");
          });
}

TEST_F(ModalDialogs, KindsWithoutATemplateOpenNothing) {
    for (const auto kind : {DialogKind::BookCoverWarning, DialogKind::ColorProfileSettings, DialogKind{85}}) {
        EXPECT_EQ(RunDialogByKind(sheet.Context(), nullptr, kind).result, 0);
    }
    EXPECT_EQ(ShowPageGroupSheetEx(sheet.Context(), nullptr, PageGroup{3}).result, IDCANCEL);
}

TEST_F(ModalDialogs, TheSummaryHasOnlyThePrintersPagesAndStartsInRange) {
    const TestPrinter mono(SamplePrinter::Mono);
    TestContext monoSheet(mono);
    ProbeDialog::Install(monoSheet.User());
    Drive([&] { ShowPageGroupSheet(monoSheet.Context(), nullptr, PageGroup::ProfileSummary, 5); },
          [] {
              const Window summary = TopWindow();
              EXPECT_THAT(summary.Tabs().Entries(),
                          ElementsAre(L"Page Setup", L"Finishing", L"Paper Source", L"Quality"));
              EXPECT_EQ(GetDialogObject(summary.CurrentPage().Handle())->Kind(), DialogKind::SummaryQuality);
          });
    Drive([&] { ShowPageGroupSheet(sheet.Context(), nullptr, PageGroup::Summary, 5); },
          [] {
              EXPECT_THAT(TopWindow().Tabs().Entries(), SizeIs(7));
              EXPECT_EQ(TopWindow().Tabs().SelectedEntry(), L"Exceptions");
          });
}

TEST_F(ModalDialogs, TheMainPagesFollowThePrinterAndThePageSet) {
    const auto titles = [](const TestPrinter& of, HANDLE handle, PageSet set) {
        TestContext call(of, {.printer = handle, .mode = ContextMode::DocumentSheetInit, .pageSet = set});
        std::wstring joined;
        for (const DialogDescriptor& page : GetMainPages(call.Context())) joined += page.title + L';';
        return joined;
    };
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::None);
    EXPECT_THAT(titles(printer, nullptr, PageSet::UserDefault), EndsWith(L"Color;Exceptions;"));
    EXPECT_THAT(titles(printer, pseudo.Handle(), PageSet::Document), EndsWith(L"Color;Exceptions;Device Settings;"));
    EXPECT_EQ(titles(printer, nullptr, PageSet::Device), L"Device Settings;");
    EXPECT_EQ(titles(printer, nullptr, PageSet{3}), L"");
    EXPECT_THAT(titles(TestPrinter(SamplePrinter::Mono), nullptr, PageSet::Document),
                Not(AnyOf(HasSubstr(L"Color"), HasSubstr(L"Exceptions"))));
}

TEST_F(ModalDialogs, TheTourReachesEachDialogOnceAndCancelsIt) {
    std::vector<std::wstring> routes;
    Drive([&] { EXPECT_EQ(RunDialogByKind(sheet.Context(), nullptr, DialogKind::HoldQueue).result, IDOK); },
          [&] {
              Tour(TopWindow(),
                   [&](const Window&, const Window&, const std::wstring& route) { routes.push_back(route); });
              TopWindow().Control(IDOK).Click();
          });
    EXPECT_THAT(routes, ElementsAre(L"Hold Queue", L"Hold Queue - Gutter", L"Hold Queue - Gutter - Layout",
                                    L"Hold Queue - Gutter - Overlay"));
}

// ---- For other programs

struct FakeAccount final : AccountCheck {
    void Reload() override { SetEntry(L"100", L"42"); }
    bool ConfirmsAtPrint() const override { return confirms; }
    void SetEntry(std::wstring_view departmentId, std::wstring_view pin) override {
        CopyText(entry.departmentId, departmentId);
        CopyText(entry.pin, pin);
    }
    std::optional<AccountPrompt> VerifyEntry() override {
        return FieldText(entry.pin) == L"42" ? std::optional(entry) : std::nullopt;
    }

    bool confirms = true;
    AccountPrompt entry{};
};

class ServiceDialogs : public Test {
protected:
    ServiceDialogs() {
        ProbeDialog::Install(service.User());
        service.User().Members().accountCheck = &account;
    }

    int Run(DialogKind kind, void* record) {
        return RunServiceDialog(service.Context(), nullptr, ToRaw(kind), nullptr, nullptr, record);
    }

    /// Runs a prompt that must open; `answer` stands for what its dialog writes.
    int Answer(DialogKind kind, void* record, int button, const std::function<void(UserData::Prompts&)>& answer = {}) {
        int result = -1;
        Drive([&] { result = Run(kind, record); },
              [&] {
                  if (answer) answer(service.User().GetPrompts());
                  TopWindow().Control(button).Click();
              });
        return result;
    }

    const TestTemplates templates;
    TestPrinter printer;
    FakeAccount account;
    TestContext service{printer, {.kind = ContextKind::ServiceDialog, .mode = ContextMode::ServiceJobDialog}};
};

TEST_F(ServiceDialogs, ARecordGoesInAndComesBack) {
    // Nothing in it is terminated, and nothing may be touched behind it.
    const GuardedBuffer buffer(sizeof(SecuredPrintPrompt));
    const ByteSpan bytes = buffer.Last(sizeof(SecuredPrintPrompt));
    std::ranges::fill(bytes, 'x');
    auto& secured = *reinterpret_cast<SecuredPrintPrompt*>(bytes.data());
    EXPECT_EQ(Answer(DialogKind::SecuredPrintPrompt, &secured, IDOK,
                     [](UserData::Prompts& prompts) {
                         EXPECT_THAT(FieldText(prompts.securedPrint.userName), SizeIs(49));
                         CopyText(prompts.securedPrint.pin, L"1234");
                         prompts.securedPrint.promptMode = 0;
                     }),
              IDOK);
    EXPECT_EQ(FieldText(secured.pin), L"1234");
    EXPECT_EQ(secured.promptMode, 'x' * 0x101);

    HoldQueuePrompt hold{.flags = 1, .name = L"Old"};
    EXPECT_EQ(Answer(DialogKind::HoldQueuePrompt, &hold, IDCANCEL), IDCANCEL);
    EXPECT_EQ(FieldText(hold.name), L"Old");

    MailboxPromptRecord mailbox{};
    EXPECT_EQ(
        Answer(DialogKind::MailBoxPrompt, &mailbox, IDOK, [](auto& prompts) { prompts.mailbox.singleMailbox = 7; }), 0)
        << "this prompt answers whether the settings changed";
    EXPECT_EQ(mailbox.singleMailbox, 7);
    Answer(DialogKind::MailBoxPrompt, nullptr, IDOK, [](auto& prompts) {
        EXPECT_EQ(prompts.mailbox.singleMailbox, 0);
        EXPECT_EQ(prompts.mailbox.mailboxCount, 1);
    });
}

TEST_F(ServiceDialogs, TheStoredAccountAnswersWhenItMayBeUsedUnasked) {
    AccountRequest request{.account = {L"mine", L"7"}};
    service.User().GetCoreData()->options.departmentPinEnabled = 1;
    EXPECT_EQ(Answer(DialogKind::AccountPrompt, &request, IDCANCEL), IDCANCEL);
    EXPECT_EQ(FieldText(request.account.departmentId), L"mine");

    account.confirms = false;
    EXPECT_EQ(Run(DialogKind::AccountPrompt, &request), IDOK);
    EXPECT_EQ(FieldText(request.account.departmentId), L"100");
    EXPECT_EQ(FieldText(request.account.pin), L"42");

    service.User().GetCoreData()->options.departmentPinEnabled = 0;
    EXPECT_EQ(Answer(DialogKind::AccountPrompt, nullptr, IDCANCEL), IDCANCEL);
}

TEST_F(ServiceDialogs, AGivenAccountIsAskedForOnlyWhenItIsRefused) {
    AccountRequest request{.account = {L"1234567", L"42"}, .control = DepartmentControl::UseRecord};
    EXPECT_EQ(Run(DialogKind::AccountPrompt, &request), IDOK);
    EXPECT_EQ(FieldText(request.account.departmentId), L"1234567");

    std::ranges::fill(request.account.pin, L'9');
    EXPECT_EQ(Answer(DialogKind::AccountPrompt, &request, IDOK, [](auto& prompts) { prompts.account = {L"5", L"6"}; }),
              IDOK);
    EXPECT_EQ(FieldText(request.account.pin), L"6");

    CopyText(request.account.departmentId, L"12345678");
    EXPECT_EQ(Run(DialogKind::AccountPrompt, &request), IDCANCEL);
}

TEST_F(ServiceDialogs, AJobThatOnlyCreatesAFormFileAsksNothing) {
    service.Settings().overlay.mode = OverlayMode::CreateForm;
    AccountRequest request{.account = {L"mine", L"7"}};
    EXPECT_EQ(Run(DialogKind::AccountPrompt, &request), IDOK);
    EXPECT_EQ(FieldText(request.account.departmentId), L"mine");
}

TEST_F(ServiceDialogs, TheModeSaysWhatIsAskedFor) {
    EXPECT_EQ(Run(DialogKind{999}, nullptr), 0);

    TestContext message(printer, {.kind = ContextKind::ServiceDialog, .mode = ContextMode::ServiceMessage});
    Drive(
        [&] {
            EXPECT_EQ(RunServiceDialog(message.Context(), nullptr, ToRaw(MessageId::ConfirmDeletePaper), L"A9\0",
                                       nullptr, nullptr),
                      IDYES);
        },
        [] { EXPECT_THAT(AnswerMessageBox(IDYES), HasSubstr(L"\"A9\"")); });

    TestContext group(printer, {.kind = ContextKind::ServiceDialog, .mode = ContextMode::ServicePageGroup});
    ProbeDialog::Install(group.User());
    Drive(
        [&] {
            EXPECT_EQ(
                RunServiceDialog(group.Context(), nullptr, ToRaw(PageGroup::PageOptions), nullptr, nullptr, nullptr),
                1);
        },
        [] { EditAndPress(IDOK); });

    // The subject counts for neither of these. A sheet answers 0 for Cancel, a dialog IDCANCEL.
    const std::tuple<ContextMode, const wchar_t*, int> asks[] = {
        {ContextMode::ServiceMainPages, L"Profiles", 0}, {ContextMode::ServiceWatermark, L"Watermark", IDCANCEL}};
    for (const auto& [mode, caption, cancelled] : asks) {
        TestContext asked(printer, {.kind = ContextKind::ServiceDialog, .mode = mode});
        ProbeDialog::Install(asked.User());
        Drive([&] { EXPECT_EQ(RunServiceDialog(asked.Context(), nullptr, 999, nullptr, nullptr, nullptr), cancelled); },
              [&] {
                  EXPECT_THAT(TopWindow().Text(), HasSubstr(caption));
                  TopWindow().Control(IDCANCEL).Click();
              });
    }

    TestContext sheet(printer);
    EXPECT_EQ(RunServiceDialog(sheet.Context(), nullptr, ToRaw(DialogKind::Gutter), nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace vms
