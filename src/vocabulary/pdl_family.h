#pragma once

#include <cstdint>

namespace vms {

/// A page description, job or control language. A description's first one is the device code of its DEVMODEs and picks
/// the registry key of the per-user stores. A language's image variant is its value plus 1.
enum class PdlFamily : std::uint16_t {
    Torv4 = 0x0000,
    Torv4Image = 0x0001,
    Duno = 0x000B,
    Torv5 = 0x0010,
    Torv5Image = 0x0011,
    Meldo = 0x00C0,
    MeldoImage = 0x00C1,
    Pcl5e = 0x0100,  // 256
    Pcl5eImage = 0x0101,
    Pjl = 0x010A,
    Pcl5c = 0x0110,  // 272
    Pcl6 = 0x0200,   // 512
    Pml = 0x020A,
    PostScript2 = 0x1000,
    Jcl = 0x100A,
    PostScript3 = 0x2000,  // 8192, "ZO3": the language of this driver
    PostScript3Image = 0x2001,
    TorvLx = 0x6000,  // 24576, also sold as "KEZ II"
    Kez = 0x7000,
    KezImage = 0x7001,
    Gdi = 0x8002,
};

constexpr bool IsPcl(PdlFamily family) {
    return family == PdlFamily::Pcl5e || family == PdlFamily::Pcl5c || family == PdlFamily::Pcl6;
}

}  // namespace vms
