#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vms::rules {

enum class ValueType : uint16_t {
    ChoiceElement = 0,  ///< "Key@CHOICE": stands for one choice and has no value of its own
    OnOff = 1,
    Choice = 2,
    Number = 3,
    Text = 4,
    Predicate = 5,  ///< answers actions only
    None = 6,
};

/// A value that crosses the engine's boundary. Texts are 8-bit.
struct TypedValue {
    ValueType kind = ValueType::None;
    int32_t number = 0;  ///< OnOff (0 or 1) and Number
    std::string text;    ///< Choice (the keyword) and Text

    static TypedValue OnOff(bool on) { return {ValueType::OnOff, on ? 1 : 0, {}}; }
    static TypedValue Number(int32_t value) { return {ValueType::Number, value, {}}; }
    static TypedValue Choice(std::string keyword) { return {ValueType::Choice, 0, std::move(keyword)}; }
    static TypedValue Text(std::string value) { return {ValueType::Text, 0, std::move(value)}; }

    bool operator==(const TypedValue&) const = default;
};

/// What the engine reads of one choice. The keyword need only last until the host's next callback.
struct ChoiceRow {
    std::string_view keyword;
    int32_t value = 0;
};

struct NumberRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
};

/// The setting, or single choice, that a callback is about.
struct Element {
    uint32_t id = 0;        ///< the registered id; 0 when the element is addressed by name
    std::string_view name;  ///< always given
};

/// Everything the engine asks of, or does to, the settings. An empty optional and `false` mean "refused", which fails
/// the goal that asked. A callback that is not overridden refuses, unless its comment says otherwise.
///
/// Callbacks may read reasons and options, but the engine refuses to start a load or a check from inside one.
class ZULHostCallbacks {
public:
    virtual ~ZULHostCallbacks() = default;

    // Values. As text they are "ON" or "OFF", a choice's keyword, or the string itself.
    virtual std::optional<ValueType> GetValueType(Element) { return {}; }
    virtual std::optional<std::string> GetValueAtom(Element) { return {}; }
    virtual std::optional<std::string> GetInitialValueAtom(Element) { return {}; }
    virtual std::optional<std::string> GetPreviousValueAtom(Element) { return {}; }
    virtual bool SetValueAtom(Element, std::string_view /*value*/) { return false; }
    virtual std::optional<int32_t> GetValueInteger(Element) { return {}; }
    virtual std::optional<int32_t> GetInitialValueInteger(Element) { return {}; }
    virtual std::optional<int32_t> GetPreviousValueInteger(Element) { return {}; }
    virtual bool SetValueInteger(Element, int32_t /*value*/) { return false; }
    /// Empty when the element has no choices.
    virtual std::vector<ChoiceRow> GetChoiceTable(Element) { return {}; }
    virtual std::optional<NumberRange> GetIntegerRange(Element) { return {}; }
    /// True makes a value that the host already holds count as changed, so that it propagates.
    virtual bool IsValueForced(Element) { return false; }

    // Control states. After a successful check each affected element hears show or hide, then enable or disable, then
    // read-only or writable. Only elements for which HasControl is true hear them, single choices included.
    virtual bool HasControl(Element) { return false; }
    virtual void EnableControl(Element) {}
    virtual void DisableControl(Element) {}
    virtual void ShowControl(Element) {}
    virtual void HideControl(Element) {}
    virtual void SetControlReadOnly(Element) {}
    virtual void SetControlWritable(Element) {}
    virtual void SetUnsupported(Element, bool /*unsupported*/) {}

    // One choice of a setting. These four always address the setting by name; a rule's `_` gives no keyword.
    virtual bool HideChoice(Element, std::optional<std::string_view> /*keyword*/) { return false; }
    virtual bool ShowChoice(Element, std::optional<std::string_view> /*keyword*/) { return false; }
    virtual bool DisableChoice(Element, std::optional<std::string_view> /*keyword*/) { return false; }
    virtual bool EnableChoice(Element, std::optional<std::string_view> /*keyword*/) { return false; }

    /// Counts the choices that pass both filters; an empty filter passes all.
    virtual std::optional<int32_t> CountChoices(Element, std::optional<bool> /*selectable*/,
                                                std::optional<bool> /*visible*/) {
        return {};
    }
    virtual std::optional<bool> IsChoiceVisible(Element, std::string_view /*keyword*/) { return {}; }
    virtual std::optional<bool> IsChoiceSelectable(Element, std::string_view /*keyword*/) { return {}; }
    virtual std::optional<std::string> GetFirstEnabledChoice(Element) { return {}; }

    // Actions. The arguments are the rule's list, verb first, integers in decimal.
    virtual bool DoAction(Element, std::span<const std::string_view> /*arguments*/) { return false; }
    /// The result must be OnOff, Number or Text; any other kind records a warning and fails the goal.
    virtual std::optional<TypedValue> DoActionOut(Element, std::span<const std::string_view> /*arguments*/) {
        return {};
    }

    // Properties: one value for each choice of a setting, under a second key.
    virtual std::optional<ValueType> GetPropertyType(Element, std::string_view /*choice*/,
                                                     std::string_view /*property*/) {
        return {};
    }
    virtual std::optional<TypedValue> GetPropertyValue(Element, std::string_view /*choice*/,
                                                       std::string_view /*property*/) {
        return {};
    }
    virtual bool SetPropertyValue(Element, std::string_view /*choice*/, std::string_view /*property*/,
                                  const TypedValue&) {
        return false;
    }

    // Editable value lists. Insert and delete answer the element's value afterwards.
    virtual std::optional<int32_t> GetListCount(Element) { return {}; }
    /// Without an entry, the position of the current value.
    virtual std::optional<int32_t> FindListEntry(Element, std::optional<std::string_view> /*entry*/) { return {}; }
    virtual std::optional<std::string> InsertListEntry(Element, int32_t /*position*/, std::string_view /*entry*/) {
        return {};
    }
    virtual std::optional<std::string> DeleteListEntry(Element, std::string_view /*entry*/) { return {}; }

    // About no element; asked of the by-name callbacks.
    virtual bool ShowMessage(int32_t /*messageId*/) { return false; }
    virtual void TraceLine(std::string_view /*text*/) {}
    virtual bool IsFoliamixerHost() { return false; }
    virtual bool IsSdkHost() { return false; }
    /// Counts as found when not overridden.
    virtual bool WindowExists(std::string_view /*name*/) { return true; }
    /// Counts as found when not overridden.
    virtual bool CheckRegistry(std::string_view /*root*/, std::string_view /*subkey*/) { return true; }
};

}  // namespace vms::rules
