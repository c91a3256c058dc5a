// Whether the printer has a medium for a function; the PostScript layer adds the cover of a perfect binding.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<OnOffItem> PDLSvOnOff_AvailableMedia;

}  // namespace vms
