// The sheets that are inserted into a job, and the lists of pages that the user types for them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/message_id.h"
#include "vocabulary/ps_model_part.h"

namespace vms {

struct PageRun {
    int first;
    int last;

    bool Covers(int page) const { return first <= page && page <= last; }
    bool operator==(const PageRun&) const = default;
};

/// Reads "3, 5-7". Nothing unless it names 1 to 100 pages. With `perPageSources` a page may have four digits, not
/// three. Only a tab can go before page 1.
std::optional<std::vector<PageRun>> ParsePageList(std::wstring_view text, bool perPageSources, bool tabs);

/// Edits the insertions of a DEVMODE, which it keeps in page order.
class InsertionTable {
public:
    /// With `perPageSources` a page may have several sheets; otherwise a new one replaces the old.
    InsertionTable(SourcePart& source, bool perPageSources);

    std::span<Insertion> Entries() const;

    /// A page can be printed on one inserted sheet only, and then shares its place with no other.
    bool CanPlace(std::span<const PageRun> runs, PrintedSides sides) const;
    /// Adds `sheet` before each page. Answers why it stopped early; what was added until then stays.
    std::optional<MessageId> Add(std::span<const PageRun> runs, Insertion sheet);
    void Remove(size_t index);
    void Clear();

private:
    std::optional<MessageId> FindCoverConflict(PageRun run, Insertion sheet) const;
    std::optional<MessageId> AddRun(PageRun run, Insertion sheet);
    void Tidy();

    SourcePart& source_;
    bool perPageSources_;
};

}  // namespace vms
