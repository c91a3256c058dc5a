#pragma once

#include <span>

#include "base/bytes.h"
#include "core/lists/paper_list.h"
#include "vocabulary/full_devmode.h"

namespace vms {

class CoreInstance;

/// Reads a DEVMODE of the private versions 0x100 to 0x500 into a zeroed destination. A damaged stream gives what could
/// be read of it; false only when the printer has no defaults.
bool ConvertOldDevmode(CoreInstance& core, ByteView source, FullDevmode& destination);

/// Older drivers knew a form only by its size. Gives a user-defined paper the form of that size, or else the default
/// paper, and makes `pub` follow when there is one.
void MatchCustomPaper(std::span<const PaperListRow> papers, PaperId defaultPaper, PaperRecord& paper, DEVMODEW* pub);

}  // namespace vms
