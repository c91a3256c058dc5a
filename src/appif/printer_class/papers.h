// What several requests ask of the printer's papers.
#pragma once

#include <vector>

#include "core/lists/paper_list.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

class CmNonSvSDK;

/// A paper of the user's own size: the custom size, or one of the user's forms.
constexpr bool IsCustomPaper(PaperId paper) {
    const auto raw = static_cast<std::uint16_t>(paper);
    return raw == 256 || (raw >= 300 && raw <= 4000);
}

/// The papers that other programs may choose, in the order of the paper list.
std::vector<const PaperListRow*> ChoosablePapers(const CmNonSvSDK& sdk);

/// Some source takes any size: the device reports one that does, or, where sources may hold local sizes, one of those.
bool SourcesTakeAnySize(const PsOptionBlock& options);

}  // namespace vms
