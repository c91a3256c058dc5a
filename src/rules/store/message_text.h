#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vms::rules {

struct FormatArgument {
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(std::integral auto value) : number(static_cast<int64_t>(value)) {}

    std::string_view text;
    int64_t number = 0;
};
using FormatArguments = std::initializer_list<FormatArgument>;

/// A text of at most 511 characters, cut when longer. It never allocates, so it can report that memory ran out.
class MessageText {
public:
    /// Knows printf's %s, %d and %x, the last two with a width and zero padding.
    void Format(std::string_view format, FormatArguments arguments = {});
    std::string_view View() const { return {characters_.data(), length_}; }

private:
    void Append(std::string_view text);
    void AppendNumber(int64_t number, int base, size_t width, std::string_view padding);

    std::array<char, 511> characters_{};
    size_t length_ = 0;
};

}  // namespace vms::rules
