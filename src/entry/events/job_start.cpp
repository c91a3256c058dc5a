#include "entry/events/job_start.h"

#include <cstring>

#include "base/text.h"
#include "context/form_job.h"
#include "context/user_data.h"
#include "entry/entry_context.h"
#include "sheets/framework/service_dialogs.h"

namespace vms {
namespace {

bool SupportsEscape(HDC dc, PrivateEscape escape) {
    return ExtEscape(dc, QUERYESCSUPPORT, sizeof escape, reinterpret_cast<const char*>(&escape), 0, nullptr) > 0;
}

PromptOutcome OutcomeOf(bool accepted) {
    return {accepted, !accepted};
}

void CopyMailboxChoice(const JobStartRecord& job, MailboxPromptRecord& prompt) {
    CopyText(prompt.name, AnsiToWideACP(FieldText(job.mailboxName)));
    prompt.nameMode = job.mailboxNameMode;
    std::memcpy(&prompt.mailboxes, job.mailboxes, sizeof job.mailboxes);
    prompt.mailboxCount = job.mailboxCount;
    prompt.singleMailbox = job.singleMailbox;
    prompt.destinationMode = job.mailboxDestinationMode;
    prompt.option = job.mailboxOption;
}

void CopyMailboxChoice(const MailboxPromptRecord& prompt, JobStartRecord& job) {
    CopyText(job.mailboxName, WideToAnsiACP(TruncateToByteLength(FieldText(prompt.name), sizeof job.mailboxName - 1)));
    job.mailboxNameMode = prompt.nameMode;
    std::memcpy(job.mailboxes, &prompt.mailboxes, sizeof job.mailboxes);
    job.mailboxCount = prompt.mailboxCount;
    job.singleMailbox = prompt.singleMailbox;
    job.mailboxDestinationMode = prompt.destinationMode;
    job.mailboxOption = prompt.option;
}

class JobStartExchange {
public:
    JobStartExchange(EntryContext& context, HDC dc, JobStartRecord& job, const JobPromptRunner& prompt)
        : context_(context), prompts_(context.GetUserData()->GetPrompts()), dc_(dc), job_(job), prompt_(prompt) {}

    void Run(std::wstring_view documentName) {
        // The first three are asked even when one before them was refused.
        if (job_.prompts.Has(JobPrompt::Mailbox)) PromptMailbox();
        if (job_.prompts.Has(JobPrompt::HoldQueue)) PromptHoldQueue();
        if (job_.prompts.Has(JobPrompt::SecuredPrint)) PromptSecuredPrint(documentName);

        const bool useRecord = job_.departmentControl.Has(DepartmentControl::UseRecord);
        const bool wanted = useRecord || (!refused_ && job_.prompts.Has(JobPrompt::Department));
        if (wanted && !job_.departmentControl.Has(DepartmentControl::NoPrompt)) PromptDepartment(useRecord);
        if (!refused_ && job_.prompts.Has(JobPrompt::UserName)) ConfirmJobUserName();
    }

private:
    bool Ask(DialogKind kind, const AccountPrompt* account = nullptr) {
        return prompt_(context_, kind, account) == IDOK;
    }

    void Cancel() {
        refused_ = true;
        SetJobEscapeFlags(context_, dc_, JobFlag::Cancelled);
    }

    void Answer(PrivateEscape escape, PromptOutcome& outcome, bool accepted) {
        outcome = OutcomeOf(accepted);
        SendEscape(dc_, escape, BytesOf(job_));
        if (!accepted) Cancel();
    }

    void PromptMailbox() {
        CopyMailboxChoice(job_, prompts_.mailbox);
        const bool accepted = Ask(DialogKind::MailBoxPrompt);
        // Here alone the renderer hears of a refusal before it gets the answer.
        accepted ? CopyMailboxChoice(prompts_.mailbox, job_) : Cancel();
        job_.mailboxOutcome = OutcomeOf(accepted);
        SendEscape(dc_, PrivateEscape::MailboxAnswer, BytesOf(job_));
    }

    void PromptHoldQueue() {
        HoldQueuePrompt& prompt = prompts_.holdQueue;
        prompt.flags = job_.holdQueueFlags;
        CopyText(prompt.name, FieldText(job_.holdQueueName));
        const bool accepted = Ask(DialogKind::HoldQueuePrompt);
        if (accepted) {
            job_.holdQueueFlags = prompt.flags;
            CopyText(job_.holdQueueName, FieldText(prompt.name));
        }
        Answer(PrivateEscape::HoldQueueAnswer, job_.holdQueueOutcome, accepted);
    }

    void PromptSecuredPrint(std::wstring_view documentName) {
        SecuredPrintPrompt& prompt = prompts_.securedPrint;
        CopyText(job_.documentName, documentName);
        CopyText(prompt.documentName, documentName);
        CopyText(prompt.userName, FieldText(job_.userName));
        CopyText(prompt.pin, FieldText(job_.securedPassword));
        prompt.promptMode = job_.securedPromptMode;
        const bool accepted = Ask(DialogKind::SecuredPrintPrompt);
        if (accepted) {
            CopyText(job_.documentName, FieldText(prompt.documentName));
            CopyText(job_.userName, FieldText(prompt.userName));
            CopyText(job_.securedPassword, FieldText(prompt.pin));
        }
        Answer(PrivateEscape::SecuredPrintAnswer, job_.securedOutcome, accepted);
    }

    void PromptDepartment(bool useRecord) {
        AccountPrompt& prompt = prompts_.account;
        if (useRecord) {
            CopyText(prompt.departmentId, FieldText(job_.departmentId));
            CopyText(prompt.pin, FieldText(job_.departmentPassword));
        }
        const AccountPrompt given = prompt;
        const bool accepted = Ask(DialogKind::AccountPrompt, useRecord ? &given : nullptr);
        if (accepted) {
            CopyText(job_.departmentId, FieldText(prompt.departmentId));
            CopyText(job_.departmentPassword, FieldText(prompt.pin));
        }
        Answer(PrivateEscape::DepartmentAnswer, job_.departmentOutcome, accepted);
    }

    void ConfirmJobUserName() {
        if (!SupportsEscape(dc_, PrivateEscape::UserNameAnswer)) return;
        if (!context_.GetDevmode(DevmodeKind::PrinterDefault)) return;
        wchar_t name[kUserNamePromptLength];
        if (!CopyText(name, FieldText(job_.userName))) return;

        prompts_.userName = name;
        const INT_PTR result = prompt_(context_, DialogKind::UserNamePrompt, nullptr);
        prompts_.userName = nullptr;
        if (result == IDOK && !CopyText(job_.userName, FieldText(name))) return;
        if (result == IDOK || result == IDCANCEL) job_.securedOutcome = OutcomeOf(result == IDOK);
        SendEscape(dc_, PrivateEscape::UserNameAnswer, BytesOf(job_));
        if (job_.securedOutcome.refused == 1) Cancel();
    }

    EntryContext& context_;
    UserData::Prompts& prompts_;
    HDC dc_;
    JobStartRecord& job_;
    const JobPromptRunner& prompt_;
    bool refused_ = false;
};

}  // namespace

bool SendEscape(HDC dc, PrivateEscape escape, ByteView input, ByteSpan output) {
    return ExtEscape(dc, ToRaw(escape), input.size(), reinterpret_cast<const char*>(input.data()), output.size(),
                     reinterpret_cast<char*>(output.data())) > 0;
}

INT_PTR ShowJobPrompt(DriverContext& context, DialogKind kind, const AccountPrompt* account) {
    if (!context.GetDevmode(DevmodeKind::PrinterDefault) || !context.Core().LoadResourceModule()) return -1;
    return account ? RunAccountPromptDialog(context, GetActiveWindow(), *account)
                   : RunJobPromptDialog(context, GetActiveWindow(), kind);
}

void RunJobStartExchange(EntryContext& context, HDC dc, std::wstring_view documentName, const JobPromptRunner& prompt) {
    JobStartRecord job{};
    // It holds the user's PINs.
    const ScopeExit wipe([&] { SecureZeroMemory(&job, sizeof job); });
    if (!SupportsEscape(dc, PrivateEscape::GetJobRecord)) return;
    if (!SendEscape(dc, PrivateEscape::GetJobRecord, {}, WritableBytesOf(job)) || job.prompts.None()) return;
    if (!context.GetUserData() || CreatesFormFile(context)) return;
    JobStartExchange(context, dc, job, prompt).Run(documentName);
}

std::optional<Flags<JobFlag>> SetJobEscapeFlags(EntryContext& context, HDC dc, Flags<JobFlag> flags) {
    Flags<JobFlag> old;
    if (!SupportsEscape(dc, PrivateEscape::JobFlags)) return std::nullopt;
    if (!SendEscape(dc, PrivateEscape::JobFlags, {}, WritableBytesOf(old))) return std::nullopt;
    if (old == flags) return old;

    Flags<JobFlag> echo;
    if (!SendEscape(dc, PrivateEscape::JobFlags, BytesOf(flags), WritableBytesOf(echo))) return std::nullopt;
    if (flags.Has(JobFlag::Cancelled)) context.jobCancelled = true;
    return old;
}

}  // namespace vms
