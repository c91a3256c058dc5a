// The binding edge. Some language DLLs offer only the left and the top edge.
#pragma once

#include "items/rows.h"

namespace vms {

/// A request moves the punched and the folded edge along.
class BindingEdgeItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

private:
    SdkResult StoreWithFinishingEdges(SdkResult result);
};

void PunchAndFoldAtBinding(FullDevmode& devmode);

/// What PCSvCB_BindDirect makes of the common row, for further variants.
void UseRegionalBindingEdges(ComboItem& row);
extern const VariantOf<ComboItem> PCSvCB_BindDirect;

}  // namespace vms
