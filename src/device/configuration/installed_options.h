#pragma once

#include "device/configuration/model_facts.h"
#include "device/record/device_info_record.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// Sets all that the record says about the options, apart from the paper sources.
void ApplyInstalledEquipment(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options);

}  // namespace vms
