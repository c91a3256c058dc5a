#pragma once

#include "vocabulary/feature.h"
#include "vocabulary/model_number.h"

namespace vms {

/// Whether the model has the feature; for a code of several bits of one word, whether it has any of them.
/// The answers are those of the driver family until InstallModelPatches has run.
bool TestModelFeature(ModelNumber model, Feature feature);

/// The answer without the amendments.
bool HasFamilyFeature(ModelNumber model, Feature feature);

/// Puts the PostScript model's amendments to the features and to the setting records in force for the whole process.
/// The DEVMODE defaults hook calls it, so it has run once any printer has been opened.
void InstallModelPatches();

bool AreModelPatchesInstalled();

}  // namespace vms
