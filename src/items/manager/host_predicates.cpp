#include "items/manager/host_predicates.h"

#include <algorithm>

#include "base/text.h"
#include "context/messages.h"
#include "context/user_data.h"
#include "items/framework/choice_item.h"
#include "items/framework/number_item.h"
#include "items/framework/on_off_item.h"
#include "items/framework/string_item.h"
#include "items/manager/change_frame.h"

namespace vms {
namespace {

using rules::TypedValue;
using rules::ValueType;

constexpr std::string_view kOn = "ON";
constexpr std::string_view kOff = "OFF";
constexpr size_t kMaxSecondKeyChoiceLength = 31;

std::optional<std::string> AsAtom(std::optional<TypedValue> value) {
    if (!value || value->kind == ValueType::Number) return std::nullopt;
    if (value->kind == ValueType::OnOff) return std::string(value->number ? kOn : kOff);
    return std::move(value->text);
}

std::optional<int32_t> AsNumber(const std::optional<TypedValue>& value) {
    return value ? std::optional(value->number) : std::nullopt;
}

CmSvChoice* FindKeyword(CmSvMulti& item, std::string_view keyword) {
    const CmSvChoice* choice = item.FindKeyword(keyword);
    return choice ? &item.Choices()[item.IndexOf(*choice)] : nullptr;
}

/// Null once the list has been rebuilt without the choice.
CmSvChoice* FindChoice(CmSvGUI& element) {
    const std::span<CmSvChoice> choices = element.owner->Choices();
    if (element.lastIndex < choices.size() && choices[element.lastIndex].keyword == element.keyword) {
        return &choices[element.lastIndex];
    }
    CmSvChoice* choice = FindKeyword(*element.owner, element.keyword);
    if (choice) element.lastIndex = element.owner->IndexOf(*choice);
    return choice;
}

}  // namespace

CmSv* HostPredicates::ItemOf(Element element) const {
    return element.id == 0 ? manager_.FindItemByKey(element.name) : manager_.FindItemById(ItemId{element.id});
}

template <class Item>
Item* HostPredicates::ItemAs(Element element) const {
    return dynamic_cast<Item*>(ItemOf(element));
}

CmSvGUI* HostPredicates::ChoiceElementOf(Element element) const {
    if (element.id < CmSvConflict::kFirstChoiceElementId) return nullptr;
    const size_t index = element.id - CmSvConflict::kFirstChoiceElementId;
    return index < manager_.choiceElements_.size() ? &manager_.choiceElements_[index] : nullptr;
}

CmSvChoice* HostPredicates::ChoiceOf(Element item, Keyword keyword) const {
    auto* list = ItemAs<CmSvMulti>(item);
    return list && keyword ? FindKeyword(*list, *keyword) : nullptr;
}

void HostPredicates::RecordValueChange(CmSv& item) {
    item.changedByRules = true;
    manager_.changedItems_.emplace(item.Id(), &item);
}

void HostPredicates::RecordStateChange(CmSv& item) {
    if (item.Control()) item.Control()->stateChanged = true;
    manager_.changedItems_.emplace(item.Id(), &item);
}

// ---- Values

std::optional<ValueType> HostPredicates::GetValueType(Element element) {
    if (ChoiceElementOf(element)) return ValueType::ChoiceElement;
    const CmSv* item = ItemOf(element);
    return item ? std::optional(item->Type()) : std::nullopt;
}

std::optional<std::string> HostPredicates::GetValueAtom(Element element) {
    const auto* item = ItemAs<CmSvItem>(element);
    return item ? AsAtom(item->GetTypedValue()) : std::nullopt;
}

std::optional<std::string> HostPredicates::GetInitialValueAtom(Element element) {
    auto* item = ItemAs<CmSvItem>(element);
    return item ? AsAtom(item->GetTypedDefault()) : std::nullopt;
}

std::optional<std::string> HostPredicates::GetPreviousValueAtom(Element element) {
    const auto* item = ItemAs<CmSvItem>(element);
    return item ? AsAtom(item->GetTypedBaseline()) : std::nullopt;
}

bool HostPredicates::Select(CmSvMulti& item, const CmSvChoice* choice) {
    if (choice != item.Current() && item.Select(choice)) RecordValueChange(item);
    return choice != nullptr;
}

bool HostPredicates::SetValueAtom(Element element, std::string_view value) {
    if (auto* list = ItemAs<CmSvMulti>(element)) return Select(*list, list->FindKeyword(value));
    if (auto* text = ItemAs<CmSvString>(element)) {
        if (text->SetText(AnsiToWideACP(value))) RecordValueChange(*text);
        return true;
    }
    auto* onOff = ItemAs<CmSvOnOff>(element);
    if (!onOff || (value != kOn && value != kOff)) return false;
    if (onOff->SetOn(value == kOn)) RecordValueChange(*onOff);
    return true;
}

std::optional<int32_t> HostPredicates::GetValueInteger(Element element) {
    if (const auto* number = ItemAs<CmSvNumeric>(element)) return number->Number();
    const auto* list = ItemAs<CmSvMulti>(element);
    return list && list->Current() ? std::optional(list->CurrentValue()) : std::nullopt;
}

std::optional<int32_t> HostPredicates::GetInitialValueInteger(Element element) {
    auto* number = ItemAs<CmSvNumeric>(element);
    return number ? AsNumber(number->GetTypedDefault()) : std::nullopt;
}

std::optional<int32_t> HostPredicates::GetPreviousValueInteger(Element element) {
    const auto* number = ItemAs<CmSvNumeric>(element);
    return number ? AsNumber(number->GetTypedBaseline()) : std::nullopt;
}

bool HostPredicates::SetValueInteger(Element element, int32_t value) {
    if (auto* list = ItemAs<CmSvMulti>(element)) {
        // A keyword made of digits reaches us as a number.
        const CmSvChoice* choice = list->FindValue(value);
        return Select(*list, choice ? choice : list->FindKeyword(std::to_string(value)));
    }
    auto* number = ItemAs<CmSvNumeric>(element);
    if (!number || !number->range.Contains(value)) return false;
    if (number->SetNumber(value)) RecordValueChange(*number);
    return true;
}

std::vector<rules::ChoiceRow> HostPredicates::GetChoiceTable(Element element) {
    std::vector<rules::ChoiceRow> rows;
    if (const auto* list = ItemAs<CmSvMulti>(element)) {
        rows.reserve(list->Choices().size());
        for (const CmSvChoice& choice : list->Choices()) rows.push_back({choice.keyword, choice.value});
    }
    return rows;
}

std::optional<rules::NumberRange> HostPredicates::GetIntegerRange(Element element) {
    const auto* number = ItemAs<CmSvNumeric>(element);
    if (!number) return std::nullopt;
    return rules::NumberRange{number->range.minimum, number->range.maximum};
}

bool HostPredicates::IsValueForced(Element element) {
    const auto* item = ItemAs<CmSvItem>(element);
    return item && item->changedByRules;
}

// ---- States

bool HostPredicates::HasControl(Element element) {
    const CmSv* item = ItemOf(element);
    return item ? item->Control() != nullptr : ChoiceElementOf(element) != nullptr;
}

// What is hidden is disabled and stays so, until it has been shown and then enabled.
bool HostPredicates::Apply(StateChange change, bool& visible, bool& enabled) {
    switch (change) {
        case StateChange::Enable: return visible && !std::exchange(enabled, true);
        case StateChange::Disable: return std::exchange(enabled, false);
        case StateChange::Show: return !std::exchange(visible, true);
        case StateChange::Hide:
            if (visible) enabled = false;
            return std::exchange(visible, false);
    }
    return false;
}

void HostPredicates::ChangeState(Element element, StateChange change) {
    if (CmSvGUI* choiceElement = ChoiceElementOf(element)) {
        if (CmSvChoice* choice = FindChoice(*choiceElement)) ChangeChoice(*choiceElement->owner, *choice, change);
        return;
    }
    CmSv* item = ItemOf(element);
    CmSvControl* control = item ? item->Control() : nullptr;
    if (!control || (change == StateChange::Show && !item->available)) return;
    if (Apply(change, control->visible, control->enabled)) RecordStateChange(*item);
}

void HostPredicates::ChangeChoice(CmSvMulti& owner, CmSvChoice& choice, StateChange change) {
    if (choice.supported && Apply(change, choice.visible, choice.selectable)) RecordStateChange(owner);
}

bool HostPredicates::ChangeChoice(Element item, Keyword keyword, StateChange change) {
    CmSvChoice* choice = ChoiceOf(item, keyword);
    if (choice) ChangeChoice(*ItemAs<CmSvMulti>(item), *choice, change);
    return choice != nullptr;
}

void HostPredicates::SetReadOnly(Element element, bool readOnly) {
    // A single choice has no read-only state that anything would show.
    CmSv* item = ItemOf(element);
    if (item && item->Control() && std::exchange(item->Control()->readOnly, readOnly) != readOnly) {
        RecordStateChange(*item);
    }
}

void HostPredicates::SetUnsupported(Element element, bool unsupported) {
    if (!unsupported) return;
    if (CmSvGUI* choiceElement = ChoiceElementOf(element)) {
        ChangeState(element, StateChange::Hide);
        if (CmSvChoice* choice = FindChoice(*choiceElement)) choice->supported = false;
    } else if (CmSv* item = ItemOf(element); item && std::exchange(item->available, false)) {
        ChangeState(element, StateChange::Hide);
    }
}

// ---- Choices

std::optional<int32_t> HostPredicates::CountChoices(Element element, std::optional<bool> selectable,
                                                    std::optional<bool> visible) {
    const auto* list = ItemAs<CmSvMulti>(element);
    if (!list || list->Choices().empty()) return std::nullopt;
    return static_cast<int32_t>(std::ranges::count_if(list->Choices(), [&](const CmSvChoice& choice) {
        return (!selectable || choice.selectable == *selectable) && (!visible || choice.visible == *visible);
    }));
}

std::optional<bool> HostPredicates::IsChoiceVisible(Element element, std::string_view keyword) {
    const CmSvChoice* choice = ChoiceOf(element, keyword);
    return choice ? std::optional(choice->visible) : std::nullopt;
}

std::optional<bool> HostPredicates::IsChoiceSelectable(Element element, std::string_view keyword) {
    const CmSvChoice* choice = ChoiceOf(element, keyword);
    return choice ? std::optional(choice->selectable) : std::nullopt;
}

std::optional<std::string> HostPredicates::GetFirstEnabledChoice(Element element) {
    const auto* list = ItemAs<CmSvMulti>(element);
    const CmSvChoice* choice = list ? list->FindChoice(&CmSvChoice::IsUsable) : nullptr;
    return choice ? std::optional(choice->keyword) : std::nullopt;
}

std::optional<ValueType> HostPredicates::GetPropertyType(Element element, std::string_view, std::string_view property) {
    const auto* list = ItemAs<CmSvMulti>(element);
    const CmSvSecondKey* key = list ? list->FindSecondKey(property) : nullptr;
    return key ? std::optional(key->kind) : std::nullopt;
}

std::optional<TypedValue> HostPredicates::GetPropertyValue(Element element, std::string_view keyword,
                                                           std::string_view property) {
    const auto* list = ItemAs<CmSvMulti>(element);
    if (!list || keyword.size() > kMaxSecondKeyChoiceLength) return std::nullopt;
    const CmSvChoice* choice = list->FindKeyword(keyword);
    const CmSvSecondKey* key = list->FindSecondKey(property);
    return choice && key ? key->get(*list, *choice) : std::nullopt;
}

// ---- Actions and the world outside

bool HostPredicates::DoAction(Element element, std::span<const std::string_view> arguments) {
    return DoActionOut(element, arguments).has_value();
}

std::optional<TypedValue> HostPredicates::DoActionOut(Element element, std::span<const std::string_view> arguments) {
    CmSv* item = ItemOf(element);
    ActionCall call{arguments};
    if (!item || !item->DoAction(call)) return std::nullopt;
    if (item->changedByRules || (item->Control() && item->Control()->stateChanged)) {
        manager_.changedItems_.emplace(item->Id(), item);
    }
    return std::move(call.result);
}

bool HostPredicates::ShowMessage(int32_t messageId) {
    CmMessage* messages = manager_.User().GetMessageHelper();
    if (messages && !manager_.resetting_) {
        const RaisedFlag open(manager_.messageOpen_);
        messages->ShowMessage(manager_.currentDialog_, static_cast<MessageId>(messageId));
    }
    return true;
}

bool HostPredicates::IsSdkHost() {
    return manager_.IsApiMode();
}

bool HostPredicates::CheckRegistry(std::string_view root, std::string_view subkey) {
    const bool isUser = root == "HKEY_CURRENT_USER";
    if (!isUser && root != "HKEY_LOCAL_MACHINE") return false;
    UniqueKey key;
    return RegOpenKeyExW(isUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, AnsiToWideACP(subkey).c_str(), 0,
                         MAXIMUM_ALLOWED, key.Put()) == ERROR_SUCCESS;
}

}  // namespace vms
