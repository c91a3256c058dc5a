#include "device/user/job_names.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "device/stores/secured_print_store.h"
#include "device/user/user_identity.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr std::size_t kMaxPrinterNameLength = 255;

using OptionalName = std::optional<std::wstring>;

OptionalName AskWindows(BOOL(WINAPI* getName)(wchar_t*, DWORD*)) {
    wchar_t name[MAX_PATH] = {};
    DWORD size = std::size(name);
    return getName(name, &size) ? OptionalName(name) : std::nullopt;
}

// A process of the spooler runs as "SYSTEM", and one that cannot name its account still has a person at the computer.
OptionalName GetPersonName() {
    const OptionalName account = AskWindows(GetUserNameW);
    return !account || EqualsIgnoringCase(*account, L"SYSTEM") ? GetLoggedOnUserName().user : account;
}

OptionalName GetConfiguredName(JobOwnerSource source, const PsOptionBlock& options) {
    switch (source) {
        case JobOwnerSource::LogonName: return GetPersonName();
        case JobOwnerSource::ComputerName: return AskWindows(GetComputerNameW);
        case JobOwnerSource::TypedName: return std::wstring(FieldText(options.jobOwnerName));
    }
    return std::nullopt;
}

// The job prompts read the stored value as two switches.
JobOwnerSource AsSwitches(JobOwnerSource stored) {
    const Flags<JobOwnerSource> bits = stored;
    if (bits.Has(JobOwnerSource::ComputerName)) return JobOwnerSource::ComputerName;
    return bits.Has(JobOwnerSource::TypedName) ? JobOwnerSource::TypedName : JobOwnerSource::LogonName;
}

SecuredUser LoadSecuredUser(const DriverContext& context) {
    const SecuredPrintStore store(context.GetPrinterHandle(), context.GetPrinterName());
    return store.LoadSecuredPrintData().value_or(SecuredUser{});
}

}  // namespace

std::wstring GetConfiguredOwnerName(const PsOptionBlock& options) {
    return GetConfiguredName(AsSwitches(options.jobOwnerSource), options).value_or(L"");
}

JobUser GetJobUserName(const DriverContext& context, std::size_t maxLength) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData || context.GetPrinterName().size() > kMaxPrinterNameLength) return {};
    const PsOptionBlock& options = coreData->options;
    const bool namesUsers = options.options.Has(DeviceOption::SetUserName);
    const SecuredUser stored = namesUsers ? LoadSecuredUser(context) : SecuredUser{};

    JobUser user{.pin = stored.pin};
    OptionalName name;
    if (const auto owner = GetJobOwnerFromPolicy()) {
        name = owner->user;
        user.nameFixed = true;
    } else if (!namesUsers) {
        name = GetPersonName();
    } else if (options.userNameFixed != 1 && !stored.userName.empty()) {
        name = stored.userName;
    } else {
        name = GetConfiguredName(AsSwitches(options.jobOwnerSource), options);
        user.nameFixed = options.userNameFixed != 0;
    }
    user.name = name.value_or(L"").substr(0, maxLength);
    user.complete = name && name->size() <= maxLength;
    return user;
}

std::wstring GetRequestedJobUserName(const DriverContext& context, std::size_t maxLength) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    OptionalName name;
    if (const auto owner = GetJobOwnerFromPolicy()) {
        name = owner->user;
    } else if (!coreData || !coreData->options.options.Has(DeviceOption::SetUserName)) {
        name = GetPersonName();
    } else {
        const PsOptionBlock& options = coreData->options;
        const JobOwnerSource source = options.jobOwnerSource;
        const bool named = source == JobOwnerSource::ComputerName || source == JobOwnerSource::TypedName;
        name = GetConfiguredName(named ? source : JobOwnerSource::LogonName, options);
        if (options.userNameFixed == 0 && context.GetPrinterName().size() <= kMaxPrinterNameLength) {
            if (std::wstring stored = LoadSecuredUser(context).userName; !stored.empty()) name = std::move(stored);
        }
    }
    return name.value_or(L"").substr(0, maxLength);
}

std::optional<std::wstring> GetJobOwnerName(const DriverContext& context, std::size_t maxLength) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData) return std::nullopt;
    const PsOptionBlock& options = coreData->options;

    OptionalName name;
    if (!options.options.Has(DeviceOption::SetUserName)) {
        name = AskWindows(GetUserNameW);
    } else {
        const std::wstring stored = options.userNameFixed == 0 ? LoadSecuredUser(context).userName : L"";
        name = stored.empty() ? GetConfiguredName(options.jobOwnerSource, options) : stored;
    }
    return name && name->size() <= maxLength ? name : std::nullopt;
}

}  // namespace vms
