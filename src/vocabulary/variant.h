#pragma once

#include <cstdint>

namespace vms {

/// A regional variant of the language DLL. Each value is the id of a string; the variant is in force when that string
/// equals string kVariantInForceString. Several can be in force together.
enum class Variant : std::uint32_t {
    FourBindingEdges = 14059,  ///< the right and the bottom edge can be bound too
    LetterPaper = 14060,       ///< Letter is the usual paper; sources may hold free and local sizes
    JapanesePapers = 14061,    ///< Japanese postcards and envelopes are known
    Japan = 14062,             ///< two-hole punchers and department ids of eight digits
    International = 14063,     ///< western envelopes, two-sided by default
    SingleCassette = 18147,    ///< model 1018 is sold without its second cassette
};

inline constexpr std::uint32_t kVariantInForceString = 14057;

}  // namespace vms
