#pragma once

#include <vector>

#include "base/bytes.h"
#include "context/page_context.h"
#include "platform/windows.h"

namespace vms {

/// What the pages of a sheet that DriverContext::RunPropertySheet opened point at.
struct SubSheet {
    std::vector<PROPSHEETPAGEW> pages;
    std::vector<PageContext> contexts;
    std::vector<Bytes> templates;
    HWND window = nullptr;  ///< Only a modeless sheet has one.
};

}  // namespace vms
