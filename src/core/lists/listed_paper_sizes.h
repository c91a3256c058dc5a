#pragma once

#include <cstdint>

namespace vms {

/// Whether a custom size (0.1 mm, either way round) is within a millimetre of one of the regional office sizes that
/// some models feed like a standard paper. False on every other model.
bool IsListedPaperSize(int modelNumber, int32_t width, int32_t length);

}  // namespace vms
