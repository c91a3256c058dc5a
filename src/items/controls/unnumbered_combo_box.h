#pragma once

#include "items/controls/lists.h"

namespace vms {

/// A combo box that answers other programs in terms of its own, so that they cannot ask about a choice by number.
class UnnumberedComboBox : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkChoiceAnswer IsChoiceSelectable(SdkId, ItemValue) const override { return SdkChoiceAnswer::HasNoChoices; }
    SdkChoiceAnswer IsChoiceVisible(SdkId, ItemValue) const override { return SdkChoiceAnswer::HasNoChoices; }
};

}  // namespace vms
