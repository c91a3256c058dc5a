/*
 * Adjusts the public DEVMODE fields and the capability answers that the core produces, so that
 * they follow the installed options in the instance's core data. The default, merge and capability
 * functions run the core's version first and then change what differs. Without core data the scale
 * and the capability answers stay as the core left them. One test of the NoScaling option decides
 * on DM_SCALE in all three places.
 */
#include "psmodel/hooks/public_part.h"

#include "core/capabilities/device_capabilities.h"
#include "core/description/device_description.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/public_merge.h"
#include "core/instance/core_instance.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/options/output_abilities.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr short kActualSize = 100;
// DEVMODE gives paper lengths in tenths of a millimetre, so ten units make one.
constexpr std::int32_t kOneMillimetre = 10;

bool OffersScale(const CoreDataRecord& coreData) {
    return !coreData.options.psOptions.Has(PsOutputOption::NoScaling);
}

DWORD WithScaleAsOffered(DWORD fields, const CoreDataRecord& coreData) {
    return OffersScale(coreData) ? fields | DM_SCALE : fields & ~DM_SCALE;
}

}  // namespace

bool AdjustDefaultDevmode(CoreInstance& core, FullDevmode& devmode) {
    if (!SetPublicDevmodeDefaults(core, devmode)) return false;
    if (const CoreDataRecord* coreData = core.GetCoreData()) {
        devmode.pub.dmFields = WithScaleAsOffered(devmode.pub.dmFields, *coreData);
        devmode.pub.dmScale = kActualSize;
    }
    // Needs no core data, so it also runs when the block above was skipped. Only the value
    // changes; dmFields stays as it is.
    if (!TestModelFeature(core.GetModelNumber(), Feature::SimplexByDefault) &&
        MatchesVariantStringHook(core, Variant::International)) {
        devmode.pub.dmDuplex = DMDUP_VERTICAL;
    }
    return true;
}

bool AdjustMergedDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination) {
    if (!MergePublicDevmode(core, source, destination)) return false;
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData) return true;
    if (!OffersScale(*coreData)) {
        // Clears the flag alone. The value in dmScale stays behind, so readers have to go by the
        // flag.
        destination.pub.dmFields &= ~DM_SCALE;
    } else if (source.pub.dmFields & DM_SCALE) {
        // A negative scale turns into 100, while 50 is taken over as 50.
        destination.pub.dmScale = source.pub.dmScale < 0 ? kActualSize : source.pub.dmScale;
    }
    return true;
}

PaperMatching MarkCustomPaperDevmode(FullDevmode& source) {
    if (source.pub.dmPaperSize != 0) return {};
    source.model.preferences.units.Set(UnitFlag::CustomPaperSize);
    return {.bySize = true, .tolerance = kOneMillimetre};
}

DWORD PsDeviceCapabilities(CoreInstance& core, WORD capability, void* output, const DEVMODEW* devmode) {
    const DWORD answer = DefaultDeviceCapabilities(core, capability, output);
    if (answer == GDI_ERROR || !IsOneOf<WORD>(capability, {DC_FIELDS, DC_COLLATE, DC_STAPLE})) return answer;
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData) return answer;
    const DeviceDescription& description = *core.GetDeviceDescription();

    switch (capability) {
        case DC_FIELDS:
            return devmode ? WithScaleAsOffered(PublicFieldsOf(DevmodeBytes(devmode)).dmFields, *coreData) : answer;
        case DC_COLLATE:
            return coreData->header.spoolMode != SpoolMode::Disabled ||
                   IsFitted(description.features.finishing.collate,
                            coreData->options.options.Has(DeviceOption::HardDisk));
        default: {
            const auto abilities = GetOutputAbilities(description, coreData->options);
            // The core's answer has to be non-zero as well, so the abilities can withdraw stapling
            // but not add it.
            return answer != 0 && abilities && abilities->Has(OutputAbility::Staple);
        }
    }
}

}  // namespace vms
