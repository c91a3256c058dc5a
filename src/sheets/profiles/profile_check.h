// Whether the printer, as it is equipped now, can print what a profile asks for. The profile may have been saved with
// other options fitted, or for another printer.
#pragma once

#include <vector>

#include "vocabulary/message_id.h"
#include "vocabulary/model_number.h"

namespace vms {

class DriverContext;
struct FullDevmode;
struct PsOptionBlock;

/// Answers what the user is to be told, in order, and corrects in `profile` what the merge would not. `working` gives
/// the job operation and the number of copies. Nothing is checked without a description.
std::vector<MessageId> EvaluateSheetState(DriverContext& context, FullDevmode& profile, const FullDevmode& working);

/// Whether the fitted output units have the tray, and can finish the job into it.
bool IsOutputTrayPossible(ModelNumber model, const PsOptionBlock& options, const FullDevmode& settings);

/// True for a job that is not perfect-bound. The context must have a description and core data.
bool IsPerfectBindingPossible(DriverContext& context, const FullDevmode& profile, const FullDevmode& working);

/// Whether the sources of the profile's covers take the job's present output paper. False without a cover.
bool CheckCoverSources(DriverContext& context, const FullDevmode& profile, const FullDevmode& working);

/// Whether the printer has the paper types that the profile names.
bool CheckMediaAvailability(DriverContext& context, const FullDevmode& profile, const FullDevmode& working);

}  // namespace vms
