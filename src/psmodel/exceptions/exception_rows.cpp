/*
 * Turns range texts into page ranges and edits the exception table as a sorted list without
 * overlaps. Edits read the rows in use through ExceptionRowsOf, build a new list in a vector and
 * write it back with StoreExceptionRows. A first page of 0 marks the end of the rows in use, so a
 * stored row must start at page 1 or later.
 */
#include "psmodel/exceptions/exception_rows.h"

#include <algorithm>
#include <cstring>

#include "base/numbers.h"
#include "base/text.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Limits pages to 99999, which also keeps `last + 1` in ApplyRange far from overflow. Leading
// zeros count as digits, so "000007" is refused.
constexpr size_t kMaxPageDigits = 5;

/// Blanks may stand around the digits, but not between them.
std::optional<std::int32_t> ParsePage(std::wstring_view text) {
    const std::wstring_view digits = TrimBlanks(text);
    const auto page = digits.size() <= kMaxPageDigits ? ParseDigitsOnly(digits) : std::nullopt;
    // Page 0 is refused because a first page of 0 means an unused slot.
    if (!page || *page == 0) return std::nullopt;
    return static_cast<std::int32_t>(*page);
}

std::optional<ExceptionRange> ParseRange(std::wstring_view text) {
    // Without a hyphen `find` gives npos, so the substring is the whole text and a single page
    // such as "7" becomes 7-7. A reversed range such as "5-3" is refused.
    const size_t hyphen = text.find(L'-');
    const auto first = ParsePage(text.substr(0, hyphen));
    const auto last = hyphen == text.npos ? first : ParsePage(text.substr(hyphen + 1));
    if (!first || !last || *first > *last) return std::nullopt;
    return ExceptionRange{*first, *last};
}

ExceptionRecord ForPages(ExceptionRecord row, std::int32_t first, std::int32_t last) {
    row.firstPage = first;
    row.lastPage = last;
    return row;
}

// Cuts the range out of the old rows and puts one new row in the gap. With the row 1-10 and the
// range 3-5, the first loop keeps 1-2, the new row is 3-5 and the second loop keeps 6-10. The rows
// must come in sorted and without overlaps; the result then is too.
std::vector<ExceptionRecord> ApplyRange(std::span<const ExceptionRecord> rows, ExceptionRange range,
                                        const ExceptionRecord& settings) {
    std::vector<ExceptionRecord> result;
    // At most one row can reach past both ends of the range and be split in two; with the new row
    // that makes two more.
    result.reserve(rows.size() + 2);
    for (const ExceptionRecord& row : rows) {
        if (row.firstPage >= range.first) continue;
        result.push_back(ForPages(row, row.firstPage, std::min(row.lastPage, range.first - 1)));
    }
    result.push_back(ForPages(settings, range.first, range.last));
    for (const ExceptionRecord& row : rows) {
        // Rows that end inside the range are dropped here; their pages before it, if there were
        // some, were kept by the first loop.
        if (row.lastPage <= range.last) continue;
        result.push_back(ForPages(row, std::max(row.firstPage, range.last + 1), row.lastPage));
    }
    return result;
}

}  // namespace

std::optional<std::vector<ExceptionRange>> ParseExceptionRanges(std::wstring_view text) {
    std::vector<ExceptionRange> ranges;
    for (;;) {
        // One bad piece rejects the whole text, so callers never get part of a list.
        const size_t comma = text.find(L',');
        const std::optional<ExceptionRange> range = ParseRange(text.substr(0, comma));
        if (!range) return std::nullopt;
        ranges.push_back(*range);
        if (comma == text.npos) return ranges;
        text.remove_prefix(comma + 1);
    }
}

std::span<const ExceptionRecord> ExceptionRowsOf(const FullDevmode& devmode) {
    const auto slots = std::span(devmode.model.exceptions).first(kMaxExceptionRows);
    // The span points into the DEVMODE, so it is only good until the table is rewritten. Rows
    // behind the first unused slot are not seen.
    return {slots.begin(), std::ranges::find(slots, 0, &ExceptionRecord::firstPage)};
}

bool HaveSameSettings(const ExceptionRecord& a, const ExceptionRecord& b) {
    // Comparing bytes is only sound without padding, which this assertion guarantees. Reserved
    // bytes count as settings in the comparison.
    static_assert(std::has_unique_object_representations_v<ExceptionRecord>);
    const ExceptionRecord moved = ForPages(b, a.firstPage, a.lastPage);
    return std::memcmp(&a, &moved, sizeof a) == 0;
}

std::vector<ExceptionRecord> ApplyExceptionRanges(std::span<const ExceptionRecord> rows,
                                                  std::span<const ExceptionRange> ranges,
                                                  const ExceptionRecord& settings) {
    std::vector<ExceptionRecord> result(rows.begin(), rows.end());
    // Each range works on the result of the one before, so where ranges overlap the later one
    // wins: "1-5,3-8" ends as 1-2 and 3-8.
    for (const ExceptionRange range : ranges) result = ApplyRange(result, range, settings);
    return result;
}

bool StoreExceptionRows(FullDevmode& devmode, const std::vector<ExceptionRecord>& rows, const FullDevmode& defaults) {
    if (rows.size() > kMaxExceptionRows) return false;
    for (size_t i = 0; i < std::size(devmode.model.exceptions); ++i) {
        // Unused slots take the default's settings but always pages 0, whatever pages the default
        // has, so that ExceptionRowsOf stops there.
        devmode.model.exceptions[i] = i < rows.size() ? rows[i] : ForPages(defaults.model.exceptions[i], 0, 0);
    }
    return true;
}

void DeleteExceptionRows(FullDevmode& devmode, std::span<const int> indexes, const FullDevmode& defaults) {
    std::vector<ExceptionRecord> kept;
    for (int index = 0; const ExceptionRecord& row : ExceptionRowsOf(devmode)) {
        // Indexes refer to the table before the deletion, so they need no order and may repeat:
        // {2, 0} on four rows keeps rows 1 and 3. The counter advances once a row, whether or not
        // the row is kept.
        if (std::ranges::find(indexes, index++) == indexes.end()) kept.push_back(row);
    }
    // Cannot fail, since the kept rows are never more than the table held.
    StoreExceptionRows(devmode, kept, defaults);
}

}  // namespace vms
