#pragma once

#include <cstdint>

namespace vms {

/// The three DEVMODEs of a printer. Each is built on the one before it.
enum class DevmodeKind : std::uint16_t {
    DriverDefault = 1,   ///< from the description and the configuration file
    PrinterDefault = 2,  ///< what the spooler keeps for the printer
    Current = 3,         ///< the caller's; the working DEVMODE of the user interface
};

/// Why two DEVMODEs are merged. The model lets it decide which job-bound settings the destination keeps.
enum class MergeMode : std::uint16_t {
    Caller = 0,
    FixedProfile = 1,  ///< the administrator's profile is imposed on the user's settings
    Defaults = 2,
};

/// What DrvConvertDevMode is asked for.
enum class ConvertMode : std::uint32_t {
    Convert = 1,       ///< to the version that the output buffer names
    ToVersion351 = 2,  ///< the public part as Windows NT 3.51 knew it
    DriverDefault = 4,
};

/// How the model wants a caller's paper to be found.
struct PaperMatching {
    bool bySize = false;
    std::int32_t tolerance = 0;  ///< tenths of a millimetre
};

}  // namespace vms
