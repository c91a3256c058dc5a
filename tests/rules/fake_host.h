/*
 * Lets a test play the host of the rules engine: it answers callbacks from a map of settings and a
 * few fixed values, and records what the engine does. The public data members are the test's side
 * of the exchange: some steer the answers, such as actionResult and sdk, others collect results,
 * such as log and trace. A setting and its choices are separate entries of one map, a choice under
 * a name such as Tray@AUTO, so each has its own states.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/engine.h"

namespace vms::rules {

// The blank setting for unknown names is also of this type, and an id of 0 tells it from a
// registered one.
struct FakeSetting {
    uint32_t id = 0;
    ValueType type = ValueType::Choice;
    std::string value;  ///< a number in decimal
    // Set at registration and left alone by later changes.
    std::string initial;
    std::vector<std::string> choices;              ///< a choice's own value is its position
    std::map<std::string, TypedValue> properties;  ///< by "choice.property"
    std::set<std::string> states;                  ///< "disabled", "hidden", "readonly", "unsupported"
    // For a test to set through the reference that the Add methods return; IsValueForced reports
    // it.
    bool forced = false;
};

using Strings = std::vector<std::string>;

/// An engine with a few settings behind it.
class FakeHost : public ZULHostCallbacks {
public:
    // Creates the engine and connects it to this object. Settings still have to be added before
    // rules that use them are evaluated.
    explicit FakeHost(uint32_t options = option::kUnboundMode, const SystemVersion& system = {});

    /// Registers the setting and each of its choices. The first choice is the current one.
    FakeSetting& AddChoice(const std::string& name, const Strings& choices);
    /// Registers settings that are OFF.
    void AddSwitches(const Strings& names);
    /// Registers a setting with the range 1 to 99.
    FakeSetting& AddNumber(const std::string& name, int value);

    /// The error code, or 0 when the rules loaded.
    int Load(std::string_view rules);
    /// Whether the goal succeeds. An error fails the test.
    bool Holds(const std::string& goal);
    // Checks every registered setting once in order of id, to bring the settings in line with the
    // rules after a load.
    void EvaluateAll();
    /// As the user would. Empties `log` first.
    CheckResult Change(const std::string& name, const std::string& value);

    /// The value and the states, such as "ON disabled"; of a single choice, the states only.
    std::string Describe(const std::string& name) const;
    /// What Describe says of every setting and choice.
    std::map<std::string, std::string> Snapshot() const;
    // Empty unless the engine has found a reason for the name.
    std::optional<int32_t> Reason(std::string_view name) const;

    // Public so that tests can call engine functions directly, as in LastError(*host.engine).
    Engine engine;
    // The transparent comparison allows a lookup by string_view without building a string.
    // References to entries stay valid while others are added.
    std::map<std::string, FakeSetting, std::less<>> settings;
    Strings log;  ///< everything done to the host, except control states
    // Lines such as "Tray +disabled" or "Tray -hidden". They are kept apart so that a test can
    // compare `log` exactly without listing states.
    Strings stateLog;
    // The pieces are joined as they arrive, with no separator added, and Change does not empty it.
    std::string trace;
    // DoActionOut returns this whatever the element and arguments are; it is empty until a test
    // sets it.
    std::optional<TypedValue> actionResult;
    // Runs inside ShowMessage, while the engine is still working on the goal that showed the
    // message.
    std::function<void()> onMessage;
    bool foliamixer = false;
    bool sdk = false;

    std::optional<ValueType> GetValueType(Element element) override;
    std::optional<std::string> GetValueAtom(Element element) override;
    std::optional<std::string> GetInitialValueAtom(Element element) override;
    // The previous values are the same for every element and differ from what the sample settings
    // hold, so a rule that reads them is easy to recognise.
    std::optional<std::string> GetPreviousValueAtom(Element) override { return "EARLIER"; }
    bool SetValueAtom(Element element, std::string_view value) override;
    std::optional<int32_t> GetValueInteger(Element element) override;
    std::optional<int32_t> GetInitialValueInteger(Element element) override;
    std::optional<int32_t> GetPreviousValueInteger(Element) override { return 77; }
    bool SetValueInteger(Element element, int32_t value) override;
    std::vector<ChoiceRow> GetChoiceTable(Element element) override;
    // The same limits that SetValueInteger enforces, given for any element whatever its type.
    std::optional<NumberRange> GetIntegerRange(Element) override { return NumberRange{1, 99}; }
    bool IsValueForced(Element element) override { return At(element).forced; }

    // True for single choices too, as they are entries of the same map.
    bool HasControl(Element element) override { return settings.contains(element.name); }
    // These callbacks reduce to adding or removing one word in the element's states. Enable and
    // show remove a word that disable and hide add, so a setting without states is enabled and
    // visible.
    void EnableControl(Element element) override { SetState(element, "disabled", false); }
    void DisableControl(Element element) override { SetState(element, "disabled", true); }
    void ShowControl(Element element) override { SetState(element, "hidden", false); }
    void HideControl(Element element) override { SetState(element, "hidden", true); }
    void SetControlReadOnly(Element element) override { SetState(element, "readonly", true); }
    void SetControlWritable(Element element) override { SetState(element, "readonly", false); }
    void SetUnsupported(Element element, bool unsupported) override { SetState(element, "unsupported", unsupported); }

    using Choice = std::optional<std::string_view>;
    // An empty choice stands for all of them. The four calls leave a log line and no state.
    bool HideChoice(Element element, Choice choice) override { return LogChoice("hide", element, choice); }
    bool ShowChoice(Element element, Choice choice) override { return LogChoice("show", element, choice); }
    bool DisableChoice(Element element, Choice choice) override { return LogChoice("disable", element, choice); }
    bool EnableChoice(Element element, Choice choice) override { return LogChoice("enable", element, choice); }
    std::optional<int32_t> CountChoices(Element element, std::optional<bool> selectable,
                                        std::optional<bool> visible) override;
    // A keyword without an entry of its own has no states, so it is reported as visible and
    // selectable.
    std::optional<bool> IsChoiceVisible(Element element, std::string_view keyword) override;
    std::optional<bool> IsChoiceSelectable(Element element, std::string_view keyword) override;
    std::optional<std::string> GetFirstEnabledChoice(Element element) override;

    bool DoAction(Element element, std::span<const std::string_view> arguments) override;
    std::optional<TypedValue> DoActionOut(Element, std::span<const std::string_view>) override { return actionResult; }

    std::optional<ValueType> GetPropertyType(Element element, std::string_view choice,
                                             std::string_view property) override;
    std::optional<TypedValue> GetPropertyValue(Element element, std::string_view choice,
                                               std::string_view property) override;
    bool SetPropertyValue(Element element, std::string_view choice, std::string_view property,
                          const TypedValue& value) override;

    // An unknown element has an empty list and gives 0, not an empty result.
    std::optional<int32_t> GetListCount(Element element) override;
    std::optional<int32_t> FindListEntry(Element element, Choice entry) override;
    std::optional<std::string> InsertListEntry(Element element, int32_t position, std::string_view entry) override;
    std::optional<std::string> DeleteListEntry(Element element, std::string_view entry) override;

    bool ShowMessage(int32_t messageId) override;
    void TraceLine(std::string_view text) override { trace += text; }
    bool IsFoliamixerHost() override { return foliamixer; }
    bool IsSdkHost() override { return sdk; }
    // Exactly one window name and, below, one registry key exist, so rules can be tested for both
    // outcomes.
    bool WindowExists(std::string_view name) override { return name == "Open"; }
    bool CheckRegistry(std::string_view root, std::string_view subkey) override {
        return root == "Root" && subkey == "Key";
    }

private:
    // All registrations end here, which keeps the ids in step with the size of the map.
    FakeSetting& Add(const std::string& name, ValueType type, const std::string& value);
    /// An unknown element has no type, value or choices.
    FakeSetting& At(Element element);
    // Does no checking; callers must have validated the value.
    bool Store(Element element, std::string_view value);
    void SetState(Element element, const std::string& state, bool on);
    bool LogChoice(const std::string& verb, Element element, Choice choice);
    bool ChoiceHas(Element element, std::string_view keyword, const std::string& state);

    // Shared by all lookups of unknown names, and reset by each.
    FakeSetting unknown_;
};

}  // namespace vms::rules
