#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/model_number.h"

namespace vms {

/// The fonts in a printer's ROM.
enum class FontSet {
    Base,
    Alternative,
    Mixed,  ///< the alternative fonts and the classic ones of the base set
};

constexpr FontSet FontSetOf(ModelNumber model) {
    if (IsModel(model, "1016, 1045, 1047")) return FontSet::Alternative;
    return model == 1032 ? FontSet::Mixed : FontSet::Base;
}

/// 0 when the set has no such font.
std::int16_t FindFontNumber(FontSet set, std::wstring_view name);

}  // namespace vms
