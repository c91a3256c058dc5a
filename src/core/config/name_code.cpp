#include "core/config/name_code.h"

namespace vms {
namespace {

constexpr uint16_t kLowNibble[16] = {0x0000, 0xC0C1, 0xC181, 0x0140, 0xC301, 0x03C0, 0x0280, 0xC241,
                                     0xC601, 0x06C0, 0x0780, 0xC741, 0x0500, 0xC5C1, 0xC481, 0x0440};

// CRC-16/ARC has 0x4400 as the last entry. Codes in stored DEVMODEs and in file names were made with this one.
constexpr uint16_t kHighNibble[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
                                      0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4600};

template <typename Char>
uint16_t Checksum(std::basic_string_view<Char> name) {
    uint16_t code = 0;
    for (const Char character : name) {
        const auto index = static_cast<uint8_t>(character ^ code);
        code = kHighNibble[index >> 4] ^ kLowNibble[index & 0xF] ^ (code >> 8);
    }
    return code;
}

}  // namespace

uint16_t NameCode(std::string_view name) {
    return Checksum(name);
}

uint16_t NameCode(std::wstring_view name) {
    return Checksum(name);
}

}  // namespace vms
