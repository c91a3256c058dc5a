/*
 * Keeps a position in a caller's paper rows, trimmed at the first row whose kind or id is not
 * positive. There are two counters: current_ picks the row shown, and index_ is what callers are
 * told. A failed search sets them apart, and First or a valid Select brings them together.
 */
#include "core/iterators/paper_iterator.h"

#include <algorithm>

#include "base/text.h"

namespace vms {

PaperIterator::PaperIterator(std::span<PaperListRow> papers)
    : papers_(papers.begin(), std::ranges::find_if(papers, [](const PaperListRow& paper) {
                  return static_cast<int16_t>(paper.kind) <= 0 || static_cast<int16_t>(paper.paperId) <= 0;
              })) {}

template <typename Matches>
bool PaperIterator::Find(Matches matches) {
    // All forms share one kind, so trying the current row first lets FindByKind stay on the form
    // already chosen.
    if (!AtEnd() && matches(Current())) return true;

    const auto found = std::ranges::find_if(papers_, matches);
    index_ = static_cast<int>(found - papers_.begin());
    // After a failed search among three papers, Index gives 3 while Current shows the first paper.
    current_ = found != papers_.end() ? index_ : 0;
    return found != papers_.end();
}

bool PaperIterator::FindByPaperId(PaperId paperId) {
    return Find([&](const PaperListRow& paper) { return paper.paperId == paperId; });
}

bool PaperIterator::FindByKind(PaperId kind) {
    return Find([&](const PaperListRow& paper) { return paper.kind == kind; });
}

bool PaperIterator::FindByName(std::wstring_view displayName) {
    return Find([&](const PaperListRow& paper) { return FieldText(paper.displayName) == displayName; });
}

void PaperIterator::Select(int index) {
    if (index < 0 || index >= std::ssize(papers_)) return;
    current_ = index;
    index_ = index;
}

bool PaperIterator::First() {
    current_ = 0;
    index_ = 0;
    return !AtEnd();
}

bool PaperIterator::Next() {
    if (AtEnd()) return false;
    ++current_;
    ++index_;
    return !AtEnd();
}

const PaperListRow& PaperIterator::Current() const {
    static constexpr PaperListRow kEndRow;
    return AtEnd() ? kEndRow : papers_[current_];
}

std::wstring_view PaperIterator::GetName() const {
    return FieldText(Current().displayName);
}

bool PaperIterator::SetSizeAndArea(int32_t width, int32_t length, const RECT& area) {
    // A form has the kind Custom but an id of its own, so both are tested. The end row of zeros
    // fails too, which keeps the index below in range.
    if (Current().kind != PaperId::Custom || Current().paperId != PaperId::Custom) return false;
    PaperListRow& paper = papers_[current_];
    paper.width = width;
    paper.length = length;
    paper.area = area;
    return true;
}

}  // namespace vms
