/*
 * Keeps dmCollate and the finisher's output method in step both ways, with FollowPublicCollate
 * ending in PublishCollate so that the public part agrees again after a change.
 */
#include "core/devmode/collation.h"

#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using enum FinisherFlag;

// Stapling without Group counts as collated even when Sort is not set.
bool Collates(Flags<FinisherFlag> method) {
    return method.Has(Sort) || (method.Has(Staple) && !method.Has(Group));
}

bool NeedsWholeSets(const FullDevmode& devmode) {
    return devmode.finisher.flags.Has(Staple) || devmode.job.pageLayout == PageLayout::Booklet ||
           devmode.model.output.flags.Has(OutputFlag::PerfectBinding) ||
           devmode.model.source.sheets.HasAny(kCoverFlags | SheetFlag::IndexPaper);
}

}  // namespace

void PublishCollate(Flags<FinisherFlag> method, DEVMODEW& pub) {
    pub.dmFields = method.HasAny(kOutputMethodFlags) ? pub.dmFields | DM_COLLATE : pub.dmFields & ~DM_COLLATE;
    pub.dmCollate = Collates(method) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
}

// Without DM_COLLATE the application has stated no wish, and without a finisher block there is no
// method to change.
void FollowPublicCollate(const DEVMODEW& asked, FullDevmode& devmode) {
    if (!(asked.dmFields & DM_COLLATE) || !devmode.Has(Block::Finisher)) return;
    Flags<FinisherFlag>& method = devmode.finisher.flags;
    if (asked.dmCollate == DMCOLLATE_TRUE && !Collates(method)) {
        method.Clear(Group);
        // Once Group is gone, Staple alone collates, so Sort is set only where there is no staple.
        method.Set(Sort, !method.Has(Staple));
    } else if (asked.dmCollate == DMCOLLATE_FALSE && Collates(method) && !NeedsWholeSets(devmode)) {
        method.Clear(Sort);
        method.Set(Group);
    } else {
        return;
    }
    PublishCollate(method, devmode.pub);
}

}  // namespace vms
