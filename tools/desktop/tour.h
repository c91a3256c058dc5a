#pragma once

#include <functional>
#include <string>

#include "tools/desktop/window.h"

namespace vms::desktop {

// Receives the dialog or sheet, the window that holds its controls (for a sheet, the page in front) and the way there,
// such as "Finishing - Gutter".
using TourVisitor = std::function<void(const Window& top, const Window& content, const std::wstring& route)>;

// Within Drive: visits a dialog or each page of a sheet, then presses each enabled button whose text ends in "..." and
// visits what opens. Everything that it opens it cancels again; `top` stays open. A dialog that several buttons open is
// visited once.
void Tour(const Window& top, const TourVisitor& visit);

}  // namespace vms::desktop
