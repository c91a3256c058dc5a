#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/framework/item_value.h"

namespace vms {

/// Resource ids of a choice's pictures. Icons: normal, greyed. Bitmaps: normal, its mask, greyed, its mask.
/// A greyed picture of 0 stands for the normal one.
using ChoiceImages = std::array<std::uint16_t, 4>;

/// One row of a constant choice table.
struct Choice {
    std::string_view keyword;           ///< its name in the rules
    ItemValue value;                    ///< what is stored for it
    unsigned text = 0;                  ///< string resource
    std::optional<ItemValue> sdkValue;  ///< what other programs call it
    int control = 0;                    ///< its radio button
    ChoiceImages images{};
};

/// A choice as one item holds it, with the state that the rules gave it.
struct CmSvChoice {
    std::string keyword;
    int value = 0;
    std::wstring text;  ///< given outright, or loaded from `textId` when first shown
    unsigned textId = 0;
    std::optional<int> sdkValue;
    int controlId = 0;
    ChoiceImages images{};
    bool visible = true;
    bool selectable = true;
    bool supported = true;  ///< false freezes `visible` and `selectable`

    static CmSvChoice From(const Choice& row) {
        return {.keyword = std::string(row.keyword),
                .value = row.value,
                .textId = row.text,
                .sdkValue = row.sdkValue,
                .controlId = row.control,
                .images = row.images};
    }

    bool IsUsable() const { return visible && selectable; }
};

}  // namespace vms
