#pragma once

#include "base/memory_pool.h"
#include "rules/host.h"

namespace vms {

class CmSv;
class CmSvConflict;
class CmSvControl;
class CmSvItem;
class CmSvMulti;
struct CmSvChoice;
struct CmSvGUI;

/// What the rule engine can ask of, and do to, the items of one manager. Serves elements by id and by name alike.
/// A state that is already in place is not a change. No item has an editable value list, so those callbacks refuse.
class HostPredicates final : public rules::ZULHostCallbacks, public PoolObject {
public:
    using Element = rules::Element;
    using Keyword = std::optional<std::string_view>;

    explicit HostPredicates(CmSvConflict& manager) : manager_(manager) {}

    std::optional<rules::ValueType> GetValueType(Element element) override;
    std::optional<std::string> GetValueAtom(Element element) override;
    std::optional<std::string> GetInitialValueAtom(Element element) override;
    std::optional<std::string> GetPreviousValueAtom(Element element) override;
    bool SetValueAtom(Element element, std::string_view value) override;
    std::optional<int32_t> GetValueInteger(Element element) override;
    std::optional<int32_t> GetInitialValueInteger(Element element) override;
    std::optional<int32_t> GetPreviousValueInteger(Element element) override;
    bool SetValueInteger(Element element, int32_t value) override;
    std::vector<rules::ChoiceRow> GetChoiceTable(Element element) override;
    std::optional<rules::NumberRange> GetIntegerRange(Element element) override;
    bool IsValueForced(Element element) override;

    bool HasControl(Element element) override;
    void EnableControl(Element element) override { ChangeState(element, StateChange::Enable); }
    void DisableControl(Element element) override { ChangeState(element, StateChange::Disable); }
    void ShowControl(Element element) override { ChangeState(element, StateChange::Show); }
    void HideControl(Element element) override { ChangeState(element, StateChange::Hide); }
    void SetControlReadOnly(Element element) override { SetReadOnly(element, true); }
    void SetControlWritable(Element element) override { SetReadOnly(element, false); }
    void SetUnsupported(Element element, bool unsupported) override;

    bool HideChoice(Element item, Keyword choice) override { return ChangeChoice(item, choice, StateChange::Hide); }
    bool ShowChoice(Element item, Keyword choice) override { return ChangeChoice(item, choice, StateChange::Show); }
    bool DisableChoice(Element item, Keyword choice) override {
        return ChangeChoice(item, choice, StateChange::Disable);
    }
    bool EnableChoice(Element item, Keyword choice) override { return ChangeChoice(item, choice, StateChange::Enable); }
    std::optional<int32_t> CountChoices(Element element, std::optional<bool> selectable,
                                        std::optional<bool> visible) override;
    std::optional<bool> IsChoiceVisible(Element element, std::string_view keyword) override;
    std::optional<bool> IsChoiceSelectable(Element element, std::string_view keyword) override;
    std::optional<std::string> GetFirstEnabledChoice(Element element) override;

    bool DoAction(Element element, std::span<const std::string_view> arguments) override;
    std::optional<rules::TypedValue> DoActionOut(Element element, std::span<const std::string_view> arguments) override;

    // Second keys can only be read.
    std::optional<rules::ValueType> GetPropertyType(Element element, std::string_view choice,
                                                    std::string_view property) override;
    std::optional<rules::TypedValue> GetPropertyValue(Element element, std::string_view choice,
                                                      std::string_view property) override;

    bool ShowMessage(int32_t messageId) override;
    bool IsFoliamixerHost() override { return true; }
    bool IsSdkHost() override;
    bool WindowExists(std::string_view) override { return false; }
    bool CheckRegistry(std::string_view root, std::string_view subkey) override;

private:
    enum class StateChange { Enable, Disable, Show, Hide };

    /// True when that changed anything.
    static bool Apply(StateChange change, bool& visible, bool& enabled);

    /// Null for a choice element.
    CmSv* ItemOf(Element element) const;
    template <class Item>
    Item* ItemAs(Element element) const;
    CmSvGUI* ChoiceElementOf(Element element) const;
    CmSvChoice* ChoiceOf(Element item, Keyword keyword) const;

    void ChangeState(Element element, StateChange change);
    bool ChangeChoice(Element item, Keyword keyword, StateChange change);
    void ChangeChoice(CmSvMulti& owner, CmSvChoice& choice, StateChange change);
    void SetReadOnly(Element element, bool readOnly);
    bool Select(CmSvMulti& item, const CmSvChoice* choice);
    void RecordValueChange(CmSv& item);
    void RecordStateChange(CmSv& item);

    CmSvConflict& manager_;
};

}  // namespace vms
