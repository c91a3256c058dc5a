#pragma once

#include "vocabulary/bin_id.h"
#include "vocabulary/media_record.h"
#include "vocabulary/ps_model_part.h"

// Whether the media and sources that a job names suit its other settings and what the printer holds.

namespace vms {

class DriverContext;
struct FullDevmode;

/// Whether the medium suits the working settings. Any medium does while the media library picks one for an inserted
/// sheet or a binding cover; none does for a caller without a device configuration.
bool CheckPaperSelection(const DriverContext& context, const MediaRecord& media, bool skipSaddleCheck = false);

/// The standard media that the printer has. Empty without core data.
MediaSet GetAvailableMedia(const DriverContext& context, const FullDevmode& devmode);

/// The available standard media that suit the settings. With `bodyPages` a saddle-stitched booklet's body is meant, not
/// its cover.
MediaSet MediaAvailabilityFilter(const DriverContext& context, const FullDevmode& devmode, bool bodyPages);

/// Whether every medium that the job uses comes in its output paper.
bool CheckPaperSourcePageSettings(const DriverContext& context, const FullDevmode& devmode);

/// A cover's source when it takes the paper of the settings, otherwise a source that does.
BinId ChooseCoverSource(const DriverContext& context, BinId source, const FullDevmode& settings);

/// Replaces the media of the working settings that are no longer available or no longer suit them. False without a
/// description.
bool CheckPaperSourceDevmode(const DriverContext& context);

/// Whether the pair is one of the device's own media.
bool IsMediaTypeInLibrary(const DriverContext& context, MediaSelection selection);

/// A medium that the printer has: the first available standard one, else a brand medium that a source holds, else the
/// first custom type.
MediaSelection LookupTrayMediaType(const DriverContext& context);

/// Gives the job's own paper type to the exception pages whose medium is no longer available. True when it changed one.
bool ReconcileSheetSettings(const DriverContext& context, FullDevmode& devmode);

}  // namespace vms
