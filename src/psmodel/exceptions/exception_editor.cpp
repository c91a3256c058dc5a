/*
 * Holds the exception settings being edited and writes them into a DEVMODE's row table on request.
 * A sheet runs through BeginSheet, then ParseRangeText, which stores the accepted ranges, then
 * Commit, which gives those ranges the `current` record. Merge takes its pages directly and leaves
 * the sheet's state alone.
 */
#include "psmodel/exceptions/exception_editor.h"

#include "vocabulary/full_devmode.h"

namespace vms {

void S3Exception::ResetEditRows(const FullDevmode& defaults) {
    // Whole records are assigned, pages included; the pages do not matter later, because
    // ApplyRange sets its own on the stored row.
    current = subDialog = defaults.model.exceptions[0];
}

bool S3Exception::LoadEditRows(const FullDevmode& devmode, int row) {
    if (row < 0 || row >= CountExceptionPages(devmode)) return false;
    current = subDialog = devmode.model.exceptions[row];
    return true;
}

void S3Exception::BeginSheet(ExceptionEditMode mode, std::wstring_view rangeText) {
    // `current` and `subDialog` stay as they are, so the edit rows are loaded separately. The
    // initial text is not parsed here: Commit does nothing until ParseRangeText has accepted a
    // text.
    mode_ = mode;
    rangeText_ = rangeText.substr(0, kMaxRangeTextLength);
    ranges_.clear();
    committed_ = false;
}

RangeTextCheck S3Exception::ParseRangeText(std::wstring_view text, const FullDevmode& devmode) {
    ranges_.clear();
    if (text.empty()) return RangeTextCheck::Empty;
    auto ranges = text.size() <= kMaxRangeTextLength ? ParseExceptionRanges(text) : std::nullopt;
    if (!ranges) return RangeTextCheck::Invalid;
    // A trial run that stores nothing. The row count depends on the pages alone, so `current` may
    // still change before Commit. Setting 3-5 inside a single row 1-10 counts as three rows.
    if (ApplyExceptionRanges(ExceptionRowsOf(devmode), *ranges, current).size() > kMaxExceptionRows) {
        return RangeTextCheck::TooManyRows;
    }
    ranges_ = std::move(*ranges);
    rangeText_ = text;
    return RangeTextCheck::Accepted;
}

bool S3Exception::Commit(FullDevmode& devmode, const FullDevmode& defaults) {
    // A refused store leaves the flag false, so Commit can be tried again; after a success,
    // further calls write nothing.
    if (!committed_ && !ranges_.empty()) committed_ = ApplyRanges(ranges_, devmode, defaults);
    return committed_;
}

bool S3Exception::Merge(ExceptionRange pages, FullDevmode& devmode, const FullDevmode& defaults) const {
    // The pages are not checked on this path, so the caller must keep 1 <= first <= last.
    return ApplyRanges({&pages, 1}, devmode, defaults);
}

bool S3Exception::ApplyRanges(std::span<const ExceptionRange> ranges, FullDevmode& devmode,
                              const FullDevmode& defaults) const {
    return StoreExceptionRows(devmode, ApplyExceptionRanges(ExceptionRowsOf(devmode), ranges, current), defaults);
}

}  // namespace vms
