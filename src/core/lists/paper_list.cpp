/*
 * Finds a row by a linear scan, returning a pointer into the caller's own rows, and computes the
 * name code from the display name's ANSI form.
 */
#include "core/lists/paper_list.h"

#include <algorithm>

#include "base/text.h"
#include "core/config/name_code.h"

namespace vms {

const PaperListRow* FindPaper(std::span<const PaperListRow> papers, PaperId paperId) {
    const auto found = std::ranges::find(papers, paperId, &PaperListRow::paperId);
    return found == papers.end() ? nullptr : &*found;
}

uint16_t GetPaperCodeByName(const PaperListRow& paper) {
    return NameCode(WideToAnsiACP(FieldText(paper.displayName)));
}

}  // namespace vms
