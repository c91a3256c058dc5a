#pragma once

#include <string>
#include <string_view>

#include "items/framework/value_item.h"

namespace vms {

/// A text. Its row names `load` and `store` functions, since a Storage holds only numbers.
class CmSvString : public CmSvValue<CmSvString, std::wstring> {
public:
    template <class Row>
    CmSvString(CmSvConflict& manager, const Row& row)
        : CmSvValue(manager, row, CmSvValueType::Text, {}), capacity_(row.capacity) {}

    const std::wstring& Text() const { return current_; }
    /// Cuts the text to MaxLength. True when that changed the value.
    bool SetText(std::wstring_view text);
    /// Characters, with the terminator.
    size_t Capacity() const { return capacity_; }
    size_t MaxLength() const { return capacity_ == 0 ? 0 : capacity_ - 1; }

    bool ReadStorage(const FullDevmode&) override { return false; }
    bool WriteStorage(FullDevmode&) override { return false; }
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;

private:
    std::optional<CmSvTypedValue> Typed(const std::wstring& text) const override;
    SdkResult ApplyReset(const SdkReset& reset) override;

    size_t capacity_;
};

}  // namespace vms
