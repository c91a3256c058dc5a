#pragma once

#include <string_view>

#include "base/numbers.h"
#include "core/account/account_record.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// Up to seven digits; empty stands for no PIN.
inline bool IsPinText(std::wstring_view text) {
    return text.size() <= kMaxAccountDigits && ParseDigitsOnly(text).has_value();
}

/// Whether the printer asks for a PIN before it releases a secured job.
inline bool HasSecuredPin(ModelNumber model, const PsOptionBlock& options) {
    return !TestModelFeature(model, Feature::NoSecuredPin) || options.extensions.Has(FunctionExtension::SecuredPin);
}

}  // namespace vms
