#pragma once

// A DEVMODE from an application may hold anything. These say whether it holds only what the driver can produce.

#include <algorithm>
#include <iterator>
#include <optional>

#include "vocabulary/full_devmode.h"

namespace vms {

class CoreInstance;

/// Whether a fixed text field has its NUL.
template <typename Char, size_t N>
constexpr bool IsTerminated(const Char (&field)[N]) {
    return std::ranges::find(field, Char{}) != std::end(field);
}

/// Both ends count. For numbers and for the codes of one enum.
template <typename T>
constexpr bool IsBetween(T value, std::type_identity_t<T> first, std::type_identity_t<T> last) {
    return value >= first && value <= last;
}

constexpr bool IsKnownResolution(int dpi) {
    return IsOneOf(dpi, {96, 150, 200, 300, 400, 600, 1200, 2400});
}
constexpr bool IsKnownBitsPerPixel(int bits) {
    return IsOneOf(bits, {0, 1, 3, 4, 8, 24});
}
constexpr bool IsKnownSurfaceBitsPerPixel(int bits) {
    return IsOneOf(bits, {1, 8, 24});
}

/// The bits of dmFields whose fields hold a value that Windows does not define.
DWORD FindInvalidPublicFields(const DEVMODEW& devmode);

/// No such field, a terminated device name, and no fields that exclude each other.
bool CheckPublicPart(const DEVMODEW& devmode);

/// Every block that the DEVMODE has. A paper record without a size passes only as `sizelessPaper` with no area.
bool CheckPrivateBlocks(const FullDevmode& devmode, std::optional<PaperId> sizelessPaper = std::nullopt);

/// The blocks, then the model's and the extension's own checks.
bool CheckPrivateDevmode(CoreInstance& core, const FullDevmode& devmode);

/// Cuts the last character off every text that lacks its NUL. Stored DEVMODEs get this in place of the checks.
void TerminateTexts(FullDevmode& devmode);

}  // namespace vms
