// How a CoreInstance finds its configuration record file.

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "core/config/config_file_cache.h"
#include "core/config/name_code.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr size_t kMaxReplacementNameLength = 32;
constexpr uint32_t kFileInfoSize = 320;

uint32_t RuleVersion(const std::optional<ConfigRecordFile>* file) {
    return file && *file ? (*file)->ReadNumber(ConfigRecordId::PdlRuleVersion).value_or(0) : 0;
}

}  // namespace

std::optional<std::wstring> CoreInstance::GetConfigFileName() {
    const DeviceDescription* description = GetDeviceDescription();
    if (!description || description->ruleData.source != RuleSource::RecordFile) return std::nullopt;
    return AnsiToWideACP(description->ruleData.configData);
}

const std::optional<ConfigRecordFile>* CoreInstance::LoadConfigFile(const std::wstring& name) {
    if (const auto known = configFiles_.find(name); known != configFiles_.end()) return known->second.get();
    auto file = GetCachedConfigFile(GetDriverFilePath(name));
    if (!file) return nullptr;
    return (configFiles_[name] = std::move(file)).get();
}

const ConfigRecordFile* CoreInstance::GetConfigRecords() {
    const std::optional<std::wstring> name = GetConfigFileName();
    if (!name) return nullptr;

    const std::optional<ConfigRecordFile>* chosen = LoadConfigFile(*name);
    const auto otherName = SpoolGetPrinterDataString(GetPrinterHandle(), kRenameConfigFile, kMaxReplacementNameLength);
    // Whoever may manage the printer writes that name, so it must not lead out of the driver directory.
    if (otherName && IsPlainFileName(*otherName)) {
        const std::optional<ConfigRecordFile>* other = LoadConfigFile(*otherName);
        if (other && RuleVersion(other) >= RuleVersion(chosen)) chosen = other;
    }
    if (!chosen || !*chosen) return nullptr;

    const uint32_t infoSize = (*chosen)->GetRecordSize(ConfigRecordId::FileInfo);
    return infoSize == 0 || infoSize == kFileInfoSize ? &**chosen : nullptr;
}

std::optional<ConfigPathRecord> CoreInstance::BuildPathRecord() {
    const std::optional<std::wstring> name = GetConfigFileName();
    if (!name) return std::nullopt;
    const std::optional<ConfigRecordFile>* file = LoadConfigFile(*name);
    if (!file || !*file || (*file)->GetHeaderName().empty()) return std::nullopt;
    const size_t dot = name->rfind(L'.');
    if (dot == std::wstring::npos || dot == 0) return std::nullopt;

    const std::wstring tag = FormatText(L"_D%04X", NameCode(AnsiToWideACP((*file)->GetHeaderName())));
    return ConfigPathRecord{
        .derivedName = std::wstring(*name).insert(dot, tag),
        .fileName = *name,
        .directory = GetDriverDirectory(),
    };
}

void CoreInstance::ApplyConfigRecordDefaults(DEVMODEW& devmode, BinMapping direction) {
    if (IsPseudoPrinter(GetPrinterHandle())) return;
    const ConfigRecordFile* records = GetConfigRecords();
    if (!records) return;

    const bool inward = direction == BinMapping::ToInternal;
    const std::vector<BinIdPair> pairs = records->ReadBinMap();
    const auto pair = std::ranges::find(pairs, static_cast<BinId>(devmode.dmDefaultSource),
                                        inward ? &BinIdPair::external : &BinIdPair::internal);
    if (pair != pairs.end()) devmode.dmDefaultSource = static_cast<short>(inward ? pair->internal : pair->external);
}

}  // namespace vms
