// The tables of the page composer's requests, by number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "items/framework/sdk_buffer.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class FMIX;

/// A value of one word; nothing leaves the caller's data as it was, and the request still answers Done.
using CompanionValue = std::optional<std::uint32_t> (*)(const FMIX& fmix);
/// A request that answers a record, or reads the caller's data.
using CompanionRecord = SdkResult (*)(FMIX& fmix, SdkBuffer data);

struct CompanionQueryRow {
    std::uint32_t request;
    CompanionValue value = nullptr;
    CompanionRecord record = nullptr;
};

/// The value of a set, or its data for the rows that take a record.
using CompanionWrite = SdkResult (*)(FMIX& fmix, SdkBuffer data);

struct CompanionWriteRow {
    std::uint32_t request;
    CompanionWrite write;
};

/// Sorted by request.
std::span<const CompanionQueryRow> CompanionQueryRows();
std::span<const CompanionWriteRow> CompanionWriteRows();

/// The row of a request in a table sorted by request; null when the table has none.
template <class Row>
const Row* FindCompanionRow(std::span<const Row> rows, std::uint32_t request) {
    const auto row = std::ranges::lower_bound(rows, request, {}, &Row::request);
    return row != rows.end() && row->request == request ? &*row : nullptr;
}

/// How many text records request 1071 gives: none in a poster, else the stamp and the annotation lines.
std::uint32_t CountTextRecords(const FMIX& fmix);
SdkResult AnswerAnnotationDefaults(FMIX& fmix, SdkBuffer data);

}  // namespace vms
