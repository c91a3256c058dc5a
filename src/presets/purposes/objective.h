#pragma once

#include <cstdint>
#include <span>

#include "base/memory_pool.h"
#include "platform/windows.h"
#include "psmodel/features/model_features.h"

namespace vms {

class DriverContext;
struct FullDevmode;

struct ObjectiveRow {
    UINT nameId;
    std::int16_t value;
    UINT textId;  ///< Says what it is for.
};

/// Answers whether a model has a feature; tests put their own in place of the model tables.
using ModelFeatureTest = bool (*)(ModelNumber, Feature);

/// The purposes of the printer-class layer, chosen by the description's colour capability and the model's features.
/// The PostScript pages offer the rows of `Objective` in their place.
std::span<const ObjectiveRow> GetPrinterClassPurposes(ModelNumber model, bool colourCapable,
                                                      ModelFeatureTest hasFeature = TestModelFeature);

/// How much of a print purpose is applied.
enum class PurposeScope {
    Everything,  ///< but for quality settings that were edited by hand
    ColourOnly,  ///< as needed when the colour mode has changed; also for kCustomPurpose
};

/// The print purposes: named sets of quality and colour settings for a kind of document.
class Objective final : public PoolObject {
public:
    explicit Objective(DriverContext& context) : context_(context) {}

    /// In the order in which they are offered.
    static std::span<const ObjectiveRow> GetRows();
    static bool ContainsValue(std::int16_t purpose);
    /// Whether the model's purposes can be chosen; the preview then marks the chosen one.
    bool IsPurposeSelectable() const;

    /// Applies an offered purpose to the working DEVMODE. False for any other, and for one marked as edited.
    bool SelectObjective(std::int16_t purpose);
    /// Writes the purpose's settings, but not its number. False when nothing was written.
    bool ApplyPurpose(FullDevmode& devmode, std::int16_t purpose, PurposeScope scope = PurposeScope::Everything) const;

private:
    DriverContext& context_;
};

}  // namespace vms
