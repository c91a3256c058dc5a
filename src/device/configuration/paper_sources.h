#pragma once

#include <span>

#include "core/lists/bin_list.h"
#include "device/configuration/model_facts.h"
#include "device/record/device_info_record.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// Sets the installed feeders, and what each source holds. The rows are in the order of the bin list, but get their
/// names and ids only from NameSourceRows.
void ApplyPaperSources(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options);

/// For the universal models, which only count their cassettes.
void ApplyPaperSourceUnits(const DeviceInfoRecord& record, PsOptionBlock& options);

/// Gives each row the name and the id of the next real bin. By those two the bin list finds the row when it is rebuilt.
void NameSourceRows(std::span<const BinListRow> bins, PsOptionBlock& options);

}  // namespace vms
