#include "sheets/page_classes.h"

#include "sheets/framework/dialog_proc.h"

namespace vms {
namespace {

// A kind that is not listed only shows the items of its group.
constexpr std::initializer_list<DialogClass> kPageClasses = {};

}  // namespace

const DialogClass* FindPageClass(DialogKind kind) {
    return FindClassIn(kPageClasses, kind);
}

}  // namespace vms
