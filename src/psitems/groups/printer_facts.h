#pragma once

#include "items/framework/short_list.h"
#include "vocabulary/feature.h"
#include "vocabulary/model_number.h"

namespace vms {

class DriverContext;

/// All that decides which groups and items a printer gets. What the description or the options would tell is false
/// without them.
struct PrinterFacts {
    ModelNumber model = 0;
    bool described = false;  ///< there is a device description
    bool color = false;
    bool jobOffset = false;
    bool tabMedia = false;
    bool exceptionPages = false;
    bool finishingAdjustment = false;
    bool international = false;  ///< the variant of the language DLL

    static PrinterFacts Of(DriverContext& context);
};

/// A model feature or a fact, or its absence.
class Condition {
public:
    constexpr Condition() = default;
    constexpr Condition(Feature feature) : feature_(feature) {}
    constexpr Condition(bool PrinterFacts::* fact) : fact_(fact) {}

    bool HoldsFor(const PrinterFacts& printer) const;

    friend constexpr Condition Not(Condition condition);

private:
    Feature feature_ = Feature::None;
    bool PrinterFacts::* fact_ = nullptr;
    bool negated_ = false;
};

constexpr Condition Not(Condition condition) {
    condition.negated_ = !condition.negated_;
    return condition;
}

using Conditions = ShortList<Condition, 2>;

bool AllHold(const Conditions& conditions, const PrinterFacts& printer);

}  // namespace vms
