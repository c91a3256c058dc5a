#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/description/device_description.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

// Which paper sizes a model takes. Lengths are in 0.1 mm and every range includes both its ends.

namespace vms {

/// A closed range of lengths.
struct LengthRange {
    std::uint32_t min = 0;
    std::uint32_t max = 0;

    constexpr bool Holds(std::uint32_t value) const { return value >= min && value <= max; }
    bool operator==(const LengthRange&) const = default;
};

/// Where long paper begins for a model, and how wide it may be there.
struct CustomPaperLimits {
    std::optional<LengthRange> longPaperWidth;  ///< nothing: any width
    std::uint32_t longPaperLength = 0;          ///< the shortest length that counts as long paper
};

CustomPaperLimits GetCustomPaperLimits(ModelNumber model);

/// Legal: the largest paper of a universal driver that is set up for a small device.
inline constexpr DeviceSize kSmallDeviceMaxPaper{2159, 3556};
/// The largest paper of a model that can take long paper, where its function version or options leave it out: 320 x
/// 457.2 mm on the colour office models, else 297 x 432 mm.
DeviceSize MaxPaperWithoutLongPaper(ModelNumber model);

// Tests of a custom size. A model without the limit in question accepts every size.

/// The size, or the size turned by a quarter, fits the model's paper path.
bool IsCustomSizeInModelRange(ModelNumber model, DeviceSize size);
bool IsCustomSizeInSecondaryRange(ModelNumber model, DeviceSize size);
/// Large enough to be folded or saddle-stitched.
bool IsCustomSizeInLargeRange(ModelNumber model, DeviceSize size);
/// Fits a small device of the universal models.
bool IsCustomSizeInLegalRange(ModelNumber model, DeviceSize size);
/// Fits a model whose function version has no long paper.
bool IsCustomSizeWithinModelMaximum(ModelNumber model, DeviceSize size);
/// Narrow enough for 1200 dpi.
bool IsCustomSizeInWideRange(ModelNumber model, DeviceSize size);
/// Not too short for the installed finisher.
bool IsCustomSizeClearOfUnit(ModelNumber model, const PsOptionBlock& options, DeviceSize size);

/// Whether the size is long paper for the model and no larger than `maximum`.
bool IsSizeInLongPaperRange(ModelNumber model, DeviceSize size, DeviceSize maximum);

/// What a paper is used as. The values are the ids of the controls that choose such a paper.
enum class PaperKind : std::uint32_t {
    BindingCover = 24593,
    BindingBody = 24603,
    BindingFinished = 24605,
    BindingFinishedCustom = 24608,
    Trimmed = 26850,
};

/// False for a model that has no such use for paper.
bool IsSizeInPaperKindRange(ModelNumber model, DeviceSize size, PaperKind kind);

/// The largest or the smallest sizes of a perfect binding, as other programs get them.
struct BindingSizes {
    DeviceSize cover;
    DeviceSize body;
    DeviceSize finished;
};
static_assert(sizeof(BindingSizes) == 24);

struct BindingSizeLimits {
    BindingSizes largest;
    BindingSizes smallest;
};

/// Nothing for a model that does not tell them.
std::optional<BindingSizeLimits> GetBindingSizeLimits(ModelNumber model, FunctionVersion version);

/// False for a tray that the model's inserter does not have. The trays may also be given as 101 to 103, their numbers
/// in the requests of other programs.
bool IsSizeInInserterRange(ModelNumber model, DeviceSize size, BinId tray);

enum class TrimmerKind : std::uint32_t { Booklet = 1, PerfectBinding = 2 };

struct TrimRange {
    std::int16_t min = 0;
    std::int16_t max = 0;
    std::int16_t initial = 0;

    bool operator==(const TrimRange&) const = default;
};

struct TrimRanges {
    TrimRange tenthsMm;
    TrimRange hundredthsInch;

    bool operator==(const TrimRanges&) const = default;
};

/// How much can be cut off the fore edge. A model without that trimmer gets the general adjustment range.
TrimRanges GetTrimmerSizeRanges(TrimmerKind kind, ModelNumber model);
/// The same for the top and the bottom edge.
TrimRanges GetBindTrimmerSizeRanges(TrimmerKind kind, ModelNumber model);

/// The capacity of the list of user-defined papers, and of a DEVMODE's list of inserted sheets.
inline constexpr std::size_t kMaxUserPaperCount = 100;

}  // namespace vms
