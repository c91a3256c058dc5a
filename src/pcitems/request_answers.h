// The steps from which items with requests of their own put their answers together.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "items/framework/choice_item.h"

namespace vms {

/// These write 32-bit numbers, and answer Failed without a buffer.
SdkResult AnswerNumber(SdkBuffer buffer, ItemValue number);
SdkResult AnswerNumbers(SdkBuffer buffer, std::span<const int> numbers);
inline SdkResult AnswerNumbers(SdkBuffer buffer, std::initializer_list<int> numbers) {
    return AnswerNumbers(buffer, std::span(numbers));
}
/// Refused when the list is empty.
SdkResult AnswerList(SdkBuffer buffer, std::span<const int> numbers);
/// The SDK value of the current choice, whatever the item's state.
SdkResult AnswerCurrent(SdkBuffer buffer, const CmSvMulti& item);

/// The SDK values of the choices that pass `listed`: a function, or a member such as `&CmSvChoice::selectable`.
template <class Filter>
std::vector<int> SdkValuesOf(const CmSvMulti& item, Filter listed) {
    std::vector<int> values;
    for (const CmSvChoice& choice : item.Choices()) {
        if (std::invoke(listed, choice)) values.push_back(choice.sdkValue.value_or(0));
    }
    return values;
}

/// An element of the lists that give other programs the choices with their texts.
struct SdkNamedChoice {
    std::uint32_t sdkValue;
    wchar_t name[32];
    std::uint32_t reserved;
};
static_assert(sizeof(SdkNamedChoice) == 72);

constexpr bool FitsNamedChoice(std::wstring_view name) {
    return name.size() < std::extent_v<decltype(SdkNamedChoice::name)>;
}
/// Cuts a name that does not fit.
void WriteNamedChoice(SdkBuffer buffer, size_t index, int sdkValue, std::wstring_view name);

// Beside CmSvMulti::SelectForRequest, the ways in which a request makes a choice current. What each answers for a
// choice that is:          missing        hidden         greyed
//   SelectAnyway    NotSupported   Done           Done
//   SelectShown     NotSupported   NotSupported   Refused
//   SelectUsable    NotSupported   Refused        Refused
//   SelectOrRefuse  Refused        Refused        Refused
SdkResult SelectAnyway(CmSvMulti& item, const CmSvChoice* choice);
SdkResult SelectShown(CmSvMulti& item, const CmSvChoice* choice);
SdkResult SelectUsable(CmSvMulti& item, const CmSvChoice* choice);
SdkResult SelectOrRefuse(CmSvMulti& item, const CmSvChoice* choice);

/// Stores the item at once if `result` is Done, for a request that may be sent to it directly, past the manager.
SdkResult StoreIfDone(CmSvItem& item, SdkResult result);

/// Refused when disabled, then Failed without a buffer: CmSv::RefuseSet for an item that ignores its availability.
std::optional<SdkResult> RefuseIfDisabled(const CmSv& item, SdkBuffer buffer);

}  // namespace vms
