// Folding single sheets, and which way round.
#pragma once

#include <cstdint>

#include "items/rows.h"

namespace vms {

enum class SheetFold : std::uint8_t { Off = 0, CFold = 1, ZFold = 2, Middle = 4, Accordion = 5, FourPanel = 6 };

/// How many patterns the fold in `devmode` has: 0, 2 or 4.
std::uint32_t AvailableFoldPatternCount(const FullDevmode& devmode);

extern const ComboItem PCSvCB_Fold;
extern const ButtonItem PCSvPB_Misc_FoldDetails;
extern const RadioItem PCSvRB_FoldDetailsPattern;
extern const ButtonItem PCSvPB_FoldDetails_Default;
extern const ButtonItem PCSvPB_FoldDetails_OK;
extern const ButtonItem PCSvPB_FoldDetails_Cancel;

}  // namespace vms
