#pragma once

#include "items/framework/item_value.h"
#include "vocabulary/sdk_id.h"

namespace vms {

class CmSvConflict;
class DriverContext;

/// What the conflict rules allow at the moment.
class ItemStates {
public:
    virtual ~ItemStates() = default;

    virtual bool IsEnabled(SdkId id) const = 0;
    virtual bool IsVisible(SdkId id) const = 0;
    virtual bool IsChoiceSelectable(SdkId id, ItemValue choice) const = 0;
    virtual bool IsChoiceVisible(SdkId id, ItemValue choice) const = 0;
};

/// The answers of a context's item manager. Without one, nothing is allowed.
class ManagerStates : public ItemStates {
public:
    explicit ManagerStates(DriverContext& context) : context_(context) {}

    CmSvConflict* Manager() const;

    bool IsEnabled(SdkId id) const override;
    bool IsVisible(SdkId id) const override;
    bool IsChoiceSelectable(SdkId id, ItemValue choice) const override;
    bool IsChoiceVisible(SdkId id, ItemValue choice) const override;

private:
    DriverContext& context_;
};

}  // namespace vms
