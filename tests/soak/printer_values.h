// The printer's stored values, and saves that write several of them.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "context/user_data.h"
#include "core/fonts/font_subst_table.h"
#include "support/core/test_printer.h"

namespace vms {
class DriverContext;
}

namespace vms::test {

/// Every value of the printer's data, with its type.
using PrinterValues = std::map<std::wstring, std::pair<DWORD, Bytes>>;

/// Read from the registry where Wine's spooler keeps them: its EnumPrinterDataW lists nothing.
PrinterValues ValuesOf(const TestPrinter& printer);

/// A table of `count` entries.
FontSubstTable Substitutions(int count);

/// Stores `count` mailboxes named `name` and their number, every other one for proof prints.
bool StoreBoxes(DriverContext& context, int count, const std::string& name);

/// Stores `count` brand media of a weight in the printer's data.
bool StoreBrandMedia(DriverContext& context, int count, std::uint16_t weight);

/// Stores `count` colour profiles that were added to the device, as its configuration does.
bool StoreColorProfiles(DriverContext& context, int count);

/// Stores the custom paper rows, the first `width` hundredths of a millimetre wide.
bool StoreCustomPaperRows(DriverContext& context, int width);

/// Makes the printer-wide profile of that name the printer's current one. The profile is added first if it is new.
bool ApplyPrinterProfile(DriverContext& context, const std::wstring& name, Permission permission);

}  // namespace vms::test
