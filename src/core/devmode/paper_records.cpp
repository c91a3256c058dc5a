/*
 * Matches paper rows by size and fills the paper fields of a DEVMODE, private record and public
 * part alike, from a single row.
 */
#include "core/devmode/paper_records.h"

#include <cstdlib>

namespace vms {

bool HasSize(const PaperListRow& paper, PaperExtent extent, int64_t tolerance) {
    // Subtracting in 64 bits keeps the difference of two 32-bit sizes from overflowing; a
    // tolerance of 0 asks for an exact match.
    return std::abs(int64_t{paper.width} - extent.width) <= tolerance &&
           std::abs(int64_t{paper.length} - extent.length) <= tolerance;
}

PaperRecord PaperRecordOf(const PaperListRow& paper) {
    return {paper.kind, paper.paperId, ExtentOf(paper), AreaOf(paper), GetPaperCodeByName(paper)};
}

void RenewNameCode(std::span<const PaperListRow> papers, PaperRecord& record) {
    const PaperListRow* paper = FindPaper(papers, record.id);
    record.nameCode = paper ? GetPaperCodeByName(*paper) : 0;
}

void SetPublicPaper(DEVMODEW& devmode, const PaperListRow& paper) {
    devmode.dmPaperSize = static_cast<short>(paper.paperId);
    devmode.dmPaperWidth = static_cast<short>(paper.width);
    devmode.dmPaperLength = static_cast<short>(paper.length);
}

}  // namespace vms
