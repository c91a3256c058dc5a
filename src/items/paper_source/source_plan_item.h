// The source plan: which pages have a paper source of their own.
#pragma once

#include <cstdint>

#include "items/rows.h"

namespace vms {

/// The plans as other programs number them: against PaperSelection, cover and interleaf have changed places.
enum class SdkPlan : std::uint32_t {
    AllPages = 0,
    FirstLast = 1,
    FirstSecondLast = 2,
    AddCover = 3,
    Transparency = 4,
    InsertSheet = 5,
};

/// A plan with its bins, as other programs get and set it. Only the bins that the plan has are read and written.
struct SdkSourcePlan {
    SdkPlan plan;
    BinId first;  ///< also the cover
    BinId second;
    BinId other;  ///< also all pages
    BinId last;
    BinId interleaf;
    std::uint16_t reserved;
};
static_assert(sizeof(SdkSourcePlan) == 16);

/// Its requests carry the source items of the plan along. A refused request changes nothing.
class SourcePlanItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;
};

/// Comes without choices: a variant lists the plans, with a PaperSelection as value and an SdkPlan as SDK value.
extern const ComboItem CmSvCB_PaperSelection;

}  // namespace vms
