// The row of the finishing details that leads to the job note.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_JobNote;

}  // namespace vms
