#pragma once

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// What built-in profiles and print purposes depend on. The context must have a description.
struct PresetPrinter {
    DriverContext& context;

    const DeviceDescription& description = *context.GetDeviceDescription();
    const DeviceFeatures& features = description.features;
    const PsOptionBlock* options = context.GetDeviceOptionWords();  ///< May be null.
    ModelNumber model = description.ModelNumber();
    Language language = description.identity.language;
    bool american = language == Language::EnglishUs;
    bool international = MatchesVariantString(context, Variant::International);
    bool canColour = description.IsColor();
    bool colourByDefault = features.color == FeatureSwitch::On;

    bool Has(Feature feature) const { return TestModelFeature(model, feature); }
    bool IsUniversal(UniversalDevice device) const {
        return Has(Feature::UniversalDriver) && options && options->universalDevice.HasAny(device);
    }
};

}  // namespace vms
