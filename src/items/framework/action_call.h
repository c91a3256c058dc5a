#pragma once

#include <span>
#include <string_view>

#include "rules/host.h"

namespace vms {

using CmSvTypedValue = rules::TypedValue;
using CmSvValueType = rules::ValueType;

/// A rule's `action` goal: a verb with its arguments, integers in decimal.
struct ActionCall {
    std::span<const std::string_view> words;  ///< the verb first
    CmSvTypedValue result;                    ///< OnOff, Number or Text, for the rules that ask for one

    /// Empty beyond the last word.
    std::string_view Word(size_t index) const { return index < words.size() ? words[index] : std::string_view(); }
    std::string_view Verb() const { return Word(0); }
    bool Is(std::string_view verb) const { return Verb() == verb; }
    /// `wordCount` includes the verb.
    bool Is(std::string_view verb, size_t wordCount) const { return words.size() == wordCount && Is(verb); }
};

}  // namespace vms
