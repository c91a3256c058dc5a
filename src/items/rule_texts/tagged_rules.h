#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/rule_texts/rule_version.h"

namespace vms {

/// A device's own rules, from whichever source.
struct MainRules {
    std::optional<std::string> text;  ///< rule text or a compiled image, which may hold NULs
    std::uint32_t commonVersion = kUnversionedRules;
    std::uint32_t pdlVersion = kUnversionedRules;
};

/// Whether a rule file says of itself that it is tagged text, by an XML declaration or a UTF-8 byte-order mark.
bool IsTaggedRuleFile(std::string_view file);

/// Takes the content of the last `rule` element of a small subset of XML, byte for byte. A malformed file yields no
/// text, but keeps the version of a `rule` element read before the fault.
MainRules ParseTaggedRules(std::string_view file);

}  // namespace vms
