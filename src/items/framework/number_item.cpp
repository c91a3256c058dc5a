/*
 * Keeps a whole number and moves it between its storage field, the rules and other programs'
 * buffers; a failed read or a refused request leaves the held number as it was.
 */
#include "items/framework/number_item.h"

namespace vms {

bool CmSvNumeric::ReadStorage(const FullDevmode& devmode) {
    const std::optional<int> number = GetStorage().Read(*this, devmode);
    if (number) current_ = *number;
    return number.has_value();
}

bool CmSvNumeric::WriteStorage(FullDevmode& devmode) {
    return GetStorage().Write(*this, devmode, current_);
}

SdkResult CmSvNumeric::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    WriteSdkNumber(buffer, current_);
    return SdkResult::Done;
}

SdkResult CmSvNumeric::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    const int number = ReadSdkNumber(buffer);
    // Tested before the assignment, so with a range of 1 to 999 a request for 1000 changes
    // nothing.
    if (!range.Contains(number)) return SdkResult::NotSupported;
    current_ = number;
    return SdkResult::Done;
}

std::optional<CmSvTypedValue> CmSvNumeric::Typed(const int& number) const {
    return CmSvTypedValue::Number(number);
}

SdkResult CmSvNumeric::ApplyReset(const SdkReset& reset) {
    // ResetValue passes on just the kinds that carry a number, and both are taken as they stand.
    current_ = reset.value;
    return SdkResult::Done;
}

}  // namespace vms
