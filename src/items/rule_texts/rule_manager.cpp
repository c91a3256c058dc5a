/*
 * Collects the three rule texts of a printer in two steps. The constructor loads the main rules
 * from the description itself, a driver file or the configuration records, together with their
 * versions. BuildSupplementaryRules then uses the common version to decide about the facts, and
 * turns the keys gathered by AddUnsupportedKey into the compatible rules. A key added after that
 * call does not reach the text unless it is called again.
 */
#include "items/rule_texts/rule_manager.h"

#include "base/file.h"
#include "base/path.h"
#include "context/driver_context.h"
#include "core/config/config_record_file.h"
#include "core/description/device_description.h"
#include "items/rule_texts/initial_facts.h"

namespace vms {
namespace {

/// From this version on, rules ask the capability predicates and need no facts.
constexpr std::uint32_t kFirstVersionWithoutFacts = 110;

constexpr std::string_view kBuiltInCompatibleRules =
    "$bFoliamixerON(ON) :- (win9X | win2k), (not Layout$PrintDatePosition(NONE) | not Layout$PrintUserPosition(NONE) | "
    "not Layout$PrintPagePosition(NONE)).\n"
    "Layout$PrintDatePosition(NONE) :- SDK, ^DocProp$SettingForApps, DocProp$SettingForApps(KWIP).\n"
    "Layout$PrintUserPosition(NONE) :- SDK, ^DocProp$SettingForApps, DocProp$SettingForApps(KWIP).\n"
    "Layout$PrintPagePosition(NONE) :- SDK, ^DocProp$SettingForApps, DocProp$SettingForApps(KWIP).\n";

// The view borrows the bytes and holds only as long as they do. Its length comes from the byte
// view, so NULs inside a compiled image do not cut it short.
std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Only the common version is looked for, so pdlVersion keeps its default of 100.
MainRules LoadEmbeddedRules(const RuleData& data) {
    return {data.ruleText, ParseRuleVersion(data.ruleText)};
}

MainRules LoadRuleFile(DriverContext& context, const RuleData& data) {
    std::wstring name;
    // Going through unsigned char keeps a byte such as 0xE9 at 0xE9, where a signed char would
    // widen to a negative value.
    for (const unsigned char byte : data.configData) name += byte;
    if (!IsPlainFileName(name)) return {};
    const std::optional<Bytes> file = ReadWholeFile(context.Core().GetDriverFilePath(name));
    // This driver cannot convert a packed file, so one counts only when it turns out to be tagged text after all.
    if (!file || (data.source == RuleSource::PackedFile && !IsTaggedRuleFile(AsText(*file)))) return {};
    return ParseTaggedRules(AsText(*file));
}

MainRules LoadRuleRecords(const ConfigRecordFile* records) {
    if (!records) return {};
    const bool hasPreferred = records->HasRecord(ConfigRecordId::PreferredRuleText);
    // The preferred record wins by being present, even if it is empty. The versions are read from
    // records of their own and not searched for in the text.
    const ByteView text =
        records->GetRecord(hasPreferred ? ConfigRecordId::PreferredRuleText : ConfigRecordId::RuleText);
    return {std::string(AsText(text)),
            records->ReadNumber(ConfigRecordId::CommonRuleVersion).value_or(kUnversionedRules),
            records->ReadNumber(ConfigRecordId::PdlRuleVersion).value_or(kUnversionedRules)};
}

MainRules LoadMainRules(DriverContext& context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return {};
    switch (const RuleData& data = description->ruleData; data.source) {
        case RuleSource::Text:
        case RuleSource::PackedText: return LoadEmbeddedRules(data);
        case RuleSource::File:
        case RuleSource::PackedFile: return LoadRuleFile(context, data);
        case RuleSource::RecordFile: return LoadRuleRecords(context.Core().GetConfigRecords());
    }
    // Reached when the source has a value that no case above handles; the printer then has no main
    // rules.
    return {};
}

std::string BuildCompatibleRules(const std::vector<std::string>& unsupportedKeys) {
    std::string text = "#> Compatible Rule\n";
    // A key `X` becomes the line `X(_) :- { unsupported }.`, whatever its argument.
    for (const std::string& key : unsupportedKeys) text.append(key).append("(_) :- { unsupported }.\n");
    return text.append(kBuiltInCompatibleRules).append("#< Compatible Rule\n");
}

}  // namespace

CmSvCnfRuleMng::CmSvCnfRuleMng(DriverContext& context) : context_(context), main_(LoadMainRules(context)) {}

void CmSvCnfRuleMng::BuildSupplementaryRules() {
    const DeviceDescription* description = context_.GetDeviceDescription();
    // A rule set that states no version counts as 100 and gets the facts; one of version 110 gets
    // none.
    if (description && main_.commonVersion < kFirstVersionWithoutFacts) initialFacts_ = BuildInitialFacts(*description);
    // The built-in rules come only in the company of unsupported keys. With no such key the whole
    // text stays empty.
    if (!unsupportedKeys_.empty()) compatibleRules_ = BuildCompatibleRules(unsupportedKeys_);
}

}  // namespace vms
