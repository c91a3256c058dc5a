// The staple position on a printer that can mix paper sizes.
#pragma once

#include "items/finishing/staple_position_items.h"

namespace vms {

class PCStaplePositionItem : public StaplePositionItem {
public:
    using StaplePositionItem::StaplePositionItem;

    /// Adds "MIX_POINT" with points, which keeps those that the mixed sizes have in common.
    bool DoAction(ActionCall& call) override;
    /// A click also turns stapling on; one on the staple that is already there turns it off.
    bool UpdatePreview(const PreviewClick& click) override;

    // Refused unless the job is stapled.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

protected:
    /// The points at which a staple goes through both mixed sizes; nothing without the items that tell.
    std::optional<StaplePointSet> PointsOfMixedPaper() const;
    /// What the value becomes when the sheet turns.
    StapleLocation PointInOtherTable() const;
    bool IsStapling() const;

private:
    bool SetTable(ActionCall& call);
};

extern const VariantOf<RadioItem> PCSvRB_Position;

}  // namespace vms
