#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vms {

/// A printer model. This driver serves 1001 to 1063 and the universal 5001 and 5002; numbers below 100 belong to
/// older drivers and still appear in shared tables. Models have no names: the tables that list them say what they do.
using ModelNumber = std::int32_t;

/// A set of models, written as text and checked by the compiler: `"95, 1001-1002, 1036-1038"`.
class ModelSet {
public:
    constexpr ModelSet() = default;

    consteval ModelSet(const char* list) {  // NOLINT(google-explicit-constructor): table rows read as plain lists
        std::string_view rest = list;
        while (!rest.empty()) {
            const ModelNumber first = TakeNumber(rest);
            const ModelNumber last = Take(rest, "-") ? TakeNumber(rest) : first;
            if (last < first || (!rest.empty() && !Take(rest, ", "))) MalformedModelList();
            for (ModelNumber model = first; model <= last; ++model) {
                const std::size_t bit = BitOf(model);
                if (bit == kNoBit) MalformedModelList();
                bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
        }
    }

    constexpr bool Has(ModelNumber model) const {
        const std::size_t bit = BitOf(model);
        return bit != kNoBit && ((bits_[bit / 64] >> (bit % 64)) & 1) != 0;
    }

    constexpr bool Empty() const { return (bits_[0] | bits_[1] | bits_[2]) == 0; }

    friend constexpr ModelSet operator|(ModelSet a, const ModelSet& b) {
        for (std::size_t i = 0; i < a.bits_.size(); ++i) a.bits_[i] |= b.bits_[i];
        return a;
    }

private:
    static constexpr std::size_t kNoBit = 192;

    static constexpr std::size_t BitOf(ModelNumber model) {
        if (model >= 0 && model < 100) return static_cast<std::size_t>(model);
        if (model >= 1000 && model < 1080) return static_cast<std::size_t>(model) - 1000 + 100;
        if (model >= 5000 && model < 5012) return static_cast<std::size_t>(model) - 5000 + 180;
        return kNoBit;
    }

    // Not constexpr, so that reaching it stops the build.
    static void MalformedModelList() {}

    static consteval bool Take(std::string_view& text, std::string_view prefix) {
        if (!text.starts_with(prefix)) return false;
        text.remove_prefix(prefix.size());
        return true;
    }

    static consteval ModelNumber TakeNumber(std::string_view& text) {
        ModelNumber number = 0;
        std::size_t digits = 0;
        for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
            number = number * 10 + (text[digits] - '0');
        }
        if (digits == 0) MalformedModelList();
        text.remove_prefix(digits);
        return number;
    }

    std::array<std::uint64_t, 3> bits_{};
};

/// `IsModel(model, "1036-1038")`
constexpr bool IsModel(ModelNumber model, const ModelSet& models) {
    return models.Has(model);
}

/// The first row of a per-model table whose `models` hold the model, or null.
template <typename Row, std::size_t N>
constexpr const Row* FindModelRow(const Row (&rows)[N], ModelNumber model) {
    for (const Row& row : rows) {
        if (row.models.Has(model)) return &row;
    }
    return nullptr;
}

}  // namespace vms
