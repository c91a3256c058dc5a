// One job through the driver, and what the renderer receives of it.
#include <algorithm>

#include "sim/renderer/simulated_job.h"
#include "tools/host/commands.h"
#include "tools/host/printer.h"
#include "tools/host/unattended.h"

namespace vms::host {
namespace {

// Maps a word of the command line to the flags that it stands for. The views point at string
// literals, so they stay valid for the whole run.
struct PromptName {
    std::wstring_view name;
    Flags<JobPrompt> prompt;
};

// The row "none" carries an empty set. It adds no flag, but it makes the list of names non-empty,
// which keeps ParsePrompts from choosing all prompts.
constexpr PromptName kPrompts[] = {
    {L"mailbox", JobPrompt::Mailbox},       {L"hold", JobPrompt::HoldQueue}, {L"secured", JobPrompt::SecuredPrint},
    {L"department", JobPrompt::Department}, {L"user", JobPrompt::UserName},  {L"none", {}},
};

// Joins the flags of the names, so that "mailbox hold" gives those two prompts and a repeated name
// changes nothing.
Flags<JobPrompt> ParsePrompts(Arguments names) {
    Flags<JobPrompt> prompts;
    for (const std::wstring& name : names) {
        // The comparison is exact: "hold" is found, while "Hold" ends in the usage error.
        const auto found = std::ranges::find(kPrompts, name, &PromptName::name);
        if (found == std::end(kPrompts))
            throw Failure{L"There is no prompt \"" + name + L"\" (see ./run --help)", kUsageError};
        prompts |= found->prompt;
    }
    // This asks about the names and not about the flags, because "none" also leaves the flags
    // empty and must stay so.
    if (names.empty()) {
        for (const PromptName& row : kPrompts) prompts |= row.prompt;
    }
    return prompts;
}

// What a renderer would make of the settings, filled in far enough for every prompt to be confirmed as it stands.
JobStartRecord SampleJob(Flags<JobPrompt> prompts) {
    JobStartRecord job{.prompts = prompts, .securedPromptMode = 1, .mailboxes = {0x1}, .mailboxCount = 1};
    CopyText(job.userName, L"Alex");
    CopyText(job.securedPassword, L"1234");
    CopyText(job.holdQueueName, L"Sample");
    CopyText(job.mailboxName, "Sample");
    return job;
}

// Makes one printed line of an answer, with the outcome and fields that belong to its escape. Of a
// PIN it tells just whether there is one.
std::wstring Describe(const SimulatedRenderer::Answer& answer) {
    const JobStartRecord& job = answer.record;
    // The details are put together before the outcome is looked at, so a refused prompt still
    // reads its fields and then drops them.
    const auto line = [](const wchar_t* prompt, PromptOutcome outcome, const std::wstring& details) {
        return FormatText(L"  %-16s%s", prompt, outcome.accepted ? details.c_str() : L"refused");
    };
    const auto quoted = [](std::wstring_view text) { return L'"' + std::wstring(text) + L'"'; };
    const auto pin = [](std::wstring_view text) { return text.empty() ? L", no PIN" : L", with a PIN"; };
    switch (answer.escape) {
        case PrivateEscape::MailboxAnswer:
            return line(
                L"mailbox", job.mailboxOutcome,
                quoted(AnsiToWideACP(FieldText(job.mailboxName))) + FormatText(L", %d chosen", job.mailboxCount));
        case PrivateEscape::HoldQueueAnswer:
            return line(L"hold queue", job.holdQueueOutcome, quoted(FieldText(job.holdQueueName)));
        case PrivateEscape::SecuredPrintAnswer:
            return line(L"secured print", job.securedOutcome,
                        quoted(FieldText(job.documentName)) + L" of " + quoted(FieldText(job.userName)) +
                            pin(FieldText(job.securedPassword)));
        case PrivateEscape::DepartmentAnswer:
            return line(L"department", job.departmentOutcome,
                        quoted(FieldText(job.departmentId)) + pin(FieldText(job.departmentPassword)));
        // Takes the escapes not listed above. The user name shares its outcome field with the
        // secured print.
        default: return line(L"user name", job.securedOutcome, quoted(FieldText(job.userName)));
    }
}

}  // namespace

int PrintJob(Printer& printer, Arguments arguments) {
    // Holds both directions of the job: the record to offer goes in before the run, and the
    // answers, flags and output name are read from it afterwards.
    SimulatedRenderer renderer;
    renderer.job = SampleJob(ParsePrompts(arguments));
    Bytes settings = printer.ReadDefaultDevmode();
    // The job starts its prompts through ShowPrompts, so the same run works with a person at the
    // screen and unattended.
    const bool events =
        SimulatedJob(printer.Handle(), printer.Name(), printer.Driver(), renderer)
            .Run(AsDevmode(settings), [](const std::function<void()>& start) { ShowPrompts(L"prompt", start); });
    // Wanting no events counts as a valid result and gives exit code 0.
    if (!events) {
        PrintLine(L"With these settings the driver wants no document events.");
        return 0;
    }

    PrintLine(L"The renderer received:");
    for (const SimulatedRenderer::Answer& answer : renderer.answers) PrintLine(Describe(answer));
    PrintLine(FormatText(L"  %-16s%s", L"output name", renderer.outputName.value_or(L"none").c_str()));
    // A cancelled job is reported in words, while the exit code stays 0.
    PrintLine(renderer.flags.Has(JobFlag::Cancelled) ? L"The job was cancelled." : L"The job would now be printed.");
    return 0;
}

}  // namespace vms::host
