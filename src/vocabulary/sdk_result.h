#pragma once

#include <cstdint>

namespace vms {

/// What another program wants done with a setting.
enum class SdkOpCode : std::uint32_t {
    Size = 0,   ///< the bytes that the buffer needs, as a 32-bit number
    Count = 1,  ///< the number of elements that List gives
    Get = 2,
    Set = 3,
    List = 4,
    Reset = 6,
    ListWithValues = 7,
    Execute = 8,
};

enum class SdkResult : std::uint32_t {
    Done = 0,
    Failed = 1,        ///< no buffer, no memory, a text that does not fit
    NotSupported = 2,  ///< an unknown id, operation or value, or a setting that this printer lacks
    Refused = 3,       ///< not in the present state: the control is disabled, or the value conflicts
    /// The page composer's: the value is written, but the rules disable the setting or rule the value out.
    WrittenButRuledOut = 7,
};

}  // namespace vms
