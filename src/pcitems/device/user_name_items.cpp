#include "pcitems/device/user_name_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "core/spooler/pseudo_printer.h"
#include "pcitems/device/option_item.h"
#include "resources/device/ids.h"

namespace vms {
namespace {

constexpr std::uint32_t SdkSourceOf(JobOwnerSource source) {
    return ToRaw(source) + 1U;
}

/// Unlike the other options, it takes requests from any caller whom the spooler lets save.
class UserNameItem : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        buffer.Write<std::uint32_t>(SdkUserName::kRequestSize);
        return SdkResult::Done;
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        const PsOptionBlock* options = Options();
        if (!buffer || !options) return SdkResult::Failed;
        auto record = buffer.Read<SdkUserName>();
        record.isSet = IsOn();
        if (options->jobOwnerSource <= JobOwnerSource::TypedName) record.source = SdkSourceOf(options->jobOwnerSource);
        record.isFixed = options->userNameFixed == 1;
        const bool whole = CopyText(record.name, FieldText(options->jobOwnerName));
        buffer.Write<SdkUserName>(record);
        return whole ? SdkResult::Done : SdkResult::Failed;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!buffer || !Options()) return SdkResult::Failed;
        const auto record = buffer.Read<SdkUserName>();
        PsOptionBlock changed = *Options();
        changed.options.Set(DeviceOption::SetUserName, record.isSet == 1);
        if (record.isSet != 0) {
            if (record.source == 0 || record.source > SdkSourceOf(JobOwnerSource::TypedName)) return SdkResult::Failed;
            changed.jobOwnerSource = static_cast<JobOwnerSource>(record.source - 1);
            changed.userNameFixed = record.isFixed == 1;
            const bool typed = changed.jobOwnerSource == JobOwnerSource::TypedName;
            if (typed && !CopyText(changed.jobOwnerName, FieldText(record.name))) return SdkResult::Failed;
        }
        return Save(changed);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (!Options()) return SdkResult::Failed;
        PsOptionBlock changed = *Options();
        if (!changed.options.Has(DeviceOption::SetUserName)) return SdkResult::Refused;
        changed.userNameFixed = 0;
        changed.jobOwnerSource = JobOwnerSource::LogonName;
        CopyText(changed.jobOwnerName, L"");
        return Save(changed);
    }

private:
    SdkResult Save(const PsOptionBlock& changed) {
        if (!SaveOrRestoreOptions(*this, std::exchange(*Options(), changed))) return SdkResult::Refused;
        LoadValue(Settings());
        return SdkResult::Done;
    }
};

bool AnswerPseudoPrinter(CmSvOnOff& item, ActionCall& call) {
    return call.Is("ISPSEUDOPRINTER") && IsPseudoPrinter(item.Context().GetPrinterHandle());
}

}  // namespace

constexpr CheckItem PCSvCK_SetUsername{
    .key = "Device$SetUsername",
    .id = ItemId::DeviceSetUserName,
    .control = IDC_SET_USER_NAME,
    .storage = IN_OPTIONS(options).Bits(DeviceOption::SetUserName),
    .action = AnswerPseudoPrinter,
    .sdk = {.ids = {SdkId::UserNameSettings}, .size = SdkUserName::kRequestSize},
    .make = Make<UserNameItem>,
};

constexpr ButtonItem PCSvPB_UserNameSettings{"Device$UserNameSettings", ItemId::UserNameSettingsButton,
                                             IDC_USER_NAME_SETTINGS};

}  // namespace vms
