// What the exception page lists: every page of a job that is printed differently from the rest.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "psmodel/exceptions/exception_rows.h"

namespace vms {

class DriverContext;
struct PsOptionBlock;

struct ExceptionEntry {
    enum class Kind { Range, FrontCover, BackCover, Insertion };

    Kind kind;
    int index = 0;  ///< Of the exception row, or of the inserted sheet.

    bool operator==(const ExceptionEntry&) const = default;
};

bool IsAddBlocked(const FullDevmode& devmode);
bool AreCoverRowsBlocked(const FullDevmode& devmode);
bool IsInsertionDialogBlocked(const FullDevmode& devmode);

/// Sends inserted sheets to the first cassette when their inserter tray can serve only a perfect binding.
void RerouteInsertedSheets(FullDevmode& devmode, const PsOptionBlock& options);

/// In page order, between the covers.
std::vector<ExceptionEntry> ListExceptionEntries(const FullDevmode& devmode);

struct ExceptionEntryTexts {
    std::wstring pages;
    std::wstring kind;
    std::wstring settings;
};

ExceptionEntryTexts DescribeExceptionEntry(DriverContext& context, const FullDevmode& devmode, ExceptionEntry entry);

/// What can be done with the selected entries. Nothing can when a cover or an inserted sheet is among them.
struct ExceptionSelection {
    std::vector<int> rows;                 ///< To delete.
    std::wstring rangeText;                ///< To edit; empty unless the rows have the same settings.
    std::optional<ExceptionRange> merged;  ///< When two or more such rows follow each other without a gap.
};

ExceptionSelection AnalyzeExceptionSelection(const FullDevmode& devmode, std::span<const ExceptionEntry> selected);

}  // namespace vms
