#pragma once

#include <cstdint>

#include "resources/common/ids.h"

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

// The language DLL supplies the strings under these ids.
static_assert(kVariantInForceString == IDS_VARIANT_IN_FORCE);
static_assert(static_cast<std::uint32_t>(Variant::FourBindingEdges) == IDS_VARIANT_FOUR_BINDING_EDGES);
static_assert(static_cast<std::uint32_t>(Variant::LetterPaper) == IDS_VARIANT_LETTER_PAPER);
static_assert(static_cast<std::uint32_t>(Variant::JapanesePapers) == IDS_VARIANT_JAPANESE_PAPERS);
static_assert(static_cast<std::uint32_t>(Variant::Japan) == IDS_VARIANT_JAPAN);
static_assert(static_cast<std::uint32_t>(Variant::International) == IDS_VARIANT_INTERNATIONAL);
static_assert(static_cast<std::uint32_t>(Variant::SingleCassette) == IDS_VARIANT_SINGLE_CASSETTE);

}  // namespace vms
