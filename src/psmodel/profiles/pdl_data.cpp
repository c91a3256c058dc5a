/*
 * Fills the profile list at construction, leaving the printer unread without Feature::ColorPage.
 */
#include "psmodel/profiles/pdl_data.h"

#include "psmodel/features/model_features.h"

namespace vms {

PdlData::PdlData(ModelNumber model, HANDLE printer) {
    if (TestModelFeature(model, Feature::ColorPage)) profiles_ = ReadDownloadedProfiles(printer);
}

}  // namespace vms
