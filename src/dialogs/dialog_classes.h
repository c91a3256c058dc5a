#pragma once

#include "vocabulary/dialog_kind.h"

namespace vms {

struct DialogClass;

/// Null unless the kind is a dialog with a class of its own.
const DialogClass* FindDialogClass(DialogKind kind);

}  // namespace vms
