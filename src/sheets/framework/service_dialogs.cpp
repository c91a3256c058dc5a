#include "sheets/framework/service_dialogs.h"

#include <cstring>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/form_job.h"
#include "context/user_data.h"
#include "sheets/framework/modal_dialogs.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr size_t kMaxGivenDepartmentIdLength = 7;

bool AnswerFromAccount(UserData& user, AccountCheck& account) {
    const auto accepted = account.VerifyEntry();
    if (accepted) user.GetPrompts().account = *accepted;
    return accepted.has_value();
}

bool AnswerFromStoredAccount(UserData& user) {
    AccountCheck* account = user.Members().accountCheck;
    if (!account) return false;
    account->Reload();
    const CoreDataRecord* coreData = user.GetCoreData();
    return coreData && coreData->options.departmentPinEnabled != 0 && !account->ConfirmsAtPrint() &&
           AnswerFromAccount(user, *account);
}

// Another program's record need not be aligned, nor its texts terminated.
template <typename Record>
Record Read(const void* record) {
    Record copy;
    std::memcpy(&copy, record, sizeof copy);
    return copy;
}

template <typename Record>
void Write(void* record, const Record& value, size_t size = sizeof(Record)) {
    std::memcpy(record, &value, size);
}

template <size_t kLength>
void Terminate(wchar_t (&field)[kLength]) {
    field[kLength - 1] = L'\0';
}

void TakeRecord(UserData::Prompts& prompts, DialogKind kind, void* record) {
    switch (kind) {
        case DialogKind::SecuredPrintPrompt:
            prompts.securedPrint = Read<SecuredPrintPrompt>(record);
            Terminate(prompts.securedPrint.documentName);
            Terminate(prompts.securedPrint.userName);
            Terminate(prompts.securedPrint.pin);
            break;
        case DialogKind::HoldQueuePrompt:
            prompts.holdQueue = Read<HoldQueuePrompt>(record);
            Terminate(prompts.holdQueue.name);
            break;
        case DialogKind::MailBoxPrompt:
            prompts.mailbox = Read<MailboxPromptRecord>(record);
            Terminate(prompts.mailbox.name);
            break;
        case DialogKind::UserNamePrompt: prompts.userName = static_cast<wchar_t*>(record); break;
        default: break;
    }
}

void StartWithoutRecord(UserData::Prompts& prompts, DialogKind kind) {
    switch (kind) {
        case DialogKind::SecuredPrintPrompt: prompts.securedPrint = {.promptMode = kDefaultSecuredPromptMode}; break;
        case DialogKind::HoldQueuePrompt:
            prompts.holdQueue = {.flags = static_cast<std::uint16_t>(prompts.holdQueue.flags | ~kHoldQueueNameUnused)};
            break;
        case DialogKind::MailBoxPrompt:
            prompts.mailbox = {.mailboxCount = 1, .destinationMode = prompts.mailbox.destinationMode};
            break;
        default: break;
    }
}

void GiveRecordBack(const UserData::Prompts& prompts, DialogKind kind, void* record) {
    switch (kind) {
        case DialogKind::SecuredPrintPrompt:
            Write(record, prompts.securedPrint, offsetof(SecuredPrintPrompt, promptMode));
            break;
        case DialogKind::HoldQueuePrompt: Write(record, prompts.holdQueue); break;
        case DialogKind::MailBoxPrompt: Write(record, prompts.mailbox); break;
        default: break;
    }
}

int RunDepartmentPrompt(DriverContext& context, HWND parent, void* record) {
    const auto request = record ? Read<AccountRequest>(record) : AccountRequest{};
    const int result = request.control.Has(DepartmentControl::UseRecord)
                           ? RunAccountPromptDialog(context, parent, request.account)
                           : RunJobPromptDialog(context, parent, DialogKind::AccountPrompt);
    if (record && result == IDOK) Write(record, context.GetUserData()->GetPrompts().account);
    return result;
}

int RunJobDialog(DriverContext& context, HWND parent, DialogKind kind, void* record) {
    // Such a job never reaches the printer, so there is nothing to ask.
    if (CreatesFormFile(context)) return IDOK;
    if (kind == DialogKind::AccountPrompt) return RunDepartmentPrompt(context, parent, record);

    UserData::Prompts& prompts = context.GetUserData()->GetPrompts();
    if (record) {
        TakeRecord(prompts, kind, record);
    } else {
        StartWithoutRecord(prompts, kind);
    }
    const DialogOutcome outcome = RunDialogByKind(context, parent, kind);
    if (record) GiveRecordBack(prompts, kind, record);

    // For every other kind, the mailbox and user-name prompts included, callers expect the changed flag.
    const bool answersButton = IsOneOf(kind, {DialogKind::SecuredPrintPrompt, DialogKind::HoldQueuePrompt});
    return answersButton ? outcome.result : outcome.changed;
}

}  // namespace

int RunJobPromptDialog(DriverContext& context, HWND parent, DialogKind kind) {
    UserData* user = context.GetUserData();
    if (user && kind == DialogKind::AccountPrompt && AnswerFromStoredAccount(*user)) return IDOK;
    return RunDialogByKind(context, parent, kind).result;
}

int RunAccountPromptDialog(DriverContext& context, HWND parent, const AccountPrompt& given) {
    UserData* user = context.GetUserData();
    const std::wstring_view departmentId = FieldText(given.departmentId);
    if (!user || departmentId.size() > kMaxGivenDepartmentIdLength) return IDCANCEL;

    if (AccountCheck* account = user->Members().accountCheck) {
        account->Reload();
        account->SetEntry(departmentId, FieldText(given.pin));
        if (AnswerFromAccount(*user, *account)) return IDOK;
    }
    return RunDialogByKind(context, parent, DialogKind::AccountPrompt).confirmed ? IDOK : IDCANCEL;
}

int RunServiceDialog(DriverContext& context, HWND parent, std::uint32_t subject, const wchar_t* texts,
                     const std::int32_t* numbers, void* record) {
    UserData* user = context.GetUserData();
    if (!user || context.GetKind() != ContextKind::ServiceDialog || !context.GetDevmode(DevmodeKind::PrinterDefault)) {
        return 0;
    }
    switch (context.GetMode()) {
        case ContextMode::ServiceJobDialog: return RunJobDialog(context, parent, DialogKind{subject}, record);
        case ContextMode::ServicePageGroup: return ShowPageGroupSheet(context, parent, PageGroup{subject}).changed;
        case ContextMode::ServiceMessage: {
            CmMessage* messages = user->GetMessageHelper();
            return messages ? messages->ShowFormattedMessage(parent, MessageId{subject}, texts, numbers) : 0;
        }
        case ContextMode::ServiceMainPages:
            return ShowPageGroupSheetEx(context, parent, PageGroup::PrinterProfiles).result;
        case ContextMode::ServiceWatermark: return RunJobPromptDialog(context, parent, DialogKind::WaterMark);
        default: return 0;
    }
}

}  // namespace vms
