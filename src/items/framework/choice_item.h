#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "items/framework/choice.h"
#include "items/framework/value_item.h"

namespace vms {

/// A property that the rules can ask of each choice of an item, such as whether a paper can be stapled.
struct CmSvSecondKey {
    std::string_view name;
    CmSvValueType kind;
    /// Nothing when the choice has no such value.
    std::optional<CmSvTypedValue> (*get)(const CmSv& item, const CmSvChoice& choice);
};

/// One of a list of choices. The list may be empty; otherwise one choice is always current.
/// Pointers to choices last until the next SetChoices.
class CmSvMulti : public CmSvValue<CmSvMulti, size_t> {
public:
    template <class Row>
    CmSvMulti(CmSvConflict& manager, const Row& row)
        : CmSvValue(manager, row, CmSvValueType::Choice, 0), initial_(row.initial), secondKeys_(row.secondKeys) {
        SetChoices(row.choices);
    }

    std::span<CmSvChoice> Choices() { return choices_; }
    std::span<const CmSvChoice> Choices() const { return choices_; }

    /// Replaces the list. The value stays if the new list has it; otherwise the first choice becomes current.
    void SetChoices(std::span<const Choice> table);
    void SetChoices(std::vector<CmSvChoice> choices);

    // The first choice that matches, or null.
    template <class Predicate>
    const CmSvChoice* FindChoice(Predicate matches) const {
        const auto found = std::ranges::find_if(choices_, matches);
        return found == choices_.end() ? nullptr : &*found;
    }
    const CmSvChoice* FindValue(ItemValue value) const;
    const CmSvChoice* FindSdkValue(ItemValue sdkValue) const;
    const CmSvChoice* FindKeyword(std::string_view keyword) const;
    size_t IndexOf(const CmSvChoice& choice) const { return static_cast<size_t>(&choice - choices_.data()); }

    /// Null for an empty list.
    const CmSvChoice* Current() const { return ChoiceAt(current_); }
    const CmSvChoice* ChoiceAt(size_t index) const { return index < choices_.size() ? &choices_[index] : nullptr; }
    size_t CurrentIndex() const { return current_; }
    /// 0 for an empty list.
    template <class Value = int>
    Value CurrentValue() const {
        return static_cast<Value>(Current() ? Current()->value : 0);
    }
    bool Is(ItemValue value) const { return Current() && Current()->value == value; }

    /// Makes one of this item's choices current, whatever its state. False, and nothing changes, for null.
    bool Select(const CmSvChoice* choice);
    bool SelectValue(ItemValue value) { return Select(FindValue(value)); }
    /// NotSupported for null; Refused when the item has a control and the choice is greyed.
    SdkResult SelectForRequest(const CmSvChoice* choice);
    /// True when the choice exists, may be chosen and was not current already.
    bool SelectForClick(const CmSvChoice* choice);

    /// Ends an action that replaced the list: hands the current keyword to the rule and has the item stored and shown
    /// again. False for an empty list.
    bool AnswerWithCurrent(ActionCall& call);

    /// Empty for a choice without any text.
    const std::wstring& TextOf(const CmSvChoice& choice);

    const CmSvSecondKey* FindSecondKey(std::string_view name) const;

    bool ReadStorage(const FullDevmode& devmode) override;
    bool WriteStorage(FullDevmode& devmode) override;
    bool MatchesSource(CmSvSource source) override;
    void SetBaseline(CmSvSource source) override;

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override;
    SdkChoiceAnswer IsChoiceSelectable(SdkId id, ItemValue sdkValue) const override;
    SdkChoiceAnswer IsChoiceVisible(SdkId id, ItemValue sdkValue) const override;

private:
    friend class CmSvConflict;

    std::optional<CmSvTypedValue> Typed(const size_t& index) const override;
    SdkResult ApplyReset(const SdkReset& reset) override;
    bool IsListed(const CmSvChoice& choice) const;

    std::vector<CmSvChoice> choices_;
    int initial_;        ///< the index that a first list starts on
    int keptValue_ = 0;  ///< the value held before the last comparison
    std::span<const CmSvSecondKey> secondKeys_;
    std::vector<std::uint32_t> elementIds_;  ///< the manager's, for every keyword that the list has ever had
};

// For a row's `onPreview`.
/// The click's action is the value of the choice.
bool SelectClickedAction(CmSvMulti& item, const PreviewClick& click);
/// The click's value, a bin, is the value of the choice.
bool SelectClickedValue(CmSvMulti& item, const PreviewClick& click);

}  // namespace vms
