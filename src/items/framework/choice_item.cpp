/*
 * Keeps a list of choices with the index of the current one, and translates between that index and
 * the stored value, the keyword and the number that other programs use. Lookups give the first
 * match or null, and the selecting methods take null as a failed lookup, so the two can be
 * chained. Choices may share a value, so the index says more than the value does. MatchesSource
 * has to run before SetBaseline with the Kept source, because it records the value used there.
 */
#include "items/framework/choice_item.h"

#include "context/driver_context.h"

namespace vms {
namespace {

constexpr size_t kMaxChoiceTextLength = 63;

SdkChoiceAnswer Answer(bool yes) {
    return yes ? SdkChoiceAnswer::Yes : SdkChoiceAnswer::No;
}

}  // namespace

void CmSvMulti::SetChoices(std::span<const Choice> table) {
    std::vector<CmSvChoice> choices;
    choices.reserve(table.size());
    // A row starts out visible, selectable and supported, so states that the rules set on the
    // former list are gone.
    for (const Choice& row : table) choices.push_back(CmSvChoice::From(row));
    SetChoices(std::move(choices));
}

void CmSvMulti::SetChoices(std::vector<CmSvChoice> choices) {
    const std::vector<CmSvChoice> old = std::exchange(choices_, std::move(choices));
    // Runs after the exchange, so ChoiceAt and FindValue see the new list while `old` gives the
    // former value. With values 1, 2, 2 and the third one current, setting the same list again
    // keeps the third; FindValue alone would land on the second.
    const auto carriedOver = [&](size_t index) -> size_t {
        // Choices may share a value, so the same place in the list comes first.
        if (ChoiceAt(index) && choices_[index].value == old[index].value) return index;
        const CmSvChoice* same = FindValue(old[index].value);
        return same ? IndexOf(*same) : 0;
    };
    if (old.empty()) {
        // An initial index outside the list falls back to 0. A list that was emptied and is filled
        // again comes through here too, so the former value does not survive an empty list.
        current_ = ChoiceAt(initial_) ? initial_ : 0;
        baseline_ = 0;
    } else {
        current_ = carriedOver(current_);
        baseline_ = carriedOver(baseline_);
    }
}

const CmSvChoice* CmSvMulti::FindValue(ItemValue value) const {
    return FindChoice([&](const CmSvChoice& choice) { return choice.value == value; });
}

const CmSvChoice* CmSvMulti::FindSdkValue(ItemValue sdkValue) const {
    // A choice without an SDK value compares unequal to any number, 0 included.
    return FindChoice([&](const CmSvChoice& choice) { return choice.sdkValue == static_cast<int>(sdkValue); });
}

const CmSvChoice* CmSvMulti::FindKeyword(std::string_view keyword) const {
    return FindChoice([&](const CmSvChoice& choice) { return choice.keyword == keyword; });
}

bool CmSvMulti::Select(const CmSvChoice* choice) {
    if (choice) current_ = IndexOf(*choice);
    return choice != nullptr;
}

SdkResult CmSvMulti::SelectForRequest(const CmSvChoice* choice) {
    if (!choice) return SdkResult::NotSupported;
    // Greying counts only for an item with a control; without one, a request may select a greyed
    // choice.
    if (Control() && !choice->selectable) return SdkResult::Refused;
    Select(choice);
    return SdkResult::Done;
}

bool CmSvMulti::SelectForClick(const CmSvChoice* choice) {
    // Select stands last, so nothing changes unless the checks before it pass.
    return choice && choice->selectable && choice != Current() && Select(choice);
}

bool CmSvMulti::AnswerWithCurrent(ActionCall& call) {
    if (!Current()) return false;
    call.result = CmSvTypedValue::Text(Current()->keyword);
    changedByRules = true;
    return true;
}

const std::wstring& CmSvMulti::TextOf(const CmSvChoice& choice) {
    // `choice` must be an element of this list, not a copy, because IndexOf subtracts addresses to
    // find the writable entry.
    std::wstring& text = choices_[IndexOf(choice)].text;
    // A loaded text is stored in the choice and not loaded again. The cut to 63 characters applies
    // to it, not to a text given outright.
    if (text.empty() && choice.textId != 0)
        text = Context().LoadResourceString(choice.textId).substr(0, kMaxChoiceTextLength);
    return text;
}

const CmSvSecondKey* CmSvMulti::FindSecondKey(std::string_view name) const {
    const auto found = std::ranges::find(secondKeys_, name, &CmSvSecondKey::name);
    return found == secondKeys_.end() ? nullptr : &*found;
}

bool CmSvMulti::ReadStorage(const FullDevmode& devmode) {
    const Storage& storage = GetStorage();
    const std::optional<int> stored = storage.Read(*this, devmode);
    // The storage decides what counts as equal. A stored value that no choice has leaves the
    // current choice untouched and gives false.
    return stored && Select(FindChoice([&](const CmSvChoice& choice) { return storage.Equal(choice.value, *stored); }));
}

bool CmSvMulti::WriteStorage(FullDevmode& devmode) {
    return Current() && GetStorage().Write(*this, devmode, CurrentValue());
}

bool CmSvMulti::MatchesSource(CmSvSource source) {
    if (choices_.empty()) return false;
    // Recorded before the comparison, so SetBaseline has it whether or not the source matches.
    keptValue_ = CurrentValue();
    const std::optional<size_t> index = Peek(DevmodeOf(source));
    const CmSvChoice* loaded = index ? ChoiceAt(*index) : nullptr;
    // The values are equal here, but the index may differ when choices share a value; selecting
    // the loaded choice adopts the source's index.
    return loaded && loaded->value == keptValue_ && Select(loaded);
}

void CmSvMulti::SetBaseline(CmSvSource source) {
    // The value is looked up again because the index may have changed; if the list lacks it, the
    // base class sets the baseline.
    const CmSvChoice* kept = source == CmSvSource::Kept ? FindValue(keptValue_) : nullptr;
    if (kept) {
        baseline_ = IndexOf(*kept);
    } else {
        CmSvValue::SetBaseline(source);
    }
}

std::optional<CmSvTypedValue> CmSvMulti::Typed(const size_t& index) const {
    const CmSvChoice* choice = ChoiceAt(index);
    return choice ? std::optional(CmSvTypedValue::Choice(choice->keyword)) : std::nullopt;
}

bool CmSvMulti::IsListed(const CmSvChoice& choice) const {
    switch (Sdk().listing) {
        case SdkListing::All: return true;
        case SdkListing::Visible: return choice.visible;
        case SdkListing::Usable: return choice.IsUsable();
        case SdkListing::Unsupported: break;
    }
    return false;
}

SdkResult CmSvMulti::GetChoiceCount(SdkId, SdkBuffer buffer) {
    if (Sdk().listing == SdkListing::Unsupported) return SdkResult::NotSupported;
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    // The filter is the one that GetChoiceList uses, so this equals the number of entries written
    // there while the states stay the same.
    const auto count = std::ranges::count_if(choices_, [&](const CmSvChoice& choice) { return IsListed(choice); });
    buffer.Write<std::uint32_t>(static_cast<std::uint32_t>(count));
    return SdkResult::Done;
}

SdkResult CmSvMulti::GetChoiceList(SdkId, SdkBuffer buffer) {
    if (Sdk().listing == SdkListing::Unsupported) return SdkResult::NotSupported;
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    size_t written = 0;
    for (const CmSvChoice& choice : choices_) {
        // `written` counts listed choices, not places in the list, so the output has no gaps: if
        // the second of three is left out, the third goes to slot 1.
        if (IsListed(choice)) WriteSdkNumber(buffer, choice.sdkValue.value_or(0), written++);
    }
    return SdkResult::Done;
}

SdkResult CmSvMulti::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    if (!Current()) return SdkResult::NotSupported;
    // A choice without an SDK value is reported as 0.
    WriteSdkNumber(buffer, Current()->sdkValue.value_or(0));
    return SdkResult::Done;
}

SdkResult CmSvMulti::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    return SelectForRequest(FindSdkValue(ReadSdkNumber(buffer)));
}

SdkResult CmSvMulti::ApplyReset(const SdkReset& reset) {
    const bool bySdkValue = reset.kind == SdkReset::Kind::SdkValue;
    // A reset obeys the same rule as a request: a greyed target is refused when the item has a
    // control.
    return SelectForRequest(bySdkValue ? FindSdkValue(reset.value) : FindValue(reset.value));
}

SdkChoiceAnswer CmSvMulti::IsChoiceSelectable(SdkId, ItemValue sdkValue) const {
    const CmSvChoice* choice = FindSdkValue(sdkValue);
    // A number that no choice has is answered with No, just like a greyed choice.
    return Answer(choice && choice->selectable);
}

SdkChoiceAnswer CmSvMulti::IsChoiceVisible(SdkId, ItemValue sdkValue) const {
    const CmSvChoice* choice = FindSdkValue(sdkValue);
    return Answer(choice && choice->visible);
}

bool SelectClickedAction(CmSvMulti& item, const PreviewClick& click) {
    // An action that matches no choice gives null, which SelectForClick turns into false.
    return item.SelectForClick(item.FindValue(click.action));
}

bool SelectClickedValue(CmSvMulti& item, const PreviewClick& click) {
    return item.SelectForClick(item.FindValue(click.value));
}

}  // namespace vms
