#pragma once

#include "entry/exports.h"

namespace vms {

class EntryCall;

/// The work of NTSpotwiseUIOpen.
INT_PTR OpenServiceDialog(EntryCall& call, SpotwiseRequest& request);

}  // namespace vms
