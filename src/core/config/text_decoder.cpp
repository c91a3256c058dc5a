#include "core/config/text_decoder.h"

#include <algorithm>
#include <cstdint>

namespace vms {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kGroupLength = 4;
constexpr size_t kGroupBytes = 3;

}  // namespace

std::optional<std::string> DecodeText(std::string_view text) {
    std::string decoded;
    for (size_t start = 0; start < text.size(); start += kGroupLength) {
        const std::string_view group = text.substr(start, kGroupLength);
        uint32_t bits = 0;
        for (const char character : group) {
            const size_t value = kAlphabet.find(character);
            if (value == std::string_view::npos) return std::nullopt;
            bits = bits << 6 | static_cast<uint32_t>(value);
        }
        bits <<= 6 * (kGroupLength - group.size());
        for (size_t i = 0; i < std::min(group.size(), kGroupBytes); ++i) {
            decoded += static_cast<char>(bits >> 8 * (kGroupBytes - 1 - i));
        }
    }
    return decoded;
}

size_t DecodeBase64Variant(std::string_view text, std::span<char> output) {
    if (output.size() <= text.size()) return text.size();
    const std::optional<std::string> decoded = DecodeText(text);
    if (!decoded) return 0;
    std::copy_n(decoded->c_str(), decoded->size() + 1, output.begin());
    return decoded->size();
}

}  // namespace vms
