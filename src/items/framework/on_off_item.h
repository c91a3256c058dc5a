/*
 * Declares the switch kind of item, which adds the bool's storage, request and reset handling to
 * the load, store and baseline logic of CmSvValue.
 */
#pragma once

#include "items/framework/value_item.h"

namespace vms {

/// A switch.
class CmSvOnOff : public CmSvValue<CmSvOnOff, bool> {
public:
    // The row's initial value may be any number; all but 0 start the switch as on.
    template <class Row>
    CmSvOnOff(CmSvConflict& manager, const Row& row)
        : CmSvValue(manager, row, CmSvValueType::OnOff, row.initial != 0) {}

    bool IsOn() const { return current_; }
    /// True when that changed the value.
    bool SetOn(bool on) { return std::exchange(current_, on) != on; }

    bool ReadStorage(const FullDevmode& devmode) override;
    bool WriteStorage(FullDevmode& devmode) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;

private:
    std::optional<CmSvTypedValue> Typed(const bool& on) const override;
    SdkResult ApplyReset(const SdkReset& reset) override;
};

}  // namespace vms
