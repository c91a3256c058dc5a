#pragma once

#include <span>

#include "core/lists/paper_list.h"
#include "vocabulary/private_blocks.h"

namespace vms {

/// dmPaperSize as the id that it is.
inline PaperId PaperOf(const DEVMODEW& devmode) {
    return static_cast<PaperId>(devmode.dmPaperSize);
}

inline bool HasCustomSize(const DEVMODEW& devmode) {
    return (devmode.dmFields & DM_PAPERSIZE) && PaperOf(devmode) == PaperId::Custom && devmode.dmPaperWidth > 0 &&
           devmode.dmPaperLength > 0;
}

inline void TurnOrientation(DEVMODEW& devmode) {
    devmode.dmOrientation = devmode.dmOrientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

inline PaperExtent ExtentOf(const PaperListRow& paper) {
    return {paper.width, paper.length};
}

inline PaperArea AreaOf(const PaperListRow& paper) {
    return {paper.area.left, paper.area.top, paper.area.right, paper.area.bottom};
}

/// Whether width and length each lie within `tolerance` of the extent.
bool HasSize(const PaperListRow& paper, PaperExtent extent, std::int64_t tolerance);

/// Everything that a DEVMODE keeps of a paper.
PaperRecord PaperRecordOf(const PaperListRow& paper);

/// Makes the name code that of the paper with the record's id, or 0 when there is none.
void RenewNameCode(std::span<const PaperListRow> papers, PaperRecord& record);

/// Puts a paper's id and size into the public part; the name and dmFields stay.
void SetPublicPaper(DEVMODEW& devmode, const PaperListRow& paper);

}  // namespace vms
