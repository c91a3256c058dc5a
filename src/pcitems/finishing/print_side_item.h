// The print style: one side, both sides, a booklet or a perfect binding.
#pragma once

#include <cstdint>

#include "items/rows.h"

namespace vms {

enum class PrintSide : std::uint8_t {
    OneSided = 0,
    TwoSided = 1,
    Booklet = 2,
    BindingOneSided = 3,
    BindingTwoSided = 4
};

/// One-sided when dmDuplex and the driver's own flag contradict each other.
PrintSide GetPrintSideState(const FullDevmode& devmode);

/// Failed without the print style's item, Refused unless it reports a perfect binding.
SdkResult CheckPerfectBinding(const CmSv& asker);

extern const ComboItem PCSvCB_Printing;

}  // namespace vms
