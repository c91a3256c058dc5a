/*
 * Translates a switch between its bool, its storage field and the form other programs use, which
 * is either a pair of values or, with a mask, bits inside a word of theirs.
 */
#include "items/framework/on_off_item.h"

namespace vms {

bool CmSvOnOff::ReadStorage(const FullDevmode& devmode) {
    const std::optional<bool> on = GetStorage().ReadSwitch(*this, devmode);
    if (on) current_ = *on;
    return on.has_value();
}

bool CmSvOnOff::WriteStorage(FullDevmode& devmode) {
    return GetStorage().WriteSwitch(*this, devmode, current_);
}

SdkResult CmSvOnOff::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    const SdkView& view = Sdk();
    if (view.mask != 0) {
        // The caller's word is read first so that its other bits survive: with mask 2, a word of 5
        // becomes 7 when on and stays 5 when off.
        const int word = ReadSdkNumber(buffer);
        WriteSdkNumber(buffer, current_ ? word | view.mask : word & ~view.mask);
    } else {
        WriteSdkNumber(buffer, current_ ? view.on : view.off);
    }
    return SdkResult::Done;
}

SdkResult CmSvOnOff::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    const SdkView& view = Sdk();
    const int word = ReadSdkNumber(buffer);
    if (view.mask == 0 && word != view.on && word != view.off) return SdkResult::NotSupported;
    current_ = view.mask != 0 ? (word & view.mask) != 0 : word == view.on;
    return SdkResult::Done;
}

std::optional<CmSvTypedValue> CmSvOnOff::Typed(const bool& on) const {
    return CmSvTypedValue::OnOff(on);
}

SdkResult CmSvOnOff::ApplyReset(const SdkReset& reset) {
    // An SDK value is matched against the view's on value, so if on is 0, a reset to 0 switches
    // on; a plain value is on when not 0.
    current_ = reset.kind == SdkReset::Kind::SdkValue ? reset.value == Sdk().on : reset.value != 0;
    return SdkResult::Done;
}

}  // namespace vms
