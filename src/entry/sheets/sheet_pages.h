#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/memory_pool.h"
#include "context/page_context.h"
#include "entry/addins/addin_list.h"
#include "entry/sheets/devmode_output.h"

namespace vms {

/// The pages of a sheet, the driver's first, and everything that they point at.
struct OpenSheet : PoolObject, Immovable {
    struct DriverPage {
        PageContext context;
        Bytes dialog;
        std::wstring title;
    };

    std::vector<PROPSHEETPAGEW> pages;
    std::vector<DriverPage> driverPages;
    std::vector<UniqueTaskMemory> addinArrays;
    OutputRoom outputRoom;
};

/// The pages of the context's page set; none when its customizer has none. Null when one of them cannot be had.
std::unique_ptr<OpenSheet> BuildDriverPages(EntryContext& context);

/// Takes over the AddinPageArray blocks.
void AppendAddinPages(OpenSheet& sheet, std::vector<UniqueTaskMemory> arrays);

void AddPagesToHost(OpenSheet& sheet, const PROPSHEETUI_INFO& info);

}  // namespace vms
