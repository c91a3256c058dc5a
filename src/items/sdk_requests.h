#pragma once

#include "items/framework/sdk_buffer.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmSvConflict;

/// Bits of a finishing-method request that switch further finishing on with it.
enum class FinishingCompanion : std::uint32_t { Rotate = 0x10000, Punch = 0x20000, Fold = 0x40000 };

struct CompanionRequest {
    FinishingCompanion bit;
    SdkId id;
};

/// The request that switches each companion by itself.
inline constexpr CompanionRequest kFinishingCompanions[] = {
    {FinishingCompanion::Rotate, SdkId::Rotate},
    {FinishingCompanion::Punch, SdkId::Punch},
    {FinishingCompanion::Fold, SdkId::ZFold},
};

/// Where the requests of other programs enter the setting items.
class CmSvSDK {
public:
    explicit CmSvSDK(CmSvConflict& manager) : manager_(manager) {}

    SdkResult Request(SdkOpCode operation, SdkId id, SdkBuffer buffer);

    /// Sets or resets the finishing method together with its companions. Unless all of it is done, nothing changes.
    SdkResult RequestChecked(SdkOpCode operation, SdkId id, SdkBuffer buffer);

private:
    SdkResult SetPageLayout(SdkBuffer buffer);
    SdkResult ChangeWithCompanions(SdkOpCode operation, SdkId id, SdkBuffer buffer);

    CmSvConflict& manager_;
};

}  // namespace vms
