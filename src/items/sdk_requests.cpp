/*
 * Passes each request on to the item manager by its operation, with two exceptions. Setting the
 * page layout is first checked against the job's other settings. Setting or resetting the
 * finishing method runs as one transaction: RequestChecked takes a checkpoint,
 * ChangeWithCompanions alters the method and its companions, and a result other than Done brings
 * the checkpoint back.
 */
#include "items/sdk_requests.h"

#include <algorithm>

#include "items/item_manager.h"

namespace vms {
namespace {

// The page layouts as other programs number them.
constexpr std::uint32_t kFirstPosterLayout = 20;
constexpr std::uint32_t kLastPosterLayout = 22;

/// Failed outweighs NotSupported, and that Refused.
SdkResult Worse(SdkResult a, SdkResult b) {
    // Done is sorted out before std::min, which depends on the numeric order of the remaining
    // results. Refused and Failed together give Failed.
    if (a == SdkResult::Done) return b;
    return b == SdkResult::Done ? a : std::min(a, b);
}

}  // namespace

SdkResult CmSvSDK::Request(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    switch (operation) {
        case SdkOpCode::Size: return manager_.GetSdkValueSize(id, buffer);
        case SdkOpCode::Count: return manager_.GetSdkChoiceCount(id, buffer);
        case SdkOpCode::Get: return manager_.GetSdkValue(id, buffer);
        case SdkOpCode::List: return manager_.GetSdkChoiceList(id, buffer);
        case SdkOpCode::Set:
            if (id == SdkId::FinishMethod) return RequestChecked(operation, id, buffer);
            return id == SdkId::PageLayout ? SetPageLayout(buffer) : manager_.SetSdkValue(id, buffer);
        case SdkOpCode::Reset:
            if (id == SdkId::FinishMethod) return RequestChecked(operation, id, buffer);
            return manager_.ResetSdkValue(id, buffer);
        default: return SdkResult::NotSupported;
    }
}

SdkResult CmSvSDK::SetPageLayout(SdkBuffer buffer) {
    if (!buffer) return SdkResult::Failed;
    const auto layout = buffer.Read<std::uint32_t>();
    const FullDevmode& settings = manager_.Settings();
    // A poster layout needs a one-sided job with a single paper selection for all pages. Layout 21
    // on a two-sided job is refused before the manager is asked, so nothing has changed by then.
    const bool rulesOutPoster =
        settings.job.printFlags.Has(PrintFlag::TwoSided) || settings.paperSource.selection != PaperSelection::AllPages;
    if (layout >= kFirstPosterLayout && layout <= kLastPosterLayout && rulesOutPoster) return SdkResult::Refused;
    return manager_.SetSdkValue(SdkId::PageLayout, buffer);
}

SdkResult CmSvSDK::RequestChecked(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    if (operation != SdkOpCode::Set && operation != SdkOpCode::Reset) return SdkResult::NotSupported;
    // Must be taken before the change, which switches companions off before it knows whether the
    // new method is accepted.
    CmSvConflict::Checkpoint before(manager_);
    const SdkResult result = ChangeWithCompanions(operation, id, buffer);
    if (result != SdkResult::Done) before.Restore();
    return result;
}

SdkResult CmSvSDK::ChangeWithCompanions(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    // The companions go off first, since the rules may forbid the new method while they are on.
    Flags<FinishingCompanion> supported;
    for (const CompanionRequest& companion : kFinishingCompanions) {
        std::uint32_t value = 0;
        // Everything but NotSupported counts as support. The value starts at 0, so a read that
        // stores nothing leaves the companion regarded as off.
        supported.Set(companion.bit, manager_.GetSdkValue(companion.id, &value) != SdkResult::NotSupported);
        if (value == 1) manager_.SetSdkNumber(companion.id, 0);
    }

    const bool isReset = operation == SdkOpCode::Reset;
    SdkResult result = isReset ? manager_.ResetSdkValue(id, buffer) : manager_.SetSdkValue(id, buffer);
    if (result != SdkResult::Done) return result;

    // One number carries the method and the companion bits: with 0x30000 set in it, Rotate and
    // Punch are wanted and Fold is not. A reset wants none.
    const auto wanted = isReset || !buffer ? Flags<FinishingCompanion>() : buffer.Read<Flags<FinishingCompanion>>();
    for (const CompanionRequest& companion : kFinishingCompanions) {
        // Companions that the printer lacks are left out of a reset, so their NotSupported cannot
        // undo it. A companion asked for in a Set is tried regardless, and its failure counts.
        if (isReset && supported.Has(companion.bit))
            result = Worse(result, manager_.ResetSdkValue(companion.id, buffer));
        if (wanted.Has(companion.bit)) result = Worse(result, manager_.SetSdkNumber(companion.id, 1));
    }
    return result;
}

}  // namespace vms
