#include "entry/events/document_events.h"

#include "base/private_heap.h"
#include "base/text.h"
#include "context/user_data.h"
#include "core/devmode/stored_headers.h"
#include "entry/entry_bench.h"
#include "entry/events/job_start.h"
#include "entry/ps_customizer.h"
#include "sim/renderer/simulated_renderer.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/layout_check.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using DocumentEvents = EntryBench;

TEST_F(DocumentEvents, TheFilterGainsOurEventsOrIsToldTheRoomTheyNeed) {
    struct Filter {
        UINT size, allocated, needed, returned;
        DWORD events[20];
    };
    TestPrinter printer;
    const auto query = [&](Filter filter, ULONG size = sizeof(Filter)) {
        EXPECT_EQ(DrvDocumentEvent(printer.Handle(), nullptr, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, size, &filter), 1);
        return filter;
    };
    const auto returned = [](const Filter& filter) {
        return std::vector(filter.events, filter.events + filter.returned);
    };
    EXPECT_THAT(returned(query({0, 3, ~0U, ~0U})), ElementsAre(1, 2, 5));
    EXPECT_THAT(returned(query({0, 4, ~0U, 2, {5, 9}})), ElementsAre(5, 9, 1, 2));
    for (const Filter& tight : {query({0, 2, ~0U, ~0U}), query({0, 20, ~0U, ~0U}, offsetof(Filter, events[2]))}) {
        EXPECT_EQ(tight.needed, 3U);
        EXPECT_EQ(tight.returned, ~0U);
        EXPECT_EQ(tight.events[0], 0U);
    }
    EXPECT_EQ(query({0, 20, ~0U, 5000}).returned, 14U);
    EXPECT_EQ(DrvDocumentEvent(printer.Handle(), nullptr, 15, 0, nullptr, 0, nullptr), DOCUMENTEVENT_UNSUPPORTED);
}

TEST_F(DocumentEvents, ADeviceContextGetsACopyThatKeepsWindowsFromMatchingColours) {
    TestPrinter colour(SamplePrinter::Colour);
    TestPrinter mono(SamplePrinter::Mono);
    const struct {
        TestPrinter& printer;
        DWORD fields, method;
        BOOL informationContext;
        DWORD newMethod, newFields;  // no copy for method 0
    } cases[] = {
        {colour, DM_ICMMETHOD, DMICMMETHOD_SYSTEM, FALSE, DMICMMETHOD_DRIVER, DM_ICMMETHOD},
        {colour, DM_ICMMETHOD, DMICMMETHOD_SYSTEM, TRUE},
        {colour, DM_ICMMETHOD, DMICMMETHOD_DEVICE},
        {colour, 0, DMICMMETHOD_SYSTEM, FALSE, DMICMMETHOD_NONE, 0},
        {colour, 0, DMICMMETHOD_NONE},
        {mono, DM_ICMMETHOD, DMICMMETHOD_DEVICE, FALSE, DMICMMETHOD_NONE, 0},
        {mono, DM_ICMMETHOD, DMICMMETHOD_NONE},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Bytes devmode = DevmodeOf(row.printer);
        AsDevmode(devmode)->dmFields = row.fields;
        AsDevmode(devmode)->dmICMMethod = row.method;
        DOCEVENT_CREATEDCPRE creation{.pdm = AsDevmode(devmode), .bIC = row.informationContext};
        DEVMODEW* copy = nullptr;
        EXPECT_EQ(DrvDocumentEvent(row.printer.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof creation, &creation,
                                   sizeof(DEVMODEW*), &copy),
                  1);
        ASSERT_EQ(copy != nullptr, row.newMethod != 0);
        if (!copy) continue;
        AsDevmode(devmode)->dmFields = row.newFields;
        AsDevmode(devmode)->dmICMMethod = row.newMethod;
        EXPECT_EQ(std::memcmp(copy, devmode.data(), devmode.size()), 0);
        DrvDocumentEvent(row.printer.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(DEVMODEW*), &copy, 0,
                         nullptr);
        EXPECT_EQ(copy, nullptr);
    }

    // An earlier system's shorter public part is copied into room for today's, which GDI and the add-ins read whole.
    Bytes older = DevmodeOf(colour);
    older.resize(kPublicSize400);
    DEVMODEW& pub = *AsDevmode(older);
    pub.dmSpecVersion = kSpecVersion400;
    pub.dmSize = kPublicSize400;
    pub.dmDriverExtra = 0;
    pub.dmFields = DM_ICMMETHOD;
    pub.dmICMMethod = DMICMMETHOD_SYSTEM;
    DOCEVENT_CREATEDCPRE creation{.pdm = &pub};
    DEVMODEW* copy = nullptr;
    DrvDocumentEvent(colour.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof creation, &creation, sizeof(DEVMODEW*),
                     &copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_GE(HeapSize(PrivateHeap(), 0, copy), sizeof(DEVMODEW));
    EXPECT_EQ(copy->dmICMMethod, DWORD{DMICMMETHOD_DRIVER});
    DrvDocumentEvent(colour.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(DEVMODEW*), &copy, 0, nullptr);
}

TEST_F(DocumentEvents, AreNeededForWhateverTheComputerComposes) {
    const auto needed = [](void (*change)(FullDevmode&)) {
        auto devmode = std::make_unique<FullDevmode>();
        devmode->layout.edging = Edging::None;
        change(*devmode);
        std::string modes;
        for (const SpoolMode mode : {SpoolMode::Auto, SpoolMode::Host, SpoolMode::Disabled, SpoolMode{3}}) {
            modes += TestDocumentEventsNeeded(*devmode, mode) ? 'y' : '-';
        }
        return modes;
    };
    const std::pair<const char*, void (*)(FullDevmode&)> cases[] = {
        {"-y--", [](auto& d) { d.job.pageLayout = PageLayout::Scaling; }},
        {"-y--", [](auto& d) { d.layout.datePosition = TextPosition::UpperLeft; }},
        {"yyyy", [](auto& d) { d.watermark.flags = WatermarkFlag::On; }},
        {"yyyy", [](auto& d) { d.job.operation = JobOperation::Foliamixer; }},
        {"yyy-", [](auto& d) { d.job.renderFlags = RenderFlag::ModelDefaults; }},
        {"yy--", [](auto& d) { d.job.pageLayout = PageLayout::Poster; }},
        {"yy--", [](auto& d) { d.paperSource.selection = PaperSelection::FirstLast; }},
        {"yy--", [](auto& d) { d.layout.pageNumberPosition = TextPosition::Printed; }},
        {"yy--", [](auto& d) { d.layout.edging = Edging::Corner; }},
        {"yy--", [](auto& d) { d.model.source.sheets = SheetFlag::BackCover; }},
        {"yy--", [](auto& d) { d.model.colour.detectColour = 1; }},
    };
    for (const auto& row : cases) EXPECT_EQ(needed(row.second), row.first) << &row - cases;
}

class JobStart : public EntryBench {
protected:
    // The prompts are M, H, S, D and U; a department prompt that was given an account is G. `refuse` names those that
    // the user cancels. Answers the prompts that were shown.
    std::string Exchange(std::string_view refuse = "",
                         const std::function<void(UserData::Prompts&, char)>& answer = {}) {
        const std::map<DialogKind, char> letters = {{DialogKind::MailBoxPrompt, 'M'},
                                                    {DialogKind::HoldQueuePrompt, 'H'},
                                                    {DialogKind::SecuredPrintPrompt, 'S'},
                                                    {DialogKind::AccountPrompt, 'D'},
                                                    {DialogKind::UserNamePrompt, 'U'}};
        std::string shown;
        RunJobStartExchange(context, renderer.Dc(), std::wstring(300, L'd'),
                            [&](DriverContext&, DialogKind kind, const AccountPrompt* given) {
                                shown += given ? 'G' : letters.at(kind);
                                if (answer) answer(context.GetUserData()->GetPrompts(), shown.back());
                                return refuse.find(shown.back()) == refuse.npos ? IDOK : IDCANCEL;
                            });
        return shown;
    }

    // What the renderer got, in the same letters; small ones for refusals.
    std::string Received() const {
        std::string received;
        for (const auto& [escape, job] : renderer.answers) {
            const std::map<PrivateEscape, std::pair<char, PromptOutcome>> answers = {
                {PrivateEscape::MailboxAnswer, {'M', job.mailboxOutcome}},
                {PrivateEscape::HoldQueueAnswer, {'H', job.holdQueueOutcome}},
                {PrivateEscape::SecuredPrintAnswer, {'S', job.securedOutcome}},
                {PrivateEscape::DepartmentAnswer, {'D', job.departmentOutcome}},
                {PrivateEscape::UserNameAnswer, {'U', job.securedOutcome}}};
            const auto [letter, outcome] = answers.at(escape);
            EXPECT_EQ(outcome.accepted + outcome.refused, 1U);
            received += outcome.accepted ? letter : std::tolower(letter);
        }
        return received;
    }

    static constexpr Flags<JobPrompt> kAll = Flags<JobPrompt>::FromRaw(0x1F);

    ImportHook escapes{nullptr, "ExtEscape", SimulatedRenderer::Escape};
    SimulatedRenderer renderer;
    TestPrinter printer;
    EntryCall call{L"Test", GetCustomizerOverrideTable};
    EntryContext& context = *call.CreateDriverContext(
        {.printer = printer.Handle(), .kind = ContextKind::DocumentEvent, .mode = ContextMode::StartDocument});
};

TEST_F(JobStart, PromptsComeInOrderAndARefusalCancelsTheJob) {
    const struct {
        Flags<JobPrompt> prompts;
        Flags<DepartmentControl> control;
        const char *refuse, *shown, *received;
    } cases[] = {
        {kAll, {}, "", "MHSDU", "MHSDU"},
        {kAll, {}, "M", "MHS", "mHS"},
        {kAll, {}, "H", "MHS", "MhS"},
        {kAll, {}, "S", "MHS", "MHs"},
        {kAll, {}, "D", "MHSD", "MHSd"},
        {kAll, {}, "U", "MHSDU", "MHSDu"},
        {kAll, DepartmentControl::NoPrompt, "", "MHSU", "MHSU"},
        {JobPrompt::HoldQueue, DepartmentControl::UseRecord, "H", "HG", "hD"},
        {JobPrompt::HoldQueue, {DepartmentControl::UseRecord, DepartmentControl::NoPrompt}, "", "H", "H"},
        {{}, DepartmentControl::UseRecord, "", "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        renderer = {.job = {.prompts = row.prompts, .departmentControl = row.control}};
        context.jobCancelled = false;
        EXPECT_EQ(Exchange(row.refuse), row.shown);
        EXPECT_EQ(Received(), row.received);
        EXPECT_EQ(renderer.flags.Has(JobFlag::Cancelled), *row.refuse != '\0');
        EXPECT_EQ(context.jobCancelled, *row.refuse != '\0');
    }
}

TEST_F(JobStart, AnswersTravelInTheRecordWhoseOtherBytesStay) {
    // Every text of this record lacks its terminator.
    std::memset(static_cast<void*>(&renderer.job), 'x', sizeof renderer.job);
    renderer.job.prompts = kAll;
    renderer.job.departmentControl = DepartmentControl::UseRecord;
    renderer.job.singleMailbox = 3;
    renderer.job.mailboxDestinationMode = 1;
    EXPECT_EQ(Exchange("",
                       [](UserData::Prompts& prompts, char letter) {
                           if (letter == 'M') {
                               EXPECT_EQ(FieldText(prompts.mailbox.name), std::wstring(33, L'x'));
                               EXPECT_EQ(prompts.mailbox.singleMailbox, 3);
                               EXPECT_EQ(prompts.mailbox.destinationMode, 1);
                               prompts.mailbox = {
                                   .name = L"Box", .nameMode = 1, .mailboxCount = 2, .singleMailbox = 4, .option = 5};
                           }
                           if (letter == 'H') prompts.holdQueue = {6, L"Held"};
                           if (letter == 'S') {
                               EXPECT_EQ(FieldText(prompts.securedPrint.documentName), std::wstring(255, L'd'));
                               prompts.securedPrint = {L"Report", L"Alex", L"1234"};
                           }
                           if (letter == 'G') {
                               EXPECT_EQ(FieldText(prompts.account.departmentId), std::wstring(31, L'\x7878'));
                               prompts.account = {L"42", L"99"};
                           }
                           if (letter == 'U') std::wcscat(prompts.userName, L"andra");
                       }),
              "MHSGU");

    const JobStartRecord& job = renderer.answers.back().record;
    EXPECT_STREQ(job.mailboxName, "Box");
    EXPECT_THAT((std::array{job.mailboxNameMode, job.mailboxes[12], job.mailboxCount, job.singleMailbox,
                            job.mailboxDestinationMode, job.mailboxOption}),
                ElementsAre(1, 0, 2, 4, 0, 5));
    EXPECT_EQ(job.holdQueueFlags, 6);
    EXPECT_THAT((std::array<std::wstring, 6>{job.holdQueueName, job.documentName, job.securedPassword, job.departmentId,
                                             job.departmentPassword, job.userName}),
                ElementsAre(L"Held", L"Report", L"1234", L"42", L"99", L"Alexandra"));
    EXPECT_THAT(job.renderer1250, testing::Each(std::byte{'x'}));
    EXPECT_THAT(job.renderer2417, testing::Each(std::byte{'x'}));
}

TEST_F(JobStart, NothingIsAskedThatTheRendererOrTheJobCannotUse) {
    renderer = {.job = {.prompts = kAll}, .unsupported = {PrivateEscape::GetJobRecord}};
    EXPECT_EQ(Exchange(), "");
    renderer.unsupported = {PrivateEscape::UserNameAnswer};
    EXPECT_EQ(Exchange(), "MHSD");

    renderer = {.job = {.prompts = JobPrompt::UserName}};
    std::ranges::fill(renderer.job.userName, L'x');
    EXPECT_EQ(Exchange(), "");

    renderer = {.job = {.prompts = kAll}};
    context.GetDevmode()->overlay.mode = OverlayMode::CreateForm;
    context.GetDevmode()->model.form.createLocation = FormLocation::Host;
    EXPECT_EQ(Exchange(), "");
}

TEST_F(JobStart, TheCancelFlagIsWrittenOnlyWhenItChanges) {
    renderer.flags = JobFlag::Cancelled;
    EXPECT_EQ(SetJobEscapeFlags(context, renderer.Dc(), JobFlag::Cancelled), JobFlag::Cancelled);
    EXPECT_EQ(renderer.flagWrites, 0);
    EXPECT_FALSE(context.jobCancelled);

    renderer.flags = {};
    EXPECT_EQ(SetJobEscapeFlags(context, renderer.Dc(), JobFlag::Cancelled), Flags<JobFlag>());
    EXPECT_EQ(renderer.flagWrites, 1);
    EXPECT_TRUE(renderer.flags.Has(JobFlag::Cancelled));
    EXPECT_TRUE(context.jobCancelled);

    // A renderer that has no such flags cannot be told.
    renderer = {.unsupported = {PrivateEscape::JobFlags}};
    context.jobCancelled = false;
    EXPECT_EQ(SetJobEscapeFlags(context, renderer.Dc(), JobFlag::Cancelled), std::nullopt);
    EXPECT_FALSE(context.jobCancelled);
}

TEST_F(JobStart, EachPromptOpensItsOwnDialogForThePrintersModel) {
    const TestPrinter production(SamplePrinter::Production);
    EntryCall productionCall(L"Test", GetCustomizerOverrideTable);
    EntryContext& productionJob = *productionCall.CreateDriverContext(
        {.printer = production.Handle(), .kind = ContextKind::DocumentEvent, .mode = ContextMode::StartDocument});

    const std::pair<JobPrompt, const char*> prompts[] = {{JobPrompt::Mailbox, "m"},
                                                         {JobPrompt::HoldQueue, "h"},
                                                         {JobPrompt::SecuredPrint, "s"},
                                                         {JobPrompt::Department, "d"},
                                                         {JobPrompt::UserName, "u"}};
    for (EntryContext* job : {&context, &productionJob}) {
        // Only a printer that is set to take the user's name asks for it.
        job->GetUserData()->GetCoreData()->options.options.Set(
            {DeviceOption::SetUserName, DeviceOption::ConfirmUserName, DeviceOption::ConfirmUserNameFixed});
        for (const auto& [prompt, refused] : prompts) {
            SCOPED_TRACE(refused);
            renderer = {.job = {.prompts = prompt}};
            desktop::Drive([&] { RunJobStartExchange(*job, renderer.Dc(), L"Report", ShowJobPrompt); },
                           [] {
                               const desktop::Window dialog = desktop::TopWindow();
                               ASSERT_FALSE(dialog.IsMessageBox()) << testing::PrintToString(dialog.MessageText());
                               EXPECT_THAT(desktop::CheckLayout(dialog.Handle()), testing::IsEmpty());
                               dialog.Control(IDCANCEL).Click();
                           });
            EXPECT_EQ(Received(), refused);
        }
    }
}

TEST_F(JobStart, AJobThatIsCancelledStillStartsWithoutAnError) {
    const ImportHook cancel(
        nullptr, "DialogBoxIndirectParamW", +[](HINSTANCE, LPCDLGTEMPLATEW, HWND, DLGPROC, LPARAM) -> INT_PTR {
            SetLastError(ERROR_ACCESS_DENIED);
            return IDCANCEL;
        });
    renderer.job.prompts = JobPrompt::HoldQueue;
    DOCINFOW document{.lpszOutput = L"out.ps"};
    DOCINFOW* pointer = &document;
    EXPECT_EQ(DrvDocumentEvent(printer.Handle(), renderer.Dc(), DOCUMENTEVENT_STARTDOC, sizeof(DOCINFOW*), &pointer, 0,
                               nullptr),
              1);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(Received(), "h");
    EXPECT_TRUE(renderer.flags.Has(JobFlag::Cancelled));
    EXPECT_EQ(renderer.outputName, L"out.ps");
}

}  // namespace
}  // namespace vms::test
