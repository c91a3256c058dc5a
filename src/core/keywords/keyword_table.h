#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vms {

template <typename Code>
struct KeywordRow {
    std::string_view keyword;
    Code code;
};

/// Searched from the top: of several rows with one keyword or one code, the first wins.
template <typename Code>
using KeywordTable = std::span<const KeywordRow<Code>>;

/// Compares exactly, with case.
template <typename Code>
constexpr std::optional<Code> FindCode(KeywordTable<Code> table, std::string_view keyword) {
    for (const KeywordRow<Code>& row : table) {
        if (row.keyword == keyword) return row.code;
    }
    return std::nullopt;
}

template <typename Code>
constexpr std::optional<std::string_view> FindKeyword(KeywordTable<Code> table, Code code) {
    for (const KeywordRow<Code>& row : table) {
        if (row.code == code) return row.keyword;
    }
    return std::nullopt;
}

}  // namespace vms
