#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/memory_pool.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/exceptions/exception_rows.h"

namespace vms {

enum class ExceptionEditMode { Add, Edit };

enum class RangeTextCheck { Accepted, Empty, Invalid, TooManyRows };

/// The exception pages that are being edited: the settings that the exception sheet's items work on, and the ranges
/// that receive them when the sheet ends with OK. Nothing reaches a DEVMODE before Commit or Merge.
class S3Exception : public PoolObject {
public:
    static constexpr size_t kMaxRangeTextLength = 2048;

    /// What the sheet's pages edit (edit row A).
    ExceptionRecord current = kDefaultExceptionRecord;
    /// What its detail dialogs edit (edit row B); their OK and Cancel move fields between the two.
    ExceptionRecord subDialog = kDefaultExceptionRecord;

    /// Both records follow the job in everything.
    void ResetEditRows(const FullDevmode& defaults);
    /// Both records become that row. False, changing nothing, unless it is in use.
    bool LoadEditRows(const FullDevmode& devmode, int row);

    /// Forgets the ranges of any earlier sheet. The text is what the sheet shows first.
    void BeginSheet(ExceptionEditMode mode, std::wstring_view rangeText = {});
    ExceptionEditMode EditMode() const { return mode_; }
    const std::wstring& RangeText() const { return rangeText_; }

    /// Keeps the text and its ranges for Commit when the DEVMODE's table can take them. Any other text leaves no
    /// ranges.
    RangeTextCheck ParseRangeText(std::wstring_view text, const FullDevmode& devmode);

    /// Gives the accepted ranges the current record, once a sheet. Answers IsCommitted.
    bool Commit(FullDevmode& devmode, const FullDevmode& defaults);
    bool IsCommitted() const { return committed_; }

    /// Makes the pages one row with the current record.
    bool Merge(ExceptionRange pages, FullDevmode& devmode, const FullDevmode& defaults) const;

private:
    bool ApplyRanges(std::span<const ExceptionRange> ranges, FullDevmode& devmode, const FullDevmode& defaults) const;

    ExceptionEditMode mode_ = ExceptionEditMode::Add;
    std::wstring rangeText_;
    std::vector<ExceptionRange> ranges_;
    bool committed_ = false;
};

}  // namespace vms
