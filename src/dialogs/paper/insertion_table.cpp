/*
 * Turns a typed list of pages into runs and edits the insertion array of a source part with them.
 * Text is parsed into runs first, the runs can then be tested against the pages already taken, and
 * adding them checks each run against the printed cover before it writes entries. An entry with
 * page 0 counts as unused. Adding, removing and clearing all end with the same tidying step, which
 * drops unused entries and sorts the rest. The table holds only a reference, so edits land
 * directly in the source part, which must outlive it.
 */
#include "dialogs/paper/insertion_table.h"

#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "base/text.h"
#include "pcitems/inserts/inserted_sheet_items.h"

namespace vms {
namespace {

std::optional<int> ParsePage(std::wstring_view text, std::uint32_t largest) {
    // No digits at all reads as 0, which is no page either.
    const std::uint32_t page = ParseDigitsOnly(TrimBlanks(text)).value_or(0);
    return page >= 1 && page <= largest ? std::optional<int>(page) : std::nullopt;
}

bool IsTab(Insertion sheet) {
    return sheet.Kind() == ToRaw(InsertedSheetKind::IndexPaper);
}

}  // namespace

std::optional<std::vector<PageRun>> ParsePageList(std::wstring_view text, bool perPageSources, bool tabs) {
    const std::uint32_t largest = perPageSources ? 9999 : 999;
    std::vector<PageRun> runs;
    int pages = 0;
    // The <= gives a trailing comma its empty last item, so that "3," is refused, as is empty
    // text. For "3,5" the start goes 0, 2, 4 and the loop ends.
    for (size_t start = 0; start <= text.size();) {
        const std::wstring_view item = text.substr(start, text.find(L',', start) - start);
        start += item.size() + 1;

        const size_t hyphen = item.find(L'-');
        const auto first = ParsePage(item.substr(0, hyphen), largest);
        const auto last = hyphen == item.npos ? first : ParsePage(item.substr(hyphen + 1), largest);
        // Without tabs a run that ends at page 1 has nowhere to go, but "1-3" passes, and AddRun
        // begins it at page 2.
        if (!first || !last || *first > *last || (*last == 1 && !tabs)) return std::nullopt;
        pages += *last - *first + 1;
        if (pages > kMaxInsertions) return std::nullopt;
        runs.push_back({*first, *last});
    }
    return runs;
}

InsertionTable::InsertionTable(SourcePart& source, bool perPageSources)
    : source_(source), perPageSources_(perPageSources) {}

std::span<Insertion> InsertionTable::Entries() const {
    // A negative stored count gives an empty span, and one that is too large is cut to the limit.
    return std::span(source_.insertions).first(std::clamp<int>(source_.insertionCount, 0, kMaxInsertions));
}

bool InsertionTable::CanPlace(std::span<const PageRun> runs, PrintedSides sides) const {
    if (!perPageSources_) return true;
    const bool blank = sides == PrintedSides::None;
    // For a blank sheet only pages with a printed sheet are taken. For a printed one every page
    // that has an entry is, and the insertion below also catches a page named twice, so "4,4"
    // fails at the second 4.
    std::set<int> taken;
    for (const Insertion& entry : Entries()) {
        if (!blank || entry.Sides() != PrintedSides::None) taken.insert(entry.page);
    }
    for (const PageRun run : runs) {
        for (int page = run.first; page <= run.last; ++page) {
            if (blank ? taken.contains(page) : !taken.insert(page).second) return false;
        }
    }
    return true;
}

// A printed cover has used up the first pages of the document.
std::optional<MessageId> InsertionTable::FindCoverConflict(PageRun run, Insertion sheet) const {
    if (!source_.sheets.Has(SheetFlag::FrontCover) || sheet.Sides() == PrintedSides::None) return std::nullopt;
    const bool onSecondPage = source_.frontCoverSides == PrintedSides::Both && run.Covers(2);
    if (IsTab(sheet)) {
        // Page 1 matters for tabs only, because AddRun starts other sheets at page 2.
        const bool onFirstPage = source_.frontCoverSides != PrintedSides::None && run.first == 1;
        return onFirstPage || onSecondPage ? std::optional(MessageId::TabConflictsWithCover) : std::nullopt;
    }
    if (!onSecondPage) return std::nullopt;
    return sheet.Kind() == ToRaw(InsertedSheetKind::ChapterPaper) ? MessageId::ChapterConflictsWithCover
                                                                  : MessageId::InsertConflictsWithCover;
}

std::optional<MessageId> InsertionTable::Add(std::span<const PageRun> runs, Insertion sheet) {
    // AddRun uses the raw count as an index, so the count must be brought into range first.
    Tidy();
    std::optional<MessageId> refusal;
    for (const PageRun run : runs) {
        refusal = AddRun(run, sheet);
        if (refusal) break;
    }
    // Needed after a refusal too, since the pages added before it stay and are not yet in order.
    Tidy();
    return refusal;
}

std::optional<MessageId> InsertionTable::AddRun(PageRun run, Insertion sheet) {
    if (const auto conflict = FindCoverConflict(run, sheet)) return conflict;
    for (int page = std::max(run.first, IsTab(sheet) ? 1 : 2); page <= run.last; ++page) {
        // Taken anew for each page, because appending raises the count that limits the span.
        const std::span<Insertion> entries = Entries();
        if (entries.size() == kMaxInsertions) return MessageId::TooManyInsertions;
        sheet.page = static_cast<std::uint16_t>(page);
        const auto old = perPageSources_ ? entries.end() : std::ranges::find(entries, sheet.page, &Insertion::page);
        (old != entries.end() ? *old : source_.insertions[source_.insertionCount++]) = sheet;
    }
    // The tabs of a set come from one source; a refused run leaves it as it was.
    if (IsTab(sheet)) {
        for (Insertion& entry : Entries()) entry.sourceIndex = sheet.sourceIndex;
    }
    return std::nullopt;
}

// The index counts within Entries(), and one beyond it removes nothing.
void InsertionTable::Remove(size_t index) {
    if (index < Entries().size()) Entries()[index].page = 0;
    Tidy();
}

void InsertionTable::Clear() {
    source_.insertionCount = 0;
    Tidy();
}

// The used entries are copied out first, as the array is reset before it is refilled. The stable
// sort keeps several sheets before one page in the order in which they were added.
void InsertionTable::Tidy() {
    std::vector<Insertion> used(Entries().begin(), Entries().end());
    std::erase_if(used, [](const Insertion& entry) { return entry.page == 0; });
    std::ranges::stable_sort(used, {}, &Insertion::page);
    std::ranges::fill(source_.insertions, Insertion{});
    std::ranges::copy(used, source_.insertions);
    source_.insertionCount = static_cast<std::int16_t>(used.size());
}

}  // namespace vms
