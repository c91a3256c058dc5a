// The steps that follow a query of the configuration on some models. Each opens a session of its own.
#pragma once

#include <span>
#include <vector>

#include "device/query/device_channel.h"
#include "device/record/device_info_record.h"

namespace vms {

enum class StepResult { Done, Unreachable, Failed };

/// Reads the device's calibration, if it has ever been calibrated. The driver keeps nothing of it.
StepResult ReadCalibrationViaLibrary(const QueryTarget& target);
StepResult ReadCalibrationViaUsb(const QueryTarget& target);

/// Stores the device's identity for the user when it is another device than last time.
StepResult RefreshDeviceIdentityCache(const QueryTarget& target, bool overUsb);

/// Stores the device's calibration tables for the user when they have changed.
StepResult UpdateCalibrationTables(const QueryTarget& target, bool color);

/// The calibrations of the screens that the rendering half makes itself.
bool IsRenderedCalibration(const CalibrationRow& row);

}  // namespace vms
