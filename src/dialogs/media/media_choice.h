// Which media of the library serve which pages of a job, and where the choice is kept.
#pragma once

#include "vocabulary/full_devmode.h"
#include "vocabulary/media_record.h"
#include "vocabulary/media_target.h"
#include "vocabulary/model_number.h"

namespace vms {

class DriverContext;
struct PsOptionBlock;

/// The medium of inserted tab sheets. A standard one is stored as a number, not as its type.
MediaSelection TabPaperOf(const SourcePart& source);

MediaSelection GetTargetMedia(const FullDevmode& devmode, MediaTarget target);
/// A choice for all pages also drops the covers and inserted sheets that the paper selection has no use for.
void SetTargetMedia(FullDevmode& devmode, MediaTarget target, MediaSelection media);

/// Whether the library lists the medium for those pages at all.
bool IsMediaOfferedFor(MediaTarget target, const MediaRecord& media, ModelNumber model, const PsOptionBlock& options);
/// Whether it suits the working settings, for the device configuration's current target.
bool DoesMediaSuitJob(const DriverContext& context, const MediaRecord& media);
/// Whether the user is told that the medium is too heavy for some of the printer's functions.
bool NeedsHeavyMediaNotice(ModelNumber model, const MediaRecord& media);

}  // namespace vms
