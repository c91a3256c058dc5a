#include "core/description/description_format.h"

#include <string>

namespace vms {

std::uint32_t ParseDescriptionDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::uint32_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    return negative ? 0 - value : value;
}

std::optional<std::uint32_t> ParseFixedVersion(std::string_view text) {
    constexpr std::size_t kMaxPartLength = 15;
    constexpr std::size_t kFractionDigits = 3;

    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return 0;
    std::string fraction(text.substr(point + 1));
    if (point > kMaxPartLength || fraction.size() > kMaxPartLength) return std::nullopt;
    if (fraction.size() < kFractionDigits) fraction.resize(kFractionDigits, '0');
    return (ParseDescriptionDecimal(text.substr(0, point)) << 16) ^ (ParseDescriptionDecimal(fraction) & 0xFFFF);
}

std::uint32_t PackFourChars(std::string_view text) {
    std::uint32_t code = 0;
    int shift = 0;
    for (const char character : text.substr(0, 4)) {
        code |= std::uint32_t{static_cast<unsigned char>(character)} << shift;
        shift += 8;
    }
    return code;
}

}  // namespace vms
