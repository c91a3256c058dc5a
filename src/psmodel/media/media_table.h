#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "vocabulary/media_record.h"
#include "vocabulary/media_set.h"
#include "vocabulary/model_number.h"

// The standard media. Every model's table has the same media in the same order, and a row's index is its bit in a
// MediaSet; only weights and a few classes differ.

namespace vms {

inline constexpr std::size_t kMediaTableRows = 60;

std::optional<std::size_t> FindMediaIndex(MediaType media);

/// Valid for the life of the process.
std::span<const MediaRecord, kMediaTableRows> GetModelMediaTable(ModelNumber model);

/// The model's row of a standard medium, or null.
const MediaRecord* FindStandardMedia(ModelNumber model, MediaType media);

/// Whether the medium is in the set; any brand medium counts as being there.
bool IsMediaAllowed(const MediaSet& set, MediaType media, std::uint16_t brandId = kStandardMedia);

/// Adds a standard medium to the set; false when the table has no such row.
bool AddMedia(MediaSet& set, MediaType media);

/// The medium that the model's cassettes hold as delivered.
MediaType GetModelDefaultMedia(ModelNumber model, bool internationalVariant);

/// What a DEVMODE's media type falls back to: plain paper, or the printer's own default where the model has one.
MediaType GetFallbackMedia(ModelNumber model);

/// The medium's bit in the 32-bit media masks of the parameter block; 0 for a medium without one.
constexpr std::uint32_t MediaToMask(MediaType media) {
    switch (media) {
        case MediaType::Plain: return 0x1;
        case MediaType::PlainLight: return 0x2;
        case MediaType::Transparency: return 0x4;
        case MediaType::Heavy1: return 0x8;
        case MediaType::Heavy2: return 0x10;
        case MediaType::Heavy3: return 0x20;
        case MediaType::CoatedOneSide1: return 0x40;
        case MediaType::CoatedOneSide2: return 0x80;
        case MediaType::Envelope: return 0x100;
        case MediaType::Postcard: return 0x200;
        case MediaType::Color: return 0x400;
        case MediaType::Bond: return 0x800;
        case MediaType::Prepunched: return 0x1000;
        case MediaType::Tab1: return 0x2000;
        case MediaType::Tab2: return 0x4000;
        case MediaType::Thin: return 0x8000;
        case MediaType::Recycled: return 0x20000;
        case MediaType::Letterhead: return 0x40000;
        case MediaType::Labels: return 0x80000;
        case MediaType::Tracing: return 0x100000;
        case MediaType::Plain2: return 0x400000;
        case MediaType::Letterhead2: return 0x800000;
        case MediaType::GlossyPaper: return 0x1000000;
        case MediaType::JapanesePaper: return 0x2000000;
        case MediaType::Coated: return 0x4000000;
        case MediaType::Rough: return 0x8000000;
        case MediaType::Plain3: return 0x20000000;
        case MediaType::PrinterDefault: return 0x80000000;
        default: return 0;
    }
}

}  // namespace vms
