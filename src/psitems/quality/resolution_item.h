// The resolution at which the printer renders the job.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_Resolution;

}  // namespace vms
