#pragma once

#include <span>

#include "device/configuration/model_facts.h"
#include "device/record/typed_lists.h"
#include "vocabulary/media_record.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

MediaRecord ToMediaRecord(const MediaListEntry& entry);

/// Notes which medium each source holds, in the row that has the source's bin. No entries change nothing.
void ApplySourceMedia(const ModelFacts& facts, std::span<const MediaListEntry> sources, PsOptionBlock& options);

}  // namespace vms
