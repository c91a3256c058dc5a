/*
 * Works out what the fitted output units can do and where tab sheets and transparencies may go.
 * The device description says what each unit is able to do, while the option block says which
 * units, punchers and fold units are installed; GetOutputAbilities joins the two through the
 * number in a unit's name. The remaining functions are model rules that need only the option
 * block.
 */
#include "psmodel/options/output_abilities.h"

#include <algorithm>
#include <cstddef>

#include "base/numbers.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

constexpr std::size_t kMaxUnitNameLength = 33;
constexpr ModelSet kTabLimitedModels = "1003-1005, 1061-1063";

// These feed or receive paper but finish nothing.
constexpr Flags<Finisher> kPassiveUnits = {Finisher::CopyTray, Finisher::InsertionUnit, Finisher::MultiInsertionUnit};

Flags<OutputAbility> AbilitiesOf(const FinishingGroup& finishing) {
    Flags<OutputAbility> abilities;
    abilities.Set(OutputAbility::Collate, finishing.collate == FeatureSwitch::On);
    abilities.Set(OutputAbility::Staple, finishing.staple == FeatureSwitch::On);
    abilities.Set(OutputAbility::Rotate, finishing.rotate == FeatureSwitch::On);
    abilities.Set(OutputAbility::Group, finishing.group == FeatureSwitch::On);
    abilities.Set(OutputAbility::Offset, finishing.offset == FeatureSwitch::On);
    abilities.Set(OutputAbility::Punch, IsPresent(finishing.punch));
    abilities.Set(OutputAbility::SaddleFold, FindById(finishing.folds, FoldKind::Saddle) != nullptr);
    abilities.Set(OutputAbility::ZFold, FindById(finishing.folds, FoldKind::ZFold) != nullptr);
    abilities.Set(OutputAbility::CFold, FindById(finishing.folds, FoldKind::CFold) != nullptr);
    return abilities;
}

}  // namespace

// A unit's name is its finisher bit written as a number: "8" gives 8. An empty name or one of more
// than 33 characters gives null.
std::optional<std::uint32_t> ParseUnitBit(std::wstring_view name) {
    if (name.empty() || name.size() > kMaxUnitNameLength) return std::nullopt;
    return ParseDigitsOnly(name);
}

std::optional<Flags<OutputAbility>> GetOutputAbilities(const DeviceDescription& description,
                                                       const PsOptionBlock& options) {
    const Flags<Finisher> installed = options.finishers.Without(kPassiveUnits);
    // With no real finisher left, rotation is the only ability, and the description is not
    // searched.
    if (!installed.HasAny(Finisher::Any)) return OutputAbility::Rotate;

    const auto& units = description.features.options.outputUnits.units;
    const auto unit = std::ranges::find_if(units, [&](const OutputUnitEntry& entry) {
        // A name that is no number counts as 0 and so matches nothing. The first unit that shares
        // a bit wins.
        return (ParseUnitBit(entry.name).value_or(0) & installed.Raw()) != 0;
    });
    // Null means that the installed finisher is not in the description, which is different from an
    // empty set of abilities.
    if (unit == units.end()) return std::nullopt;

    Flags<OutputAbility> abilities = AbilitiesOf(unit->finishing);
    if (TestModelFeature(description.ModelNumber(), Feature::OffsetNeedsHardDisk) &&
        !options.options.Has(DeviceOption::HardDisk)) {
        abilities.Clear(OutputAbility::Offset);
    }
    abilities.Set(OutputAbility::PuncherFitted, options.punchers.HasAny(Puncher::Any));
    abilities.Set(OutputAbility::ZFoldUnit, options.foldUnit.Has(FoldUnit::ZFold));
    abilities.Set(OutputAbility::CFoldUnit, options.foldUnit.Has(FoldUnit::CFold));
    return abilities;
}

// Only Cassette2 of the limited models is ever refused. Models 1061-1063 skip the version rule, so
// for them the envelope feeder alone decides.
bool CanFeedTabsFrom(ModelNumber model, const PsOptionBlock& options, BinId source, bool internationalVariant) {
    if (!kTabLimitedModels.Has(model) || source != BinId::Cassette2) return true;
    if (IsModel(model, "1003-1005") && options.version < FunctionVersion::V2 && !internationalVariant) return false;
    return !options.feeders.Has(Feeder::EnvelopeFeeder);
}

// Tabs are refused only on a limited model that has the inner finisher but no copy tray.
bool CanOutputTabs(ModelNumber model, const PsOptionBlock& options) {
    return !kTabLimitedModels.Has(model) || !options.finishers.Has(Finisher::InnerFinisher) ||
           options.finishers.Has(Finisher::CopyTray);
}

bool CanChooseTransparencySource(ModelNumber model, const PsOptionBlock& options) {
    return !IsModel(model, "1021-1023") || options.version != FunctionVersion::V1;
}

}  // namespace vms
