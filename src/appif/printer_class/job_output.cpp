// Who a job belongs to and where its output goes: department accounts, secured jobs, mailboxes and the owner's name.

#include <optional>
#include <string>

#include "appif/printer_class/device_tests.h"
#include "appif/printer_class/handlers.h"
#include "appif/printer_class/records.h"
#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/account/account_record.h"
#include "core/description/device_description.h"
#include "device/configuration/configuration.h"
#include "device/stores/account.h"
#include "device/user/job_names.h"
#include "pcitems/device/option_item.h"
#include "pcitems/request_answers.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

/// What ReadAccountTable gives: the department ID and the PIN that the user last gave for the printer.
struct StoredAccount {
    std::wstring departmentId;
    std::wstring pin;
    bool complete = false;  ///< false when nothing was stored or a text had to be cut
};

constexpr std::size_t kMaxAccountPinText = 15;
constexpr std::size_t kMaxAccountIdText = 9;

StoredAccount ReadAccountTable(const DriverContext& context) {
    const std::wstring key = BuildAccountKey(context.GetPrinterName());
    const std::optional<AccountRecord> record = key.empty() ? std::nullopt : ReadAccountRecord(key);
    if (!record) return {};
    const std::wstring pin = FormatPaddedNumber(record->pin, kMaxAccountPinText);
    const std::wstring_view id = FieldText(record->departmentId);
    return {.departmentId = std::wstring(id.substr(0, kMaxAccountIdText)),
            .pin = pin,
            .complete = id.size() <= kMaxAccountIdText};
}

// Changes of the printer's own settings need the right to manage it.
std::optional<SdkResult> RefuseUnlessManager(const CmNonSvSDK& sdk) {
    if (!sdk.PrinterHandle()) return SdkResult::Failed;
    if (!MayAdminister(sdk.Context())) return SdkResult::Refused;
    return std::nullopt;
}

}  // namespace

SdkResult AccountManagement(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(AccountRequestRecord));
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    CoreDataRecord* coreData = sdk.CoreData();
    if (!coreData || (operation != Reset && !buffer)) return SdkResult::Failed;
    PsOptionBlock& options = coreData->options;

    if (operation == Get) {
        AccountRequestRecord record{};
        if (options.options.Has(DeviceOption::DepartmentManagement)) {
            record.managementOn = 1;
            record.pinRequired = options.departmentPinEnabled != 0 ? 1 : 0;
            const StoredAccount stored = ReadAccountTable(sdk.Context());
            if (stored.complete) {
                CopyText(record.departmentId, stored.departmentId);
                if (record.pinRequired) CopyText(record.pin, stored.pin);
            }
        }
        buffer.Write<AccountRequestRecord>(record);
        return SdkResult::Done;
    }

    // The right to manage the printer is asked first, so that it decides the answer of any change without it.
    if (const auto refusal = RefuseUnlessManager(sdk)) return *refusal;
    std::optional<bool> managementOn;
    std::uint32_t pinEnabled = 0;
    if (operation == Set) {
        const auto record = buffer.Read<AccountRequestRecord>();
        if (record.managementOn > 1) return SdkResult::NotSupported;
        if (record.managementOn == 1 && record.pinRequired > 1) return SdkResult::NotSupported;
        managementOn = record.managementOn == 1;
        pinEnabled = *managementOn ? record.pinRequired : 0;
    }

    const PsOptionBlock before = options;
    options.options.Set(DeviceOption::DepartmentManagement, managementOn.value_or(false));
    options.departmentPinEnabled = pinEnabled;
    if (operation == Reset) {
        std::ranges::fill(options.departmentId, L'\0');
        std::ranges::fill(options.departmentPin, L'\0');
        std::ranges::fill(options.departmentPadding, 0);
    }
    return SaveOrRestoreOptions(sdk.Context(), *coreData, before) ? SdkResult::Done : SdkResult::Refused;
}

SdkResult AccountPinRequired(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (operation != Get) return SdkResult::NotSupported;
    const PsOptionBlock* options = sdk.Options();
    if (!options) return SdkResult::Failed;
    return AnswerNumber(
        buffer, options->options.Has(DeviceOption::DepartmentManagement) && options->departmentPinRequired == 1);
}

namespace {

/// The status of a failed look-up of the department by its ID; nothing when the ID itself is the number to use.
std::optional<AccountVerifyStatus> LookupFailure(const DeviceQueryStatus& status, bool idIsNumber) {
    using enum AccountVerifyStatus;
    switch (status.status) {
        case QueryError::NoDriverDirectory:
        case QueryError::LibraryMissing:
        case QueryError::EntryPointMissing:
        case QueryError::NoInterface: return LibraryMissing;
        case QueryError::OutOfMemory: return OutOfMemory;
        case QueryError::NotSupported: return idIsNumber ? LookupUnsupportedNumber : LookupUnsupported;
        default: break;
    }
    if (ToRaw(status.status) >= 0 && !IsFailure(status.detail)) return QueryFailed;
    switch (status.detail) {
        case DeviceCode::NoConnection: return NoConnection;
        case DeviceCode::DeviceBusy: return PrinterBusy;
        case DeviceCode::UnknownDepartment:
        case DeviceCode::DepartmentLocked: return UnknownDepartment;
        case DeviceCode::NoNameLookup: return idIsNumber ? std::nullopt : std::optional(NumberNeeded);
        default: return QueryFailed;
    }
}

}  // namespace

SdkResult AccountVerify(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(AccountVerifyRecord));
    if (operation != Execute) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    auto record = buffer.Read<AccountVerifyRecord>();
    const auto fail = [&](AccountVerifyStatus status) {
        record.status = status;
        buffer.Write<AccountVerifyRecord>(record);
        return SdkResult::Failed;
    };
    const std::wstring_view id = FieldText(record.departmentId);
    const std::wstring_view pin = FieldText(record.pin);
    if (id.size() > kMaxAccountPinText || pin.size() > kMaxAccountPinText) return SdkResult::Failed;
    if (!CheckJobAccount(sdk.Context(), id, pin)) return fail(AccountVerifyStatus::BadForm);
    const PCConfiguration* configuration = sdk.Configuration();
    if (!configuration) return SdkResult::Failed;

    const std::optional<std::uint32_t> idNumber = ParseDigitsOnly(id);
    const auto found = configuration->QueryDeviceValueByNameSession(id);
    std::uint32_t department = 0;
    if (found.status.Ok() && found.value) {
        department = *found.value;
    } else if (const auto failure = LookupFailure(found.status, idNumber.has_value())) {
        return fail(*failure);
    } else {
        department = *idNumber;
    }
    const std::uint32_t pinNumber = Account::ValidateId(pin, IdForm::Digits);
    const auto verdict = configuration->QueryDeviceStatusValue(department, pinNumber);
    if (!verdict.status.Ok() || verdict.value != kDepartmentAccepted) return fail(AccountVerifyStatus::Rejected);
    return SdkResult::Done;
}

SdkResult JobAccount(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(JobAccountRecord));
    if (operation != Set) return SdkResult::NotSupported;
    if (!buffer || !sdk.Settings()) return SdkResult::Failed;
    const auto record = buffer.Read<JobAccountRecord>();
    AccountPart& account = sdk.Settings()->model.account;
    constexpr std::size_t kMaxJobAccountText = 14;

    const auto mode = static_cast<JobAccountMode>(record.mode);
    const std::wstring_view id = FieldText(record.departmentId);
    const std::wstring_view pin = FieldText(record.pin);
    if (mode == JobAccountMode::FromJob && (!CheckJobAccount(sdk.Context(), id, pin) ||
                                            id.size() > kMaxJobAccountText || pin.size() > kMaxJobAccountText)) {
        return SdkResult::Failed;
    }
    account.mode = IsOneOf(mode, {JobAccountMode::None, JobAccountMode::FromJob}) ? mode : JobAccountMode::FromPrinter;
    if (mode == JobAccountMode::FromJob) {
        CopyText(account.departmentId, id);
        CopyText(account.pin, pin);
    }
    account.confirm = record.confirm == 1 ? 1 : 0;
    return SdkResult::Done;
}

namespace {

constexpr std::size_t kMaxSecuredNameLength = 32;
constexpr std::size_t kMaxSecuredPasswordLength = 16;
constexpr std::size_t kMaxDefaultPinLength = 15;

// A secured job without a name of its own carries the user's; it may go only when that name and PIN would pass.
bool CheckDefaultSecuredUser(const CmNonSvSDK& sdk) {
    const JobUser user = GetJobUserName(sdk.Context(), 64);
    std::wstring pin = user.pin;
    if (pin.empty() && sdk.Options()) pin = FieldText(sdk.Options()->defaultPin).substr(0, kMaxDefaultPinLength);
    return CheckNameText(user.name, pin);
}

}  // namespace

SdkResult SecuredJob(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(SecuredJobRecord));
    if (operation != Set) return SdkResult::NotSupported;
    if (!buffer || !sdk.Settings()) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    if (settings.job.operation != JobOperation::Secured) return SdkResult::Refused;
    const auto record = buffer.Read<SecuredJobRecord>();
    const std::wstring_view name = FieldText(record.userName);
    const std::wstring_view password = FieldText(record.password);
    // In the order in which the fields are taken, so that each refusal answers what it would after them.
    if (record.mode > 1) return SdkResult::NotSupported;
    if (record.mode == 1 && !CheckNameText(name, password)) return SdkResult::Failed;
    if (record.kind > 2) return SdkResult::NotSupported;
    if (record.mode == 0 && record.kind == 0 && !CheckDefaultSecuredUser(sdk)) return SdkResult::Failed;

    if (record.mode == 1) {
        CopyText(settings.model.securedJob.userName, name.substr(0, kMaxSecuredNameLength));
        CopyText(settings.model.securedJob.password, password.substr(0, kMaxSecuredPasswordLength));
    }
    settings.model.application.securedJobKind = static_cast<std::int16_t>(record.kind);
    return SdkResult::Done;
}

SdkResult UseUserName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!sdk.Settings()) return SdkResult::Failed;
    Flags<OutputFlag>& flags = sdk.Settings()->model.output.flags;
    switch (operation) {
        case Get: return AnswerNumber(buffer, flags.Has(OutputFlag::UseApplicationText));
        case Set: {
            if (!buffer) return SdkResult::Failed;
            const auto value = buffer.Read<std::uint32_t>();
            if (value > 1) return SdkResult::NotSupported;
            flags.Set(OutputFlag::UseApplicationText, value == 1);
            return SdkResult::Done;
        }
        case Reset: flags.Clear(OutputFlag::UseApplicationText); return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult UserName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(ApplicationTextRecord));
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    char(&text)[64] = sdk.Settings()->model.output.applicationText;
    if (operation == Get) {
        ApplicationTextRecord record{};
        CopyText(record.text, AnsiToWideACP(FieldText(text)));
        buffer.Write<ApplicationTextRecord>(record);
        return SdkResult::Done;
    }
    if (operation == Reset) {
        std::ranges::fill(text, '\0');
        return SdkResult::Done;
    }
    const auto record = buffer.Read<ApplicationTextRecord>();
    const std::wstring_view name = FieldText(record.text);
    if (name.size() >= std::size(record.text)) return SdkResult::NotSupported;
    CopyText(text, WideToAnsiACP(name));
    return SdkResult::Done;
}

namespace {

constexpr std::size_t kMaxMailboxDocumentBytes = 24;

std::uint32_t LastMailbox(const CmNonSvSDK& sdk) {
    return sdk.Description() ? sdk.Description()->features.finishing.lastMailbox : 0;
}

std::uint32_t ChosenMailbox(const FullDevmode& settings) {
    return static_cast<std::uint32_t>(settings.model.destination.mailboxes.FindFirstMediaBit().value_or(0));
}

void ChooseMailbox(FullDevmode& settings, std::size_t number) {
    settings.model.destination.mailboxCount = 1;
    settings.model.destination.mailboxes.SetSingleMediaBit(number);
}

}  // namespace

SdkResult MailBox(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(MailboxRecord));
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    Flags<GeneralFlag>& general = settings.job.generalFlags;

    if (operation == Get) {
        MailboxRecord record{.number = ChosenMailbox(settings)};
        if (general.Has(GeneralFlag::UseDataName)) {
            record.useDataName = 1;
        } else {
            CopyText(record.documentName, AnsiToWideACP(FieldText(settings.mailbox.documentName)));
        }
        buffer.Write<MailboxRecord>(record);
        return SdkResult::Done;
    }
    if (settings.job.operation != JobOperation::Store) return SdkResult::Refused;
    if (operation == Reset) {
        general.Clear({GeneralFlag::JobOptionB, GeneralFlag::UseDataName});
        std::ranges::fill(settings.mailbox.documentName, '\0');
        ChooseMailbox(settings, 0);
        return SdkResult::Done;
    }
    const auto record = buffer.Read<MailboxRecord>();
    const std::string name = WideToAnsiACP(FieldText(record.documentName));
    if (record.useDataName > 1 || name.size() > kMaxMailboxDocumentBytes) return SdkResult::NotSupported;
    if (general.Has(GeneralFlag::JobOptionB)) return SdkResult::Refused;
    // The selection has room for 100 boxes, whatever the description claims.
    if (record.number > LastMailbox(sdk)) return SdkResult::NotSupported;
    if (record.number >= MediaSet::kCapacity) return SdkResult::Refused;

    general.Set(GeneralFlag::UseDataName, record.useDataName == 1);
    CopyText(settings.mailbox.documentName, name);
    ChooseMailbox(settings, record.number);
    return SdkResult::Done;
}

SdkResult MailBoxNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(MailboxNameRecord));
    if (!IsOneOf(operation, {Count, Get, List})) return SdkResult::NotSupported;
    const PCConfiguration* configuration = sdk.Configuration();
    if (!buffer || !configuration || !sdk.Description() || !sdk.Settings()) return SdkResult::Failed;
    const Mailboxes& boxes = configuration->GetMailboxes();
    const FinishingGroup& finishing = sdk.Description()->features.finishing;
    const std::uint32_t boxCount =
        finishing.lastMailbox >= finishing.firstMailbox ? finishing.lastMailbox - finishing.firstMailbox + 1 : 0;

    if (operation == Get) {
        const std::uint32_t chosen = ChosenMailbox(*sdk.Settings());
        MailboxNameRecord record{.number = chosen};
        CopyText(record.name, boxes.GetName(chosen));
        buffer.Write<MailboxNameRecord>(record);
        return SdkResult::Done;
    }
    std::vector<MailboxNameRecord> named;
    for (std::uint32_t number = 0; number < boxCount && number < Mailboxes::kCapacity; ++number) {
        const std::wstring name = boxes.GetName(number);
        if (name.empty()) continue;
        MailboxNameRecord record{.number = number};
        CopyText(record.name, name);
        named.push_back(record);
    }
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(named.size()));
    if (named.empty()) return SdkResult::Refused;
    for (std::size_t index = 0; index < named.size(); ++index) buffer.Write<MailboxNameRecord>(named[index], index);
    return SdkResult::Done;
}

SdkResult MailBoxCount(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (operation != Get) return SdkResult::NotSupported;
    return AnswerNumber(buffer, static_cast<int>(LastMailbox(sdk)));
}

SdkResult JobUserName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, kJobUserNameBytes);
    if (operation != Get) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    struct {
        wchar_t text[kJobUserNameBytes / sizeof(wchar_t)];
    } answer{};
    CopyText(answer.text, TruncateToByteLength(GetRequestedJobUserName(sdk.Context()), 32));
    buffer.Write<decltype(answer)>(answer);
    return SdkResult::Done;
}

namespace {

// The finishing request carries the companions that switch on with it in these bits.
constexpr std::uint32_t kFinishingCompanionBits = 0x70000;
constexpr std::uint32_t kFinishCollate = 1;
constexpr std::uint32_t kFinishGroup = 2;
constexpr std::uint32_t kFinishOff = 0;
constexpr std::uint32_t kFinishStapleOnly = 3;

bool HasOutputUnits(const CmNonSvSDK& sdk) {
    return sdk.Description() && IsSet(sdk.Description()->features.options.outputUnits.supported);
}

}  // namespace

SdkResult Collate(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set})) return SdkResult::NotSupported;
    if (!buffer || !sdk.Settings()) return SdkResult::Failed;
    Flags<FinisherFlag>& finisher = sdk.Settings()->finisher.flags;
    std::uint32_t method = 0;
    const SdkResult methodAnswer = sdk.RequestItem(Get, SdkId::FinishMethod, &method);

    if (operation == Get) {
        const bool collated = finisher.Has(FinisherFlag::Sort) ||
                              (finisher.Has(FinisherFlag::Staple) && !finisher.Has(FinisherFlag::Group));
        if (methodAnswer == SdkResult::Done && (method & ~kFinishingCompanionBits) == kFinishStapleOnly &&
            !HasOutputUnits(sdk)) {
            return AnswerNumber(buffer, 1);
        }
        if (methodAnswer == SdkResult::Done) buffer.Write<std::uint32_t>(collated ? 1 : 0);
        return methodAnswer;
    }

    const auto value = buffer.Read<std::uint32_t>();
    if (value > 1) return SdkResult::NotSupported;
    DeviceTestReasons reasons;
    if (HasOutputUnits(sdk) && CanCollate(TestInput(sdk), reasons)) finisher.Set(FinisherFlag::Sort, value == 1);
    const std::uint32_t companions = methodAnswer == SdkResult::Done ? method & kFinishingCompanionBits : 0;
    const bool groups = sdk.Description() && sdk.Description()->features.finishing.group != FeatureSwitch::Disabled;
    std::uint32_t wanted = (value == 1 ? kFinishCollate : groups ? kFinishGroup : kFinishOff) | companions;
    return sdk.RequestItem(Set, SdkId::FinishMethod, &wanted);
}

}  // namespace vms::printer_class
