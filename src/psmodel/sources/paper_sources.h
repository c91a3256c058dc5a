#pragma once

#include <cstdint>

#include "core/description/device_description.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/core_data.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/setting_values.h"

// Which paper sources a model has, and which papers and media they take.

namespace vms {

/// Whether the model can have that cassette or the manual tray, fitted or not.
bool HasPaperSource(ModelNumber model, BinId source);
BinId GetDefaultPaperSource(ModelNumber model);

/// Inserted sheets keep their source as an index of four bits. An unknown index gives the first cassette, and an
/// unknown source its index 0.
BinId PaperSourceByIndex(std::uint32_t index);
std::uint32_t PaperSourceIndex(BinId source);

/// Whether a job keeps inserted sheets and their pages: not while the printer spools the job itself, nor in a job
/// that is only stored in a mailbox unless the model inserts sheets there too.
bool KeepsInsertedSheets(ModelNumber model, SpoolMode spoolMode, Flags<JobOperation> operation);

/// The last page that a sheet can be inserted before; a later one keeps no sheet.
int LastInsertedPage(ModelNumber model);

/// The cassette whose place an envelope feeder takes.
BinId GetEnvelopeFeederSource(ModelNumber model);

/// Whether paper that no cassette takes goes to the manual tray; otherwise it goes to the first cassette.
bool PrefersManualFeed(ModelNumber model, Flags<Feeder> feeders);

/// The source to use for a paper: one of the first three cassettes or the manual tray.
BinId FindSourceForPaper(const DeviceDescription& description, const PsOptionBlock& options, PaperId paper);

/// Whether the source, which may be an inserter tray, takes the paper. `size` counts for user-defined papers in an
/// inserter; with `perfectBinding` the inserter is the binder's.
bool SourceTakesPaper(const DeviceDescription& description, const PsOptionBlock& options, BinId source, PaperId paper,
                      DeviceSize size, bool perfectBinding);

/// Whether the source is set up to take sizes that are not on the paper list.
bool HoldsFreeSize(const SourceSetting& source, const PsOptionBlock& options);

/// For models that cannot select paper by type: whether the source takes the medium. The manual tray takes every
/// medium that the model knows, and the automatic choice those that some cassette takes.
bool PaperSourceTakesMedia(ModelNumber model, MediaType media, BinId source);
/// For the same models: whether the medium can be printed on both sides.
bool IsTwoSidedMedia(ModelNumber model, MediaType media);

}  // namespace vms
