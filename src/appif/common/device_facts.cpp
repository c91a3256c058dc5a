// Facts of the description, the add-ins and the configuration record file, which no setting holds.
#include <algorithm>
#include <cstring>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "context/addins/addin_discovery.h"
#include "context/driver_context.h"
#include "core/config/config_record_file.h"
#include "core/description/device_description.h"

namespace vms {
namespace {

constexpr std::size_t kNameCharacters = 32;
constexpr std::size_t kPathCharacters = 260;

/// What SdkId::ConfigurationSwitch answers.
enum class CustomCodeState : std::uint32_t { Present = 0, Absent = 1 };

/// SdkId::ConfiguredRecords: which records of the configuration file are there.
enum class ConfiguredRecord : std::uint32_t {
    DefaultDevmode = 0x1,
    DefaultCoreData = 0x2,
    ControlFilters = 0x4,
    Profiles = 0x8,
    Watermarks = 0x10,
    PreConfigured = 0x20,  ///< and switched on
    BinMap = 0x80,
};

struct ConfiguredRow {
    ConfiguredRecord bit;
    ConfigRecordId records[2];
};
constexpr ConfiguredRow kConfiguredRows[] = {
    {ConfiguredRecord::DefaultDevmode, {ConfigRecordId::DefaultDevmode, ConfigRecordId::DefaultDevmode}},
    {ConfiguredRecord::DefaultCoreData, {ConfigRecordId::DefaultCoreData, ConfigRecordId::DefaultCoreData}},
    {ConfiguredRecord::ControlFilters, {ConfigRecordId::DisabledControls, ConfigRecordId::HiddenControls}},
    {ConfiguredRecord::Profiles, {ConfigRecordId::Profiles, ConfigRecordId::ProfileCount}},
    {ConfiguredRecord::Watermarks, {ConfigRecordId::Watermarks, ConfigRecordId::WatermarkCount}},
    {ConfiguredRecord::BinMap, {ConfigRecordId::BinMap, ConfigRecordId::BinMap}},
};
constexpr std::uint32_t kPreConfiguredOn = 1;

const CustomSizeEntry* CustomSizes(const CmNonSvSDK& sdk) {
    const DeviceDescription* description = sdk.Description();
    if (!description || description->features.customSizes.empty()) return nullptr;
    return &description->features.customSizes.front();
}

SdkResult AnswerSize(SdkOpCode operation, SdkBuffer buffer, const DeviceSize* size) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, 2 * sizeof(std::uint32_t));
    if (operation != SdkOpCode::Get) return SdkResult::NotSupported;
    if (!size) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    buffer.Write<std::uint32_t>(size->width, 0);
    buffer.Write<std::uint32_t>(size->length, 1);
    return SdkResult::Done;
}

}  // namespace

SdkResult AnswerMinBookletMargin(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (sdk.GetItemState(SdkId::BookletMargin) == SdkResult::NotSupported) return SdkResult::NotSupported;
    return AnswerFixed(operation, buffer, 0);
}

SdkResult AnswerDeviceName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, kNameCharacters * sizeof(wchar_t));
    if (operation != SdkOpCode::Get) return SdkResult::NotSupported;
    if (!sdk.Description()) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    const std::wstring& name = sdk.Description()->identity.modelName;
    if (WriteFieldText(buffer, 0, kNameCharacters, name)) return SdkResult::Done;
    WriteFieldText(buffer, 0, kNameCharacters, std::wstring_view(name).substr(0, kNameCharacters - 1));
    return SdkResult::Failed;
}

SdkResult AnswerMaxCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const CustomSizeEntry* sizes = CustomSizes(sdk);
    return AnswerSize(operation, buffer, sizes ? &sizes->maxSize : nullptr);
}

SdkResult AnswerMinCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const CustomSizeEntry* sizes = CustomSizes(sdk);
    return AnswerSize(operation, buffer, sizes ? &sizes->minSize : nullptr);
}

SdkResult AnswerAddinCount(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof(std::uint32_t));
    if (operation != SdkOpCode::Get) return SdkResult::NotSupported;
    return AnswerU32(buffer, static_cast<std::uint32_t>(GetAddinNames(sdk.Context()).size()));
}

SdkResult AnswerAddinNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, kPathCharacters * sizeof(wchar_t));
    if (operation != SdkOpCode::Count && operation != SdkOpCode::List) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    const std::vector<std::wstring> names = GetAddinNames(sdk.Context());
    if (operation == SdkOpCode::Count) return AnswerU32(buffer, static_cast<std::uint32_t>(names.size()));
    // The list is as long as the count said, so a name that does not fit is cut rather than left out.
    SdkResult result = SdkResult::Done;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t offset = i * kPathCharacters * sizeof(wchar_t);
        if (WriteFieldText(buffer, offset, kPathCharacters, names[i])) continue;
        WriteFieldText(buffer, offset, kPathCharacters, std::wstring_view(names[i]).substr(0, kPathCharacters - 1));
        result = SdkResult::Failed;
    }
    return result;
}

SdkResult AnswerConfigurationSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation != SdkOpCode::Get) return AnswerFixed(operation, buffer, 0);
    const ConfigRecordFile* records = sdk.Context().Core().GetConfigRecords();
    const bool present = records && records->GetRecordSize(ConfigRecordId::CustomCode) == sizeof(std::uint32_t);
    return AnswerU32(buffer, ToRaw(present ? CustomCodeState::Present : CustomCodeState::Absent));
}

SdkResult AnswerConfiguredRecords(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation != SdkOpCode::Get) return AnswerFixed(operation, buffer, 0);
    const ConfigRecordFile* records = sdk.Context().Core().GetConfigRecords();
    // Without the file, none of its records are there.
    Flags<ConfiguredRecord> present;
    if (records) {
        for (const ConfiguredRow& row : kConfiguredRows) {
            if (records->HasRecord(row.records[0]) || records->HasRecord(row.records[1])) present.Set(row.bit);
        }
        const ByteView preConfigured = records->GetRecord(ConfigRecordId::PreConfigured);
        std::uint32_t state = 0;
        if (preConfigured.size() >= sizeof state) std::memcpy(&state, preConfigured.data(), sizeof state);
        present.Set(ConfiguredRecord::PreConfigured, state == kPreConfiguredOn);
    }
    return AnswerU32(buffer, present.Raw());
}

}  // namespace vms
