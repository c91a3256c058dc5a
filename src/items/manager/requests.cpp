#include <algorithm>

#include "items/framework/choice_item.h"
#include "items/manager/change_frame.h"

namespace vms {
namespace {

using Operation = SdkResult (CmSv::*)(SdkId, SdkBuffer);
using ChoiceQuestion = SdkChoiceAnswer (CmSv::*)(SdkId, ItemValue) const;

SdkResult AskEach(const SdkItems& items, Operation operation, SdkId id, SdkBuffer buffer) {
    SdkResult result = SdkResult::NotSupported;
    for (const auto& [itemId, item] : items) result = (item->*operation)(id, buffer);
    return result;
}

bool AskAboutChoice(const SdkItems& items, ChoiceQuestion question, SdkId id, ItemValue sdkValue) {
    SdkChoiceAnswer answer = SdkChoiceAnswer::No;
    for (const auto& [itemId, item] : items) {
        answer = (item->*question)(id, sdkValue);
        if (answer == SdkChoiceAnswer::Yes) break;
    }
    return answer != SdkChoiceAnswer::No;
}

bool AnyItem(const SdkItems& items, auto holds) {
    return std::ranges::any_of(items, [&](const auto& entry) { return holds(*entry.second); });
}

const SdkItems kNoSdkItems;

}  // namespace

const SdkItems& CmSvConflict::FindSdkItems(SdkId id) const {
    const auto found = sdkIndex_.find(id);
    return found == sdkIndex_.end() ? kNoSdkItems : found->second;
}

SdkResult CmSvConflict::GetSdkValueSize(SdkId id, SdkBuffer buffer) {
    return AskEach(FindSdkItems(id), &CmSv::GetValueSize, id, buffer);
}

SdkResult CmSvConflict::GetSdkChoiceCount(SdkId id, SdkBuffer buffer) {
    return AskEach(FindSdkItems(id), &CmSv::GetChoiceCount, id, buffer);
}

SdkResult CmSvConflict::GetSdkValue(SdkId id, SdkBuffer buffer) {
    return AskEach(FindSdkItems(id), &CmSv::GetValue, id, buffer);
}

SdkResult CmSvConflict::GetSdkChoiceList(SdkId id, SdkBuffer buffer) {
    return AskEach(FindSdkItems(id), &CmSv::GetChoiceList, id, buffer);
}

SdkResult CmSvConflict::ChangeSdkItems(SdkId id, SdkBuffer buffer, Operation change) {
    ChangeFrame frame(*this);
    SdkResult result = SdkResult::NotSupported;
    for (const auto& [itemId, item] : FindSdkItems(id)) {
        result = (item->*change)(id, buffer);
        if (result == SdkResult::Done) frame.Propagate(*item);
    }
    return result;
}

SdkResult CmSvConflict::SetSdkValue(SdkId id, SdkBuffer buffer) {
    return ChangeSdkItems(id, buffer, &CmSv::SetValue);
}

SdkResult CmSvConflict::ResetSdkValue(SdkId id, SdkBuffer buffer) {
    return ChangeSdkItems(id, buffer, &CmSv::ResetValue);
}

std::optional<std::uint32_t> CmSvConflict::GetSdkNumber(SdkId id) {
    std::uint32_t number = 0;
    return GetSdkValue(id, &number) == SdkResult::Done ? std::optional(number) : std::nullopt;
}

SdkResult CmSvConflict::SetSdkNumber(SdkId id, ItemValue value) {
    int number = value;
    return SetSdkValue(id, &number);
}

bool CmSvConflict::IsSdkItemAvailable(SdkId id) const {
    const SdkItems& items = FindSdkItems(id);
    return !items.empty() && items.rbegin()->second->available;
}

bool CmSvConflict::GetSdkControlEnabled(SdkId id) const {
    bool enabled = false;
    for (const auto& [itemId, item] : FindSdkItems(id)) {
        if (item->Control()) enabled = item->Control()->enabled;
    }
    return enabled;
}

bool CmSvConflict::IsSdkItemEnabled(SdkId id) const {
    return AnyItem(FindSdkItems(id), [&](const CmSv& item) { return item.IsControlEnabled(id); });
}

bool CmSvConflict::IsSdkItemVisible(SdkId id) const {
    return AnyItem(FindSdkItems(id), [&](const CmSv& item) { return item.IsControlVisible(id); });
}

bool CmSvConflict::IsSdkItemReadOnly(SdkId id) const {
    return AnyItem(FindSdkItems(id), [](const CmSv& item) { return item.Control() && item.Control()->readOnly; });
}

bool CmSvConflict::IsSdkChoiceSelectable(SdkId id, ItemValue sdkValue) const {
    return AskAboutChoice(FindSdkItems(id), &CmSv::IsChoiceSelectable, id, sdkValue);
}

bool CmSvConflict::IsSdkChoiceVisible(SdkId id, ItemValue sdkValue) const {
    return AskAboutChoice(FindSdkItems(id), &CmSv::IsChoiceVisible, id, sdkValue);
}

int CmSvConflict::QueryKeyState(SdkId id) const {
    for (const auto& [itemId, item] : FindSdkItems(id)) {
        if (item->Control()) return ReasonOf(item->Key());
    }
    return 0;
}

int CmSvConflict::QueryChoiceState(SdkId id, ItemValue sdkValue) const {
    int reason = 0;
    for (const auto& [itemId, item] : FindSdkItems(id)) {
        const auto* list = dynamic_cast<const CmSvMulti*>(item);
        const CmSvChoice* choice = list ? list->FindSdkValue(sdkValue) : nullptr;
        if (const int found = choice ? ReasonOf(ChoiceElementName(*item, choice->keyword)) : 0) reason = found;
    }
    return reason;
}

}  // namespace vms
