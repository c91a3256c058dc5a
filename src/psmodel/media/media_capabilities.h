#pragma once

#include <cstdint>

#include "vocabulary/media_record.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PsOptionBlock;

/// A function whose use depends on the medium. The other numbers up to 39 belong to queries that no model answers.
enum class MediaQuery : std::uint16_t {
    TwoSided = 2,
    Collate = 4,
    Offset = 5,
    Staple = 6,
    Punch = 7,
    SaddleStitch = 8,  ///< where the model tells them apart, the cover
    Rotate = 26,
    FaceUpOutput = 27,
    CopyTray = 28,
    InnerTray = 29,
    OuterTray = 30,
    SampleTray = 31,
    ThirdTray = 32,
    StackTray = 33,
    PerfectBinding = 34,
    Fold = 35,
    SaddleStitchBody = 36,  ///< asked of models with Feature::SaddleCoverMedia
    ProfessionalPunch = 37,
    SaddleFold = 38,
    PerfectBindingCover = 39,
};

/// Whether the model, with the installed options, can do that with the medium, judged by its form, surface and weight.
/// Whatever the model's tables do not allow is refused.
bool QueryOptionCapability(ModelNumber model, MediaQuery query, const PsOptionBlock& options, const MediaRecord& media);

}  // namespace vms
