#pragma once

#include "vocabulary/dialog_kind.h"

namespace vms {

struct DialogClass;

/// Null unless the kind is a main page with a class of its own.
const DialogClass* FindPageClass(DialogKind kind);

}  // namespace vms
