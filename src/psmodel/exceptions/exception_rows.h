// The exception pages of a job as a list of rows: sorted by page, without overlaps, at most kMaxExceptionRows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/exception_record.h"

namespace vms {

struct FullDevmode;

/// Both ends are included; 1 <= first <= last <= 99999.
struct ExceptionRange {
    std::int32_t first = 0;
    std::int32_t last = 0;

    bool operator==(const ExceptionRange&) const = default;
};

/// The ranges of a text such as "1-3, 7,10-12", in its order. Nothing for an empty or malformed text.
std::optional<std::vector<ExceptionRange>> ParseExceptionRanges(std::wstring_view text);

/// The rows in use.
std::span<const ExceptionRecord> ExceptionRowsOf(const FullDevmode& devmode);
inline int CountExceptionPages(const FullDevmode& devmode) {
    return static_cast<int>(ExceptionRowsOf(devmode).size());
}

/// Whether two rows differ in nothing but their pages.
bool HaveSameSettings(const ExceptionRecord& a, const ExceptionRecord& b);

/// Gives each range in turn a row with `settings`; older rows keep the pages that it does not cover. The result may be
/// longer than a DEVMODE can hold.
std::vector<ExceptionRecord> ApplyExceptionRanges(std::span<const ExceptionRecord> rows,
                                                  std::span<const ExceptionRange> ranges,
                                                  const ExceptionRecord& settings);

/// Replaces the table; the slots behind the rows become the default's. False, changing nothing, for too many rows.
bool StoreExceptionRows(FullDevmode& devmode, const std::vector<ExceptionRecord>& rows, const FullDevmode& defaults);

/// Indexes beyond the rows in use are skipped.
void DeleteExceptionRows(FullDevmode& devmode, std::span<const int> indexes, const FullDevmode& defaults);

}  // namespace vms
