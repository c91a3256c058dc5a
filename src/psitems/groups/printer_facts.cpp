/*
 * Gathers what is known about a printer into one PrinterFacts and tests conditions against it. Of
 * reads the driver context once; AllHold and HoldsFor then work from that copy alone.
 */
#include "psitems/groups/printer_facts.h"

#include <algorithm>

#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/media_tests.h"
#include "vocabulary/core_data.h"

namespace vms {

PrinterFacts PrinterFacts::Of(DriverContext& context) {
    PrinterFacts printer;
    printer.model = context.GetModelNumber();
    printer.international = MatchesVariantStringHook(context.Core(), Variant::International);
    // The model and the variant are set before this, as they need no description.
    if (const DeviceDescription* description = context.GetDeviceDescription()) {
        printer.described = true;
        printer.color = description->IsColor();
        printer.jobOffset = IsPresent(description->features.finishing.offset);
        printer.tabMedia = HasTabMedia(*description);
        printer.exceptionPages = HasExceptionPages(description->ModelNumber());
    }
    if (const CoreDataRecord* coreData = context.GetCoreData()) {
        printer.finishingAdjustment = coreData->options.functions.Has(DeviceFunction::FinishingAdjustment);
    }
    return printer;
}

bool Condition::HoldsFor(const PrinterFacts& printer) const {
    // Comparing with negated_ flips the result: for an absent feature under Not, false != true
    // holds. A fact, when set, takes precedence over the feature.
    return (fact_ ? printer.*fact_ : TestModelFeature(printer.model, feature_)) != negated_;
}

bool AllHold(const Conditions& conditions, const PrinterFacts& printer) {
    // An empty list holds for every printer.
    return std::ranges::all_of(conditions, [&](const Condition& condition) { return condition.HoldsFor(printer); });
}

}  // namespace vms
