/*
 * Times the rule engine on generated rules, without a printer. RuleText writes rules over clusters
 * of 20 settings, and Settings loads them into an engine and plays its host, holding the values
 * that the engine reads and writes through the callbacks. The load figures show whether the time
 * grows in step with the number of rules. The change figures show whether a change in one cluster
 * stays as cheap among ten times the rules.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "bench/bench.h"
#include "rules/engine.h"

namespace vms::bench {
namespace {

using namespace rules;

constexpr uint32_t kElements = 600;
constexpr uint32_t kRules = 2000;
// Settings depend on each other within a dialog's worth of neighbours.
constexpr uint32_t kCluster = 20;

// Index 23 gives Group1$Setting3.
std::string Key(uint32_t index) {
    return "Group" + std::to_string(index / kCluster) + "$Setting" + std::to_string(index % kCluster);
}

// Each setting follows one earlier setting of its cluster, and has further rules about others. The three kinds of rule
// keep their shares of the text (3, 3 and 4 in 10) at any size, so that ten times the rules is ten times the same work
// whether or not the settings grow with them.
std::string RuleText(uint32_t elements, uint32_t rules) {
    std::string text;
    for (uint32_t rule = 0; rule < rules; ++rule) {
        // Goes round the settings again and again: 2,000 rules about 600 settings make three full
        // passes and a third of a fourth. The first pass is of the HIGH kind, the second of the
        // LOW kind, and the rest hides elements.
        const uint32_t index = rule % elements;
        const uint32_t place = index % kCluster;
        const std::string self = Key(index);
        // Halving the place stays inside the cluster and leads back to its first setting. For
        // index 27 the place is 7, so the leader is 20 + 3 = 23 and the other is 20 + 2 = 22.
        const std::string leader = Key(index - place + place / 2);
        const std::string other = Key(index - place + place / 3);
        // The first setting of a cluster has no earlier one to follow, as its leader would be
        // itself, so it gets this rule in each pass.
        if (place == 0) {
            text.append(self).append("(_) :- Device$Locked(ON), disable.\n");
        } else if (10 * rule < 3 * rules) {
            text.append(self).append("(HIGH) :- ").append(leader).append("(HIGH), not ").append(other);
            text.append("(OFF), disable, sreason(7).\n");
        } else if (10 * rule < 6 * rules) {
            text.append(self).append("(LOW) :- ").append(leader).append("(_V), member(_V, [LOW, OFF]).\n");
        } else {
            text.append(self).append("(_) :- (").append(other).append("(OFF) | ").append(leader);
            text.append("(OFF)), hide_element(").append(self).append(", [HIGH]).\n");
        }
    }
    return text;
}

class Settings : public ZULHostCallbacks {
public:
    // Ids are the index plus one, so values_ has one entry more than there are settings and entry
    // 0 stays unused. The engine is given this object for its callbacks, so a Settings has to stay
    // where it was built.
    Settings(uint32_t elements, const std::string& text) : values_(elements + 1, "LOW") {
        ZUL_set_id_callbacks(*engine_, *this);
        for (uint32_t index = 0; index < elements; ++index) ZUL_register_element(*engine_, Key(index), index + 1);
        if (ZUL_main(*engine_, text) != LoadResult::Loaded) throw std::runtime_error("The rules do not load");
    }

    // The first setting of a cluster takes all the others along.
    void ToggleFirst() {
        values_[1] = values_[1] == "LOW" ? "HIGH" : "LOW";
        ZUL_check_conflict(*engine_, 1);
        // Id 20 is index 19, the far end of the chain 0, 1, 2, 4, 9, 19, so its value shows that
        // the change went through each link.
        if (values_[kCluster] != values_[1]) throw std::runtime_error("The change did not propagate");
    }

    void CopyClusterByHand() {
        // Half an id is always smaller, so its value has already been copied: 20 takes it from 10,
        // 10 from 5, 5 from 2 and 2 from 1. Ids 2 to 20 make 19 copies.
        for (uint32_t id = 2; id <= kCluster; ++id) {
            if (const auto value = GetValueAtom({.id = id / 2})) SetValueAtom({.id = id}, *value);
        }
    }

    std::optional<ValueType> GetValueType(Element) override { return ValueType::Choice; }
    std::optional<std::string> GetValueAtom(Element element) override { return values_[element.id]; }
    bool HasControl(Element) override { return true; }
    bool SetValueAtom(Element element, std::string_view value) override {
        values_[element.id] = value;
        return true;
    }

private:
    std::vector<std::string> values_;
    // Declared after values_ and therefore destroyed first, so the values outlive the engine that
    // reaches them through the callbacks.
    Engine engine_ = prolog_init(option::kUnboundMode);
};

const Benchmark kRuleEngine("rules", [] {
    const std::string text = RuleText(kElements, kRules);
    const std::string longText = RuleText(10 * kElements, 10 * kRules);
    // Here the settings stay at 600, so each has ten times as many rules, while the long text
    // keeps the ratio and adds clusters.
    const std::string denseText = RuleText(kElements, 10 * kRules);
    volatile size_t hash = 0;

    // In turns, so that other work on the machine slows all sizes alike.
    std::vector<double> loads;
    std::vector<double> longLoads;
    std::vector<double> denseLoads;
    for (int round = 0; round < 9; ++round) {
        loads.push_back(Time(10, [&] { Settings(kElements, text); }).Median());
        // Time(1) still loads twice, as its warm-up call is not counted. Building and destroying
        // the temporary are both in the time.
        longLoads.push_back(Time(1, [&] { Settings(10 * kElements, longText); }).Median());
        denseLoads.push_back(Time(1, [&] { Settings(kElements, denseText); }).Median());
    }
    const double load = Samples(loads).Median();
    Report({.work = "load 2,000 rules about 600 settings",
            .measured = load,
            .floorWork = "hash the text",
            .floor = Time(50, [&] { hash = std::hash<std::string>{}(text); }).Median(),
            .limit = 10});
    // The limit allows a fifth more than growth in step with the rules: if 2,000 load in 5 ms, the
    // floor is 50 ms and the limit 60.
    Report({.work = "load ten times as many",
            .measured = Samples(longLoads).Median(),
            .floorWork = "ten loads of 2,000",
            .floor = 10 * load,
            .limit = 12 * load});
    Report({.work = "ten times the rules about the same settings",
            .measured = Samples(denseLoads).Median(),
            .floorWork = "ten loads of 2,000",
            .floor = 10 * load,
            .limit = 12 * load});

    Settings small(kElements, text);
    Settings large(10 * kElements, longText);
    const double change = Time(2000, [&] { small.ToggleFirst(); }).Median();
    Report({.work = "propagate a change to 19 settings",
            .measured = change,
            .floorWork = "copy the values",
            .floor = Time(2000, [&] { small.CopyClusterByHand(); }).Median(),
            .limit = 0.1});
    // The floor is the change measured among 2,000 rules, so a gap between the two shows what the
    // rules of other clusters cost.
    Report({.work = "the same among ten times the rules",
            .measured = Time(2000, [&] { large.ToggleFirst(); }).Median(),
            .floorWork = "among 2,000",
            .floor = change,
            .limit = 0.1});
});

}  // namespace
}  // namespace vms::bench
