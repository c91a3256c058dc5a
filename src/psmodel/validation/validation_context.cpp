#include "psmodel/validation/validation_context.h"

#include "core/instance/core_instance.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/media_tests.h"

namespace vms {

ValidationContext::ValidationContext(CoreInstance& instance, CoreDataRecord& printerData, FullDevmode& from,
                                     FullDevmode& to, MergeMode mergeMode)
    : core(instance),
      description(*instance.GetDeviceDescription()),
      coreData(printerData),
      source(from),
      target(to),
      mode(mergeMode),
      international(MatchesVariantStringHook(instance, Variant::International)),
      mediaStore(instance) {}

bool ValidationContext::IsTabMedia(MediaSelection selection) {
    return IsTabMediaInRecords(model, selection.media, selection.libraryId, brandMedia.For(selection));
}

void ValidationContext::RequireHostProcessing() {
    if (!job.generalFlags.Has(GeneralFlag::Foliamixer)) job.generalFlags.Set(kFoliamixerFlags);
}

}  // namespace vms
