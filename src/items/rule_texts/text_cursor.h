#pragma once

#include <algorithm>
#include <string_view>

namespace vms {

/// Walks an 8-bit text that ends at its first NUL, and never leaves it.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

    static constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool AtEnd() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

    /// NUL beyond the end.
    char Peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate matches) {
        return Take(std::ranges::find_if_not(rest_, matches) - rest_.begin());
    }

    /// Stops in front of `stop`, or at the end.
    std::string_view TakeUntil(char stop) { return Take(rest_.find(stop)); }

    /// Passes `expected` if the text goes on with it.
    bool Accept(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

private:
    std::string_view rest_;
};

}  // namespace vms
