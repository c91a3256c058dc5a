/*
 * Drives a rules engine against a host held in memory, so that tests can load rules, change
 * settings and read back what the engine did. Add stores each setting under its name and registers
 * it with the engine, and the callbacks find it again through At. New values pass a check in
 * SetValueAtom or SetValueInteger before Store writes and logs them, while control states go to a
 * log of their own. A typical test registers settings, calls Load and EvaluateAll, then makes a
 * Change and inspects the logs, Describe or Snapshot.
 */
#include "fake_host.h"

#include <gtest/gtest.h>

namespace vms::rules {
namespace {

// Holds recognises success by this message number, so rules under test must not show it
// themselves.
constexpr int32_t kGoalHeld = 424242;

std::string Joined(std::string_view left, std::string_view separator, std::string_view right) {
    return std::string(left).append(separator).append(right);
}

}  // namespace

// The callbacks are set in the body, when all members already exist. The same object answers both
// by name and by id.
FakeHost::FakeHost(uint32_t options, const SystemVersion& system) : engine(prolog_init(options, system)) {
    ZUL_set_name_callbacks(*engine, *this);
    ZUL_set_id_callbacks(*engine, *this);
}

FakeSetting& FakeHost::Add(const std::string& name, ValueType type, const std::string& value) {
    // The lookup inserts the entry before its size is read, so ids start at 1 and 0 is left to
    // mean "not registered". Names have to be new: a repeated one would not grow the map and would
    // take the id of the setting added last.
    FakeSetting& setting = settings[name];
    setting.id = static_cast<uint32_t>(settings.size());
    setting.type = type;
    setting.value = setting.initial = value;
    ZUL_register_element(*engine, name, setting.id);
    return setting;
}

FakeSetting& FakeHost::AddChoice(const std::string& name, const Strings& choices) {
    // The list must not be empty, because its front becomes the value. The reference outlasts the
    // later insertions, since a std::map does not move its entries.
    FakeSetting& setting = Add(name, ValueType::Choice, choices.front());
    setting.choices = choices;
    // A choice gets an entry without a value, so Describe shows its states alone. After four
    // switches, Tray has id 5 and Tray@AUTO, the first of its choices, id 6.
    for (const std::string& choice : choices) Add(Joined(name, "@", choice), ValueType::ChoiceElement, "");
    return setting;
}

void FakeHost::AddSwitches(const Strings& names) {
    for (const std::string& name : names) Add(name, ValueType::OnOff, "OFF");
}

FakeSetting& FakeHost::AddNumber(const std::string& name, int value) {
    return Add(name, ValueType::Number, std::to_string(value));
}

int FakeHost::Load(std::string_view rules) {
    return ZUL_main(*engine, rules) == LoadResult::Loaded ? 0 : LastError(*engine).code;
}

// Appends a message to the goal as a last step, which is reached only if the goal succeeds. What
// the goal itself logged stays in `log`; the marker is erased, and the number erased is the
// answer.
bool FakeHost::Holds(const std::string& goal) {
    const std::string held = "message " + std::to_string(kGoalHeld);
    // The disjunction makes the goal a clause's body, as it would be in a rule.
    const int error = Load("?- true, ((" + goal + ") | fail), message(" + std::to_string(kGoalHeld) + ").");
    EXPECT_EQ(error, 0) << goal << ": " << LastError(*engine).text;
    return std::erase(log, held) > 0;
}

void FakeHost::EvaluateAll() {
    ZUL_begin_propagation(*engine);
    // Add numbers the settings from 1 without gaps, so counting up to the size reaches each of
    // them, choices included. The calls stand between begin and end so that they form one
    // propagation.
    for (uint32_t id = 1; id <= settings.size(); ++id) ZUL_initial_conflict(*engine, id);
    ZUL_end_propagation(*engine);
}

// Both logs are emptied first, so that afterwards they hold just what this change caused. The
// value is written directly, past the checks and the log of Store, and `initial` keeps its old
// content. An unregistered name makes at() throw.
CheckResult FakeHost::Change(const std::string& name, const std::string& value) {
    log.clear();
    stateLog.clear();
    FakeSetting& setting = settings.at(name);
    setting.value = value;
    return ZUL_check_conflict(*engine, setting.id);
}

std::string FakeHost::Describe(const std::string& name) const {
    const FakeSetting& setting = settings.at(name);
    std::string text = setting.value;
    // The set is sorted, so the states come out in alphabetical order whatever order they were set
    // in, and equal states give equal text.
    for (const std::string& state : setting.states) text += (text.empty() ? "" : " ") + state;
    return text;
}

std::map<std::string, std::string> FakeHost::Snapshot() const {
    std::map<std::string, std::string> snapshot;
    for (const auto& [name, setting] : settings) snapshot[name] = Describe(name);
    return snapshot;
}

std::optional<int32_t> FakeHost::Reason(std::string_view name) const {
    int32_t reason = 0;
    return ZUL_get_reason(*engine, name, reason) == ReasonResult::Found ? std::optional(reason) : std::nullopt;
}

// Each unknown name yields the same object, blanked again on each such lookup. Whatever a callback
// writes there is lost at the next one, so no reference to it should be kept across a second
// lookup.
FakeSetting& FakeHost::At(Element element) {
    const auto found = settings.find(element.name);
    if (found != settings.end()) return found->second;
    unknown_ = {};
    unknown_.type = ValueType::None;
    return unknown_;
}

std::optional<ValueType> FakeHost::GetValueType(Element element) {
    return At(element).id ? std::optional(At(element).type) : std::nullopt;
}

std::optional<std::string> FakeHost::GetValueAtom(Element element) {
    const FakeSetting& setting = At(element);
    // A number is not offered as an atom; GetValueInteger parses it instead.
    return setting.value.empty() || setting.type == ValueType::Number ? std::nullopt : std::optional(setting.value);
}

std::optional<std::string> FakeHost::GetInitialValueAtom(Element element) {
    return At(element).initial;
}

std::optional<int32_t> FakeHost::GetValueInteger(Element element) {
    const FakeSetting& setting = At(element);
    // Outside numbers, the integer is the position of the current value: Tray at MANUAL gives 2. A
    // switch has no list and gives no integer.
    return setting.type == ValueType::Number ? std::stoi(setting.value) : FindListEntry(element, {});
}

std::optional<int32_t> FakeHost::GetInitialValueInteger(Element element) {
    // Meant for numeric settings, since std::stoi throws on text such as OFF.
    return std::stoi(At(element).initial);
}

bool FakeHost::Store(Element element, std::string_view value) {
    At(element).value = value;
    log.push_back(Joined(element.name, "=", value));
    return true;
}

bool FakeHost::SetValueAtom(Element element, std::string_view value) {
    // Apart from switches, a value must be in the list of choices. A number has no such list, so
    // it refuses atoms. A refused value is neither stored nor logged.
    const bool valid = At(element).type == ValueType::OnOff ? value == "ON" || value == "OFF"
                                                            : FindListEntry(element, value).has_value();
    return valid && Store(element, value);
}

bool FakeHost::SetValueInteger(Element element, int32_t value) {
    const FakeSetting& setting = At(element);
    if (setting.type == ValueType::Number) return value >= 1 && value <= 99 && Store(element, std::to_string(value));
    // A negative value turns into a huge position and fails the bounds check. An integer outside
    // the list is tried as text, so 10 can still select a choice spelled "10".
    const auto position = static_cast<size_t>(value);
    return SetValueAtom(element, position < setting.choices.size() ? setting.choices[position] : std::to_string(value));
}

std::vector<ChoiceRow> FakeHost::GetChoiceTable(Element element) {
    std::vector<ChoiceRow> rows;
    // The size is read before the row is added, so the values count from 0: AUTO 0, UPPER 1,
    // MANUAL 2.
    for (const std::string& choice : At(element).choices) rows.push_back({choice, static_cast<int32_t>(rows.size())});
    return rows;
}

void FakeHost::SetState(Element element, const std::string& state, bool on) {
    // Logged even if the state was already so, as in "Tray +disabled", which lets tests see
    // repeated calls.
    stateLog.push_back(Joined(element.name, on ? " +" : " -", state));
    if (on) {
        At(element).states.insert(state);
    } else {
        At(element).states.erase(state);
    }
}

// Writes a line such as "hide AUTO", or "hide all" without a choice, and leaves the states alone;
// those change through SetState on the choice's own element. The element must come with id 0. The
// result tests whether a position was found, so position 0 counts as success.
bool FakeHost::LogChoice(const std::string& verb, Element element, Choice choice) {
    EXPECT_EQ(element.id, 0u);
    log.push_back(Joined(verb, " ", choice.value_or("all")));
    return !choice || FindListEntry(element, choice);
}

bool FakeHost::ChoiceHas(Element element, std::string_view keyword, const std::string& state) {
    return At({.name = Joined(element.name, "@", keyword)}).states.contains(state);
}

std::optional<int32_t> FakeHost::CountChoices(Element element, std::optional<bool> selectable,
                                              std::optional<bool> visible) {
    // An empty optional differs from both true and false, so a missing filter lets each choice
    // pass. With selectable set to true, a choice counts if it lacks "disabled". The walk uses a
    // copy, apart from what ChoiceHas looks up.
    return static_cast<int32_t>(std::ranges::count_if(Strings(At(element).choices), [&](const std::string& choice) {
        return selectable != ChoiceHas(element, choice, "disabled") && visible != ChoiceHas(element, choice, "hidden");
    }));
}

std::optional<bool> FakeHost::IsChoiceVisible(Element element, std::string_view keyword) {
    return !ChoiceHas(element, keyword, "hidden");
}

std::optional<bool> FakeHost::IsChoiceSelectable(Element element, std::string_view keyword) {
    return !ChoiceHas(element, keyword, "disabled");
}

std::optional<std::string> FakeHost::GetFirstEnabledChoice(Element element) {
    for (const std::string& choice : Strings(At(element).choices)) {
        if (!ChoiceHas(element, choice, "hidden") && !ChoiceHas(element, choice, "disabled")) return choice;
    }
    return {};
}

bool FakeHost::DoAction(Element element, std::span<const std::string_view> arguments) {
    std::string line(element.name);
    for (const std::string_view argument : arguments) line = Joined(line, " ", argument);
    // Logged before the action runs, so a SET leaves "Tray SET UPPER" followed by "Tray=UPPER".
    // Actions other than a two-argument SET succeed for a registered element.
    log.push_back(line);
    if (arguments.size() == 2 && arguments[0] == "SET") return SetValueAtom(element, arguments[1]);
    return At(element).id != 0;
}

std::optional<ValueType> FakeHost::GetPropertyType(Element element, std::string_view choice,
                                                   std::string_view property) {
    const std::optional<TypedValue> value = GetPropertyValue(element, choice, property);
    return value ? std::optional(value->kind) : std::nullopt;
}

std::optional<TypedValue> FakeHost::GetPropertyValue(Element element, std::string_view choice,
                                                     std::string_view property) {
    const auto& properties = At(element).properties;
    const auto found = properties.find(Joined(choice, ".", property));
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

bool FakeHost::SetPropertyValue(Element element, std::string_view choice, std::string_view property,
                                const TypedValue& value) {
    log.push_back(Joined(choice, ".", property));
    // The line just logged doubles as the key, in the form that GetPropertyValue searches for.
    At(element).properties[log.back()] = value;
    return true;
}

std::optional<int32_t> FakeHost::GetListCount(Element element) {
    return static_cast<int32_t>(At(element).choices.size());
}

std::optional<int32_t> FakeHost::FindListEntry(Element element, Choice entry) {
    const FakeSetting& setting = At(element);
    // Without an entry, the current value is looked up.
    const auto found = std::ranges::find(setting.choices, entry.value_or(setting.value));
    if (found == setting.choices.end()) return {};
    return static_cast<int32_t>(found - setting.choices.begin());
}

std::optional<std::string> FakeHost::InsertListEntry(Element element, int32_t position, std::string_view entry) {
    FakeSetting& setting = At(element);
    // A position equal to the size appends; a negative one becomes huge and is refused. Inserting
    // before the current choice raises its integer value by one, while its text stays. The new
    // entry gets no element of its own, so it counts as visible and selectable.
    if (static_cast<size_t>(position) > setting.choices.size()) return {};
    setting.choices.emplace(setting.choices.begin() + position, entry);
    return setting.value;
}

std::optional<std::string> FakeHost::DeleteListEntry(Element element, std::string_view entry) {
    std::erase(At(element).choices, entry);
    // The value is returned unchanged even if its own entry was deleted; from then on
    // GetValueInteger finds no position for it.
    return At(element).value;
}

bool FakeHost::ShowMessage(int32_t messageId) {
    // Logged before the callback, which can therefore already see the line. Holds depends on this
    // exact wording.
    log.push_back("message " + std::to_string(messageId));
    if (onMessage) onMessage();
    return true;
}

}  // namespace vms::rules
