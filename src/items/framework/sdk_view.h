#pragma once

#include <cstdint>
#include <optional>

#include "items/framework/item_value.h"
#include "items/framework/short_list.h"
#include "vocabulary/item_id.h"
#include "vocabulary/sdk_id.h"

namespace vms {

/// What a reset request makes of an item's value.
struct SdkReset {
    enum class Kind : std::uint8_t { Unsupported, Value, SdkValue, DriverDefault };
    Kind kind = Kind::Unsupported;
    ItemValue value;
};

/// On or off, a number, or the stored value of a choice.
constexpr SdkReset ResetTo(ItemValue value) {
    return {SdkReset::Kind::Value, value};
}

constexpr SdkReset ResetToSdkValue(ItemValue sdkValue) {
    return {SdkReset::Kind::SdkValue, sdkValue};
}

/// What the item loads from the driver's default DEVMODE.
inline constexpr SdkReset kResetToDriverDefault{SdkReset::Kind::DriverDefault};

/// Which choices the count and list requests report.
enum class SdkListing : std::uint8_t { Unsupported, All, Visible, Usable };

/// How other programs reach an item. Without ids they do not.
struct SdkView {
    ShortList<SdkId, 6> ids;
    std::uint32_t size = 4;  ///< bytes of the caller's value; 0 refuses the size query

    // An on/off item travels as one of two values or, given a mask, as those bits of the caller's word.
    ItemValue off = 0;
    ItemValue on = 1;
    ItemValue mask;

    SdkReset reset;
    SdkListing listing = SdkListing::Unsupported;
    /// Changes are refused while this item's control is disabled, in place of the item's own.
    ItemId enabledWith = ItemId::None;
    bool readOnly = false;
};

}  // namespace vms
