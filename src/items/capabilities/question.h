#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/keywords/keyword_table.h"
#include "items/capabilities/value_names.h"
#include "items/framework/action_call.h"

namespace vms {

class CmSv;

/// A rule's question to a capability predicate. Each member is one form: some keywords and perhaps an argument. It
/// answers false unless the question has exactly that form, so a predicate is its forms joined by `||`.
class Question {
public:
    using Keywords = std::initializer_list<std::string_view>;

    Question(const CmSv& item, ActionCall& call) : item_(item), call_(call) {}

    const CmSv& Item() const { return item_; }
    /// The keywords, followed by exactly that many arguments.
    bool Is(Keywords keywords, size_t arguments) const;
    std::string_view Word(size_t index) const { return call_.Word(index); }

    bool Flag(Keywords keywords, DeviceFlag flag) const { return Is(keywords, 0) && IsSet(flag); }
    /// The argument is that number, in decimal digits.
    bool Number(Keywords keywords, size_t number) const;
    /// The argument names that value.
    template <typename Code>
    bool Named(Keywords keywords, KeywordTable<Code> names, Code value) const {
        return Is(keywords, 1) && FindCode(names, call_.words.back()) == value;
    }
    bool State(Keywords keywords, FeatureSwitch state) const { return Named(keywords, CapValueState, state); }

    bool Support(DeviceFlag flag) const { return Flag({"SUPPORT"}, flag); }
    template <typename Entry>
    bool Count(const std::vector<Entry>& list) const {
        return Number({"NUM"}, list.size());
    }
    /// "EXIST" and the name of an entry's id.
    template <typename Code, typename Entry>
    bool Exists(KeywordTable<Code> names, const std::vector<Entry>& list) const {
        return std::ranges::any_of(
            list, [&](const Entry& entry) { return Named({"EXIST"}, names, static_cast<Code>(entry.id)); });
    }

    // These hand a value to the rule.
    bool FetchNumber(Keywords keywords, int number) const;
    /// False when the value has no name.
    template <typename Code>
    bool FetchName(Keywords keywords, KeywordTable<Code> names, Code value) const {
        const std::optional<std::string_view> name = Is(keywords, 0) ? FindKeyword(names, value) : std::nullopt;
        if (name) call_.result = CmSvTypedValue::Text(std::string(*name));
        return name.has_value();
    }

private:
    const CmSv& item_;
    ActionCall& call_;
};

}  // namespace vms
