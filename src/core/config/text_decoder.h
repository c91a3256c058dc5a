#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vms {

/// Decodes text kept in the alphabet A-Z, a-z, 0-9, '+', '/' without padding. Unlike base 64, a final group of one to
/// three characters gives as many bytes. Nothing when a character is outside the alphabet.
std::optional<std::string> DecodeText(std::string_view text);

/// The same into a caller's buffer, followed by a NUL; answers the length, 0 for a bad text. A buffer that is not
/// longer than the text is left alone, and the answer is then the text's length.
size_t DecodeBase64Variant(std::string_view text, std::span<char> output);

}  // namespace vms
