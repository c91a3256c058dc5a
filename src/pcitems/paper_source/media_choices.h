// The lists of paper types: the description's media, as far as the printer has them and the job's finishing allows
// them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/flags.h"
#include "items/framework/choice.h"
#include "vocabulary/media_type.h"
#include "vocabulary/model_number.h"

namespace vms {

class CmSv;
struct FullDevmode;
struct PsOptionBlock;

/// What the job asks of its paper.
enum class MediaFilter : std::uint16_t {
    TwoSided = 0x1,
    Binding = 0x2,
    Rotate = 0x4,
    Staple = 0x8,
    Punch = 0x10,
    MultiHolePunch = 0x20,
    CentreFold = 0x40,
    Group = 0x80,
    FinishingOff = 0x100,
    MixedPaper = 0x200,
    Fold = 0x400,
    Layout = 0x800,  ///< anything but one page on a side
};
using MediaFilterFlags = Flags<MediaFilter>;

/// The pages whose paper a list chooses.
enum class MediaUse {
    AnyPage,
    BookletBody,  ///< some models stitch other media as a booklet's body than as its cover
    Interleaf,
};

MediaFilterFlags ComputeMediaFilterFlags(const FullDevmode& devmode);

/// Follows a rule's report of a setting that is not stored yet, such as "FINIMETHOD", "STAPLE". Other keys change
/// nothing.
void ApplyMediaFilterArgument(std::string_view key, std::string_view value, MediaFilterFlags& flags);

bool IsMediaAllowedForPage(ModelNumber model, const PsOptionBlock& options, MediaUse use, MediaType media,
                           MediaFilterFlags flags);

/// The number under which other programs know the medium.
int GetPublicMediaNumber(ModelNumber model, MediaType media);

/// When no medium passes, plain paper alone. Empty only for a description without named media.
std::vector<CmSvChoice> BuildMediaChoices(const CmSv& item, const FullDevmode& devmode, MediaUse use,
                                          MediaFilterFlags flags);

}  // namespace vms
