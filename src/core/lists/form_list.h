#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms {

struct DeviceMargins;

inline constexpr int kFormUnitsPerTenthMm = 100;

/// A form of the spooler. Lengths are in thousandths of a millimetre.
struct PrinterForm {
    DWORD flags = FORM_USER;
    std::wstring name;
    SIZEL size = {};
    RECTL imageableArea = {};
};

using FormList = std::vector<PrinterForm>;

/// The imageable area that a device's margins leave on a form of that size.
RECTL FormArea(SIZEL size, const DeviceMargins& margins);

/// The printer's forms in the spooler's order, the built-in ones first; nothing when they cannot be listed.
std::optional<FormList> LoadForms(HANDLE printer);

}  // namespace vms
