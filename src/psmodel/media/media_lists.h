#pragma once

#include <cstdint>
#include <span>

#include "vocabulary/media_record.h"
#include "vocabulary/model_number.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/ps_option_block.h"

// Fixed lists of the media that suit a use, and of the papers that a class of media comes in.

namespace vms {

enum class MediaListKind : std::uint8_t {
    Cover = 4,
    Interleaf = 10,  ///< the sheets between transparencies; the only list that differs between models
    Banner = 100,
    Insert = 101,
};

/// Empty for any other kind.
std::span<const MediaType> GetModelOptionTable(ModelNumber model, MediaListKind kind);

bool IsInModelOptionTable(ModelNumber model, MediaListKind kind, MediaType media);

/// Whether the model feeds media of that form and surface in that paper size. Most classes come in every size.
bool IsMediaClassAllowedForPaper(ModelNumber model, const PsOptionBlock& options, const MediaRecord& media,
                                 PaperId paper);

/// False for the media that models 1058 and 1059 cannot fix at 1200 dpi.
bool IsMediaAllowedForResolution(ModelNumber model, int dpi, MediaType media);

}  // namespace vms
