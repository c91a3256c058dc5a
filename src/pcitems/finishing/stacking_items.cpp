/*
 * Describes two stacking settings as data rows: a switch kept as one bit among the finishing
 * flags, and a number of copies kept in its own field.
 */
#include "pcitems/finishing/stacking_items.h"

#include "resources/finishing/ids.h"

namespace vms {

constexpr CheckItem PCSvCK_UseCopyForStack{
    .key = "Finishing$UseCopyForStack",
    .id = ItemId::UseCopyForStack,
    .control = IDC_USE_COPY_FOR_STACK,
    .storage = IN_DEVMODE(model.output.finishing).Bits(FinishingFlag::StackByCopies),
};

// The four digits just hold the upper limit of 9999, so a larger range needs a larger maxDigits
// too.
constexpr PubDigitItem PCSvDGT_StackUnit{
    .key = "Finishing$CopyForStack",
    .id = ItemId::CopyForStack,
    .control = IDC_COPY_FOR_STACK,
    .related = {IDC_COPY_FOR_STACK_LABEL, IDC_COPY_FOR_STACK_RANGE},
    .look = {.spin = IDC_COPY_FOR_STACK_SPIN,
             .rangeLabel = IDC_COPY_FOR_STACK_RANGE,
             .unit = {.maxDigits = 4, .rangeFormat = IDS_COPY_FOR_STACK_RANGE}},
    .storage = IN_DEVMODE(model.output.copiesPerStack),
    .range = {1, 9999},
    .initial = 1,
};

}  // namespace vms
