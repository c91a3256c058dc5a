// The names of a medium's classes, as resource strings.
#pragma once

#include "platform/windows.h"
#include "vocabulary/media_record.h"

namespace vms {

// Each answers `otherwise` for a code that has no name; the codes come from the printer.
UINT MediaFormText(MediaForm form, UINT otherwise);
UINT MediaSurfaceText(MediaSurface surface, UINT otherwise);
UINT MediaColorText(MediaColor color, UINT otherwise);

}  // namespace vms
