// The paper sizes of a perfect binding: the cover, the body pages and the finished book.
#pragma once

#include <vector>

#include "items/rows.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms {

/// The papers that the device can print on; of the user's forms, those whose size suits `kind`.
std::vector<CmSvChoice> BuildBindingPaperChoices(const CmSv& item, PaperKind kind);

/// The row's first request id is that of the paper, its second that of the user-defined size. Its control id is the
/// PaperKind, and its `init` makes the list.
class BindingSizeItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    PaperKind Use() const { return static_cast<PaperKind>(controlId); }

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

protected:
    /// What a request for that paper chooses, once the usual checks have passed. Null refuses it.
    virtual const CmSvChoice* FindRequestedPaper(PaperId paper);

private:
    bool IsCustomSizeRequest(SdkId id) const { return id != Sdk().ids[0]; }
    SdkResult TakePaper(const CmSvChoice* choice);
    SdkResult SetCustomSize(PaperExtent extent);
};

extern const ComboItem PCSvCB_BindingPaper;
extern const ComboItem PCSvCB_BodyPageSize;
extern const ComboItem PCSvCB_FinishingPaperSize;

}  // namespace vms
