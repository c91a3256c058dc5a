#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/memory_pool.h"
#include "items/rule_texts/tagged_rules.h"

namespace vms {

class DriverContext;

/// Gathers the three rule texts of a printer. Each is empty when there is none; nothing here is an error to the user.
class CmSvCnfRuleMng : public PoolObject {
public:
    /// Loads the main rules from the source that the device description names.
    explicit CmSvCnfRuleMng(DriverContext& context);

    void AddUnsupportedKey(std::string_view key) { unsupportedKeys_.emplace_back(key); }
    /// Makes the initial facts and the compatible rules, once all unsupported keys are known.
    void BuildSupplementaryRules();

    std::uint32_t GetCommonRuleVersion() const { return main_.commonVersion; }
    std::uint32_t GetPdlRuleVersion() const { return main_.pdlVersion; }
    /// The device's capabilities, for rule sets too old to ask for them.
    std::string_view GetInitialRules() const { return initialFacts_; }
    std::string_view GetMainRules() const { return main_.text ? std::string_view(*main_.text) : std::string_view(); }
    std::string_view GetCompatibleRules() const { return compatibleRules_; }

private:
    DriverContext& context_;
    MainRules main_;
    std::vector<std::string> unsupportedKeys_;
    std::string initialFacts_;
    std::string compatibleRules_;
};

}  // namespace vms
