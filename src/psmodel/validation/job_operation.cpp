// What the printer may be asked to do with a job besides printing it.

#include "psmodel/options/output_abilities.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

using enum JobOperation;

// Hold needs both the driver feature and the device function, and Foliamixer is refused when the
// printer spools the job.
bool IsAvailable(const ValidationContext& v, JobOperation operation) {
    const JobModes& modes = v.device.jobModes;
    const bool hardDisk = v.Has(DeviceOption::HardDisk);
    switch (operation) {
        case Store:
            return IsFitted(modes.store, hardDisk) &&
                   !(v.Has(Feature::NoLongPaperInMailbox) && IsLongCustomPaper(v, v.source));
        case Interrupt: return IsFitted(modes.interrupt, hardDisk);
        case Secured: return IsFitted(modes.secure, hardDisk);
        case Promote: return IsFitted(modes.promote, hardDisk);
        case Foliamixer: return !v.SpoolsInPrinter();
        case Hold: return v.Has(Feature::HoldQueue) && v.Has(DeviceFunction::HoldQueue);
        default: return true;
    }
}

}  // namespace

void ValidateJobOutputMode(ValidationContext& v) {
    Flags<JobOperation>& asked = v.job.operation;
    // Print takes the place of the refused operation, so the job still comes out.
    const auto refuse = [&](JobOperation operation) { asked = asked.Without(operation) | Print; };

    // Of several operations, only the first in this order counts.
    for (const JobOperation operation : {Store, Interrupt, Secured, Promote, Foliamixer, Hold}) {
        if (!asked.Has(operation)) continue;
        if (!IsAvailable(v, operation)) {
            refuse(operation);
            if (operation == Foliamixer) v.coreData.header.flags.Clear(CoreDataFlag::LockButton);
        }
        // The search ends at the first operation asked for, even if it was refused. With Store and
        // Hold asked and no store available, Store becomes Print and Hold is not examined.
        break;
    }

    if (v.Has(Feature::ForcedMailbox) && v.Has(DeviceOption::ForcedMailbox)) {
        // A forced mailbox overrides the outcome above, bringing back even a Store that was just
        // refused. It also removes Secured, so the test below then finds nothing.
        asked = asked.Without({Print, Interrupt, Secured, Foliamixer, Promote, Hold}) | Store;
    }
    if (v.Has(Feature::SecuredPrintOption) && asked.Has(Secured) && !v.Has(DeviceOption::SecuredPrint)) refuse(Secured);
}

}  // namespace vms
