// When a job can have an overlay, and what is wrong with the one it has.
#pragma once

#include <optional>

#include "vocabulary/core_data.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/message_id.h"

namespace vms {

bool IsOverlayAvailable(const FullDevmode& settings, EngineType engine, SpoolMode spoolMode);

/// Whether the job takes its form from the device, or stores it there.
bool HasFormOnDevice(const FullDevmode& settings);
bool MayUseFormOnDevice(const FullDevmode& settings);
bool MayCreateFormOnDevice(const FullDevmode& settings);
/// Whether the sheets have backs, so that a form can be kept to one side.
bool OverlayStyleApplies(const FullDevmode& settings);
/// Whether a form laid over the whole sheet may miss the pages, because these are scaled.
bool ScalesPagesUnderForm(const FullDevmode& settings, SpoolMode spoolMode);

/// The bit that lays the form over the whole sheet in that mode.
OverlayFlag SheetMethodFlag(OverlayMode mode);

/// Stores an empty path in place of one that the field cannot hold.
void SetFormPath(OverlayBlock& overlay, std::wstring_view path);

struct OverlayFault {
    MessageId message;
    int control;  ///< Where the user can mend it.
};

/// What keeps the user from leaving the page. Without the device's list, a form there is known by its name alone.
std::optional<OverlayFault> FindOverlayFault(const FullDevmode& settings, bool hasDeviceList);

}  // namespace vms
