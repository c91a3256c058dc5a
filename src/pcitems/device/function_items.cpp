#include "pcitems/device/function_items.h"

#include "pcitems/device/option_item.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_options/ids.h"
#include "resources/inserts/ids.h"

namespace vms {
namespace {

constexpr Choice Version(std::string_view keyword, FunctionVersion version, unsigned text) {
    return {keyword, version, text, version};
}

constexpr Choice kVersions[] = {
    Version("VERSION_NONE", FunctionVersion::None, IDS_SIDE_NONE),
    Version("VERSION_100", FunctionVersion::V1, IDS_FUNCTION_VERSION_1),
    Version("VERSION_200", FunctionVersion::V2, IDS_FUNCTION_VERSION_2),
    Version("VERSION_300", FunctionVersion::V3, IDS_FUNCTION_VERSION_3),
    Version("VERSION_400", FunctionVersion::V4, IDS_FUNCTION_VERSION_4),
    Version("VERSION_500", FunctionVersion::V5, IDS_FUNCTION_VERSION_5),
    Version("VERSION_600", FunctionVersion::V6, IDS_FUNCTION_VERSION_6),
    Version("VERSION_700", FunctionVersion::V7, IDS_FUNCTION_VERSION_7),
    Version("VERSION_800", FunctionVersion::V8, IDS_FUNCTION_VERSION_8),
    Version("VERSION_900", FunctionVersion::V9, IDS_FUNCTION_VERSION_9),
    Version("VERSION_1000", FunctionVersion::V10, IDS_FUNCTION_VERSION_10),
};

class VersionItem : public OptionList {
public:
    using OptionList::OptionList;

    bool LoadValue(const FullDevmode&) override {
        const PsOptionBlock* options = Options();
        return options && Select(FindChoice([&](const CmSvChoice& choice) {
                   return choice.visible && choice.value == ItemValue(options->version);
               }));
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        return AssignAndSave([&] { return OptionList::SetValue(id, buffer); }, SdkResult::Failed);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        if (const auto refusal = RefuseReset()) return *refusal;
        const auto selectLowest = [&] {
            SelectValue(Has(Feature::FunctionSettings) ? FunctionVersion::V1 : FunctionVersion::None);
            return SdkResult::Done;
        };
        return AssignAndSave(selectLowest, SdkResult::Failed);
    }
};

bool AnswerVersionFact(CmSvMulti& item, ActionCall& call) {
    const PsOptionBlock* options = item.Options();
    return call.Is("FRONTBACKIMAGESHIFTON") && options && options->functions.Has(DeviceFunction::FrontBackImageShift);
}

}  // namespace

constexpr CheckItem PCSvCK_InsertionUnit{
    .key = "DeviceFunction$Insertion",
    .id = ItemId::DeviceFunctionInsertion,
    .control = IDC_FUNCTION_INSERTION,
    .storage = IN_OPTIONS(inserterFeeds).OnOff(1, 0),
};

constexpr ComboItem PCSvCB_SpecVersion{
    .key = "DeviceFunction$SpecVersion",
    .id = ItemId::DeviceFunctionSpecVersion,
    .control = IDC_SPEC_VERSION,
    .related = {IDC_SPEC_VERSION_LABEL},
    .storage = IN_OPTIONS(version),
    .choices = kVersions,
    .action = AnswerVersionFact,
    .sdk = {.ids = {SdkId::SpecVersion}},
    .make = Make<VersionItem>,
};

constexpr CheckItem PCSvCK_BWProcessingPriority{
    .key = "DeviceFunction$BWProcess",
    .id = ItemId::DeviceFunctionBwProcess,
    .control = IDC_BW_PROCESSING_PRIORITY,
    .storage = IN_OPTIONS(options).Bits(DeviceOption::BlackAndWhitePriority),
};

constexpr ButtonItem PCSvPB_DeviceFuncDefault{"Devf$Default", ItemId::DeviceFunctionDefault, IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_DeviceFuncOK{"Devf$OK", ItemId::DeviceFunctionOk, IDOK};
constexpr ButtonItem PCSvPB_DeviceFuncCancel{"Device$Cancel", ItemId::DeviceFunctionCancel, IDCANCEL};

}  // namespace vms
