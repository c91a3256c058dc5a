#pragma once

#include <span>

#include "base/bytes.h"
#include "tools/compiler/source.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/pdl_family.h"

namespace vms {

/// The core data record with which a new printer starts: the named options fitted, and all the given media available.
Bytes CompileInstalledOptions(std::span<const SourceValue> names, PdlFamily deviceCode, PaperId loadedPaper,
                              std::span<const MediaType> media);

}  // namespace vms
