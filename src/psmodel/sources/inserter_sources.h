#pragma once

#include <cstdint>

#include "vocabulary/bin_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/paper_id.h"

namespace vms {

struct DeviceDescription;
struct PsOptionBlock;

constexpr bool IsInserterSource(BinId source) {
    return source >= BinId::Inserter && source <= BinId::InserterThird;
}

enum class InserterUse : std::int32_t { InsertedSheet = 1, FrontCover = 2, BackCover = 3 };

/// Whether the tray can supply that with the installed inserter. Smaller inserters supply anything but front covers
/// only when they are set up as a paper source. The perfect binder's trays always can.
bool IsInserterSourceUsable(const DeviceDescription& description, const PsOptionBlock& options, BinId source,
                            InserterUse use, bool perfectBinding);

/// Whether the tray exists: in the installed inserter or, without one, in the model's perfect binder.
bool IsInserterSourceAllowed(ModelNumber model, const PsOptionBlock& options, BinId source);

/// Whether the paper is on the tray's list.
bool InserterListsPaper(ModelNumber model, BinId source, PaperId paper, bool perfectBinding);

}  // namespace vms
