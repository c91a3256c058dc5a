/*
 * Builds the answers to requests of other programs from small steps. The number answers all end in
 * one loop that checks the buffer and writes 32-bit values. The selecting functions are layered:
 * each stricter one sorts out a missing, hidden or greyed choice and passes the rest on, down to
 * SelectAnyway.
 */
#include "pcitems/request_answers.h"

#include "base/text.h"

namespace vms {

SdkResult AnswerNumber(SdkBuffer buffer, ItemValue number) {
    return AnswerNumbers(buffer, {number});
}

SdkResult AnswerNumbers(SdkBuffer buffer, std::span<const int> numbers) {
    if (!buffer) return SdkResult::Failed;
    for (size_t i = 0; i < numbers.size(); ++i) buffer.Write<std::int32_t>(numbers[i], i);
    return SdkResult::Done;
}

SdkResult AnswerList(SdkBuffer buffer, std::span<const int> numbers) {
    // A missing buffer is Failed even when the list is empty, because the test for the buffer
    // comes first.
    return buffer && numbers.empty() ? SdkResult::Refused : AnswerNumbers(buffer, numbers);
}

SdkResult AnswerCurrent(SdkBuffer buffer, const CmSvMulti& item) {
    return item.Current() ? AnswerNumber(buffer, item.Current()->sdkValue.value_or(0)) : SdkResult::NotSupported;
}

void WriteNamedChoice(SdkBuffer buffer, size_t index, int sdkValue, std::wstring_view name) {
    // The members not named here start as zero, so `reserved` goes out as 0.
    SdkNamedChoice record{.sdkValue = static_cast<std::uint32_t>(sdkValue)};
    CopyText(record.name, name);
    buffer.Write<SdkNamedChoice>(record, index);
}

SdkResult SelectAnyway(CmSvMulti& item, const CmSvChoice* choice) {
    return item.Select(choice) ? SdkResult::Done : SdkResult::NotSupported;
}

SdkResult SelectShown(CmSvMulti& item, const CmSvChoice* choice) {
    // A hidden choice is turned into a missing one, which makes the answer NotSupported instead of
    // Refused.
    return SelectUsable(item, choice && choice->visible ? choice : nullptr);
}

SdkResult SelectUsable(CmSvMulti& item, const CmSvChoice* choice) {
    return choice && !choice->IsUsable() ? SdkResult::Refused : SelectAnyway(item, choice);
}

SdkResult SelectOrRefuse(CmSvMulti& item, const CmSvChoice* choice) {
    return choice ? SelectUsable(item, choice) : SdkResult::Refused;
}

SdkResult StoreIfDone(CmSvItem& item, SdkResult result) {
    if (result == SdkResult::Done) item.StoreValue(item.Settings());
    return result;
}

std::optional<SdkResult> RefuseIfDisabled(const CmSv& item, SdkBuffer buffer) {
    if (item.IsDisabled()) return SdkResult::Refused;
    if (!buffer) return SdkResult::Failed;
    return std::nullopt;
}

}  // namespace vms
