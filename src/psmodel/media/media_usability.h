#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "psmodel/media/media_capabilities.h"
#include "vocabulary/media_record.h"
#include "vocabulary/media_set.h"
#include "vocabulary/model_number.h"
#include "vocabulary/setting_values.h"

// The capability queries applied to a job: which media its finishing allows, and which finishing its media allow.
// `other` is the DEVMODE that is being merged with the job's, or the job's own; only its punch kind counts.

namespace vms {

class BrandMediaStore;
struct FullDevmode;
struct MediaSelection;
struct PsOptionBlock;
struct SourcePart;

/// The paper types that a job prints on.
std::vector<MediaSelection> SelectionsInUse(const SourcePart& source, PaperSelection selection);

/// Whether the job is saddle-stitched, or folded in the same way without staples.
bool FoldsAtCentre(const FullDevmode& devmode);
/// What saddle finishing asks of a booklet's body, or of its cover.
MediaQuery SaddleQuery(ModelNumber model, bool bodyPages);

/// Whether the medium suits all that the job asks for. Without `checkSaddle` it need not suit saddle finishing.
bool IsMediaUsableForSettings(const FullDevmode& devmode, const PsOptionBlock& options, const MediaRecord& media,
                              const FullDevmode& other, bool checkSaddle);

/// The available standard media that suit the job's two-sided printing, stapling, punching and rotation. With
/// `bodyPages` a saddle-stitched booklet's body is meant, not its cover. Notes in the DEVMODE whose available media
/// count.
MediaSet BuildUsableMediaBits(const BrandMediaStore& store, FullDevmode& devmode, const PsOptionBlock& options,
                              const FullDevmode& other, bool bodyPages);

/// The pages' stricter form of the same: the media must also suit binding, folding and the output method.
MediaSet KeepMediaForPages(const MediaSet& available, const FullDevmode& devmode, const PsOptionBlock& options,
                           bool bodyPages);

/// A function that some media rule out.
enum class MediaFinishing : std::uint8_t {
    TwoSided = 1,
    Group = 2,
    Staple = 3,
    Rotate = 4,
    Punch = 5,
    SaddleStitch = 6,
    Offset = 7,
    MixedPaper = 8,
    InnerTray = 9,      ///< never ruled out
    PlainSurface = 10,  ///< takes neither tabs nor coated, embossed, translucent or card media
    Covers = 11,
    InsertedSheets = 12,
    Uncollated = 13,
    PerfectBinding = 14,
    UpperTray = 15,          ///< never ruled out
    ProfessionalPunch = 20,  ///< never ruled out
    ZFold = 21,
    CFold = 22,
};

/// Whether a paper type that the job uses under `selection` rules the function out. A medium that is not known ends
/// the search with false. Brand media pass unchecked where the printer is set up to skip their check.
bool MediaRulesOutFinishingInRecords(ModelNumber model, PaperSelection selection, MediaFinishing finishing,
                                     const PsOptionBlock& options, const FullDevmode& devmode,
                                     std::span<const MediaRecord> brandRecords);

/// The same with the stored brand media, which are always checked.
bool MediaRulesOutFinishing(ModelNumber model, PaperSelection selection, MediaFinishing finishing,
                            const PsOptionBlock& options, const FullDevmode& devmode, const BrandMediaStore& store);

}  // namespace vms
