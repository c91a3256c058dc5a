/*
 * Fills a fixed buffer from a printf-like format: Format consumes the string from front to back
 * and sends text and padded numbers through Append, which drops whatever no longer fits.
 */
#include "rules/store/message_text.h"

#include <charconv>

namespace vms::rules {

void MessageText::Format(std::string_view format, FormatArguments arguments) {
    for (const FormatArgument& argument : arguments) {
        const size_t percent = format.find('%');
        // Without a percent sign the search starts at npos and finds nothing, so surplus arguments
        // are ignored.
        const size_t conversion = format.find_first_of("sdx", percent);
        if (conversion == std::string_view::npos) break;
        Append(format.substr(0, percent));

        if (format[conversion] == 's') {
            Append(argument.text);
        } else {
            size_t width = 0;
            // For `%08x` this reads 8 from `08`; for `%d` the range is empty and the width stays
            // 0.
            std::from_chars(&format[percent + 1], &format[conversion], width);
            AppendNumber(argument.number, format[conversion] == 'x' ? 16 : 10, width,
                         format[percent + 1] == '0' ? "0" : " ");
        }
        format.remove_prefix(conversion + 1);
    }
    Append(format);
}

void MessageText::Append(std::string_view text) {
    length_ += text.copy(characters_.data() + length_, characters_.size() - length_);
}

void MessageText::AppendNumber(int64_t number, int base, size_t width, std::string_view padding) {
    // The longest result, the smallest int64_t in decimal, takes exactly 20 characters with its
    // sign.
    std::array<char, 20> buffer{};
    const std::string_view digits(buffer.data(),
                                  std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, base).ptr);
    for (size_t length = digits.size(); length < width; ++length) Append(padding);
    Append(digits);
}

}  // namespace vms::rules
