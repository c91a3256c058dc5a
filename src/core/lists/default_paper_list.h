#pragma once

#include <span>

#include "core/instance/model_hooks.h"
#include "core/lists/form_list.h"
#include "core/lists/paper_list.h"

namespace vms {

struct DeviceDescription;
struct DeviceMargins;

/// The description's papers, followed by the user's forms that the device can take. A form's id depends only on its
/// place among the user's forms, so that it is the same on every model.
PaperList BuildDefaultPaperList(const DeviceDescription& description, std::span<const PrinterForm> forms,
                                const DriverInfoBlock& info, CoreMode mode);

/// That list for an instance; nothing without a description, and when the spooler does not list its forms.
std::optional<PaperList> DefaultHookPaperList(CoreInstance& core);

/// Gives a row its size and the printable area that the margins leave.
void SetPaperSize(PaperListRow& row, int32_t width, int32_t length, const DeviceMargins& margins);

}  // namespace vms
