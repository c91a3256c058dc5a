// The halftone of black-and-white data, and the screen of a custom one.
#pragma once

#include "items/rows.h"

namespace vms {

/// Tenths of a line per inch.
inline constexpr Range kHalftoneFrequencyRange{400, 1500};
/// Tenths of a degree.
inline constexpr Range kHalftoneAngleRange{0, 900};

inline constexpr ListLook kHalftoneSampleLook = kSmallBitmapsInLine;

extern const ComboItem PDLSvCB_BwHalfToningObj;
extern const DigitItem PDLSvDGT_HalfToneFreq;
extern const DigitItem PDLSvDGT_HalfToneAngle;
extern const ButtonItem PDLSvPB_HTone_Default;
extern const ButtonItem PDLSvPB_HTone_OK;
extern const ButtonItem PDLSvPB_HTone_Cancel;

}  // namespace vms
