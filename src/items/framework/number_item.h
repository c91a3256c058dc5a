#pragma once

#include <algorithm>
#include <cstdint>

#include "items/framework/value_item.h"

namespace vms {

/// Both ends are included.
struct Range {
    int minimum = 0;
    int maximum = 0;

    constexpr bool Contains(std::int64_t number) const { return number >= minimum && number <= maximum; }
    constexpr int Clamp(std::int64_t number) const {
        return static_cast<int>(std::max<std::int64_t>(minimum, std::min<std::int64_t>(number, maximum)));
    }
};

/// A number. The range binds the user, the rules and other programs, but not what is loaded.
class CmSvNumeric : public CmSvValue<CmSvNumeric, int> {
public:
    template <class Row>
    CmSvNumeric(CmSvConflict& manager, const Row& row)
        : CmSvValue(manager, row, CmSvValueType::Number, row.initial), range(row.range) {}

    int Number() const { return current_; }
    /// True when that changed the value. Does not check the range.
    bool SetNumber(int number) { return std::exchange(current_, number) != number; }

    bool ReadStorage(const FullDevmode& devmode) override;
    bool WriteStorage(FullDevmode& devmode) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;

    Range range;

private:
    std::optional<CmSvTypedValue> Typed(const int& number) const override;
    SdkResult ApplyReset(const SdkReset& reset) override;
};

}  // namespace vms
