#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vocabulary/bin_id.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"

namespace vms {

/// One paper source of a printer, with what it holds.
struct BinListRow {
    wchar_t name[34] = {};
    BinId binId = BinId::None;
    PaperId paperId = PaperId::None;
    int16_t feedDirection = 0;
    MediaType mediaType = MediaType::PrinterDefault;
    char paperName[18] = {};  ///< What the device calls the loaded paper, in the ANSI code page.
    uint16_t paperLevel = 0;
    uint32_t automatic = 0;  ///< 1 for a row that is no real drawer but lets the device choose.
};
static_assert(offsetof(BinListRow, binId) == 68);
static_assert(offsetof(BinListRow, paperName) == 76);
static_assert(sizeof(BinListRow) == 100);

/// The rows in use. The end row of zeros exists only where a list leaves the driver.
using BinList = std::vector<BinListRow>;

}  // namespace vms
