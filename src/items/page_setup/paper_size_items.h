// The size of the document's pages and of the paper that they are printed on. Both rows come without choices: a
// variant lists the papers, each with its id as value and as SDK value.
#pragma once

#include <string>

#include "items/rows.h"

namespace vms {

/// The first output size, which has the value 0: the paper is of the page's size.
inline constexpr std::string_view kMatchPageSizeKeyword = "DRAFT";

/// Stores the paper with its size and printable area, the public paper fields, and the output paper while that follows
/// the page. A paper that the printer lacks is stored as the printer's default.
extern const ComboItem CmSvCB_PageSize;
extern const ComboItem CmSvCB_OutPutSize;

/// Whether a paper's keyword names a size that the user defined.
constexpr bool IsUserPaperKeyword(std::string_view keyword) {
    return keyword.starts_with("USER");
}

/// The page size's verb "CHECKUSERPAPER".
bool CheckUserPaper(CmSvMulti& item, ActionCall& call);

/// The name of an entry of IDC_PAGE_SIZE or IDC_OUTPUT_SIZE, then its size in millimetres and in inches, a line each.
/// Empty when there is no such entry.
std::wstring PaperSizeTooltipText(CmSvConflict& manager, HWND dialog, int control, int entry);

}  // namespace vms
