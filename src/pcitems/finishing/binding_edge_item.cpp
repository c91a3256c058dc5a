/*
 * Decides which binding edges the combo box offers and makes requests for the edge act on punching
 * and folding too. UseRegionalBindingEdges turns a common row into this variant; its init and its
 * action both ask EdgesOfRegion, so the same set of edges is offered after the page is turned.
 */
#include "pcitems/finishing/binding_edge_item.h"

#include <array>

#include "context/printer_traits.h"
#include "items/finishing/finishing_items.h"
#include "pcitems/request_answers.h"

namespace vms {
namespace {

// Uses the raw locations as indexes, so the table must be in the order of BindingLocation. The
// long edge comes first in the result.
std::array<Choice, 2> WithLongEdge(std::span<const Choice> edges, BindingLocation shortEdge) {
    return std::array{edges[ToRaw(BindingLocation::LongLeftTop)], edges[ToRaw(shortEdge)]};
}

// The short edge differs because turning the page swaps the roles: upright, the long edge is the
// left and the short one the top; in landscape it is the other way round.
const std::array<Choice, 2> kLeftAndTopPortrait =
    WithLongEdge(kBindingLocations.portrait, BindingLocation::ShortTopRight);
const std::array<Choice, 2> kLeftAndTopLandscape =
    WithLongEdge(kBindingLocations.landscape, BindingLocation::ShortBottomLeft);
const OrientedChoices kLeftAndTop{kLeftAndTopPortrait, kLeftAndTopLandscape};

const OrientedChoices& EdgesOfRegion(const CmSv& item) {
    if (MatchesVariantString(item.Context(), Variant::FourBindingEdges)) return kBindingLocations;
    return kLeftAndTop;
}

}  // namespace

// Copies from the settings, so the binding edge must have been stored before.
void PunchAndFoldAtBinding(FullDevmode& devmode) {
    devmode.finisher.punchLocation = devmode.layout.bindingLocation;
    devmode.finisher.foldLocation = devmode.layout.bindingLocation;
}

SdkResult BindingEdgeItem::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    return StoreWithFinishingEdges(SelectUsable(*this, FindSdkValue(ReadSdkNumber(buffer))));
}

SdkResult BindingEdgeItem::ResetValue(SdkId id, SdkBuffer buffer) {
    return StoreWithFinishingEdges(CmSvComboBox::ResetValue(id, buffer));
}

SdkResult BindingEdgeItem::StoreWithFinishingEdges(SdkResult result) {
    // Storing comes first because the copy reads the stored edge. Any other result leaves the
    // punched and the folded edge alone.
    if (StoreIfDone(*this, result) == SdkResult::Done) PunchAndFoldAtBinding(Settings());
    return result;
}

void UseRegionalBindingEdges(ComboItem& row) {
    row.init = [](CmSvMulti& item, const FullDevmode& devmode) {
        SetChoicesFor(item, EdgesOfRegion(item), devmode.pub.dmOrientation);
    };
    row.action = [](CmSvMulti& item, ActionCall& call) {
        // Words behind an orientation are ignored.
        if (OrientationOfWord(call.Verb())) call.words = call.words.first(1);
        return TurnChoices(item, EdgesOfRegion(item), call);
    };
    row.make = Make<BindingEdgeItem>;
}

constexpr VariantOf<ComboItem> PCSvCB_BindDirect{CmSvCB_BindDirect, UseRegionalBindingEdges};

}  // namespace vms
