/*
 * Decides whether the output tray chosen in the settings can be used on a model with the finishing
 * units fitted to it. Without a finisher a short function answers; otherwise IsOutputTrayPossible
 * walks kTrayRules, which says what trays go with what combination of units, and IsWithin judges
 * the trays that take a job only without certain finishing. The rows work by veto: the first
 * matching row that does not admit the tray refuses the job. The settings are only read, never
 * corrected.
 */
#include <initializer_list>

#include "psmodel/features/model_features.h"
#include "sheets/profiles/profile_check.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/output_tray.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using enum OutputTray;
using Units = Flags<Finisher>;
using Trays = std::initializer_list<OutputTray>;

/// What a job must do without, for some trays to take it.
enum class Unless { Staple, StapleOrPunch, StapleOrPlainPunch, StapleOrShift, Shift };

/// The trays of one combination of units. A job must pass every rule whose units are fitted.
struct TrayRule {
    ModelSet models;
    // One of these units is enough for the rule to apply, whereas every unit in `with` has to be
    // fitted and a single one from `without` rules the row out.
    Units anyOf;
    Units with;
    Units without;
    Trays trays;
    // Open only while the job stays within `limit`; a row that leaves this list empty never
    // consults `limit`, so the default has no effect there.
    Trays limitedTrays = {};
    Unless limit = Unless::Staple;
};

constexpr Units kNone;
constexpr Units kFirst = Finisher::AnyFirstFamily;
constexpr Units kSecond = Finisher::AnySecondFamily;
constexpr Units kEitherFamily = kFirst | kSecond;
// All bits are set, so that taking CopyTray out in the table leaves every other unit, and that row
// applies only when CopyTray is fitted alone.
constexpr Units kAnyUnit = Units::FromRaw(~0U);
constexpr Trays kStackerTrays = {Stacker, StackerTopTray};
constexpr Trays kTwoStackerTrays = {StackerA, StackerB, StackerATopTray, StackerBTopTray, StackerAThenB, StackerBThenA};
constexpr Trays kLeftTrays = {Auto, UpperLeft, LowerLeft};
constexpr Trays kThreeTrays = {Auto, AUpper, BMiddle, CLower};
constexpr Trays kInnerTrays = {Auto, ALower, BUpper};

constexpr ModelSet kPresses = "1001-1002";
constexpr ModelSet kColorPresses = "1036-1038";
constexpr ModelSet kLargeOffice = "1003-1005, 1024-1026, 1030, 1042-1043, 1061-1062";
// Contains kLargeOffice, so those models are held to the rows of both sets.
constexpr ModelSet kOffice = kLargeOffice | ModelSet("1017-1018, 1020");

// Rows for one model and unit are kept apart by `with` and `without`: the four for InnerFinisher
// on kOffice cover OptionTray alone, neither tray, both, and CopyTray alone, so exactly one
// applies. A new row that overlaps an old one narrows the choice of trays instead of widening it.
constexpr TrayRule kTrayRules[] = {
    {"96-97", Finisher::Staple, Finisher::OptionTray, kNone, kInnerTrays},
    {"96-97", Finisher::Staple, kNone, Finisher::OptionTray, {Auto}},

    {kPresses, kFirst, Finisher::Stacker, kNone, kLeftTrays, kStackerTrays, Unless::StapleOrPunch},
    {kPresses, kFirst, Finisher::TwoStackers, kNone, kLeftTrays, kTwoStackerTrays, Unless::StapleOrPunch},
    {kPresses | kColorPresses, kFirst, kNone, Finisher::AnyStacker, kLeftTrays},
    {kPresses, kSecond, Finisher::Stacker, kNone, kThreeTrays, kStackerTrays, Unless::StapleOrPunch},
    {kPresses, kSecond, Finisher::TwoStackers, kNone, kThreeTrays, kTwoStackerTrays, Unless::StapleOrPunch},
    {kPresses, kSecond, kNone, Finisher::AnyStacker, kThreeTrays},
    {kPresses, Finisher::Stacker, kNone, kEitherFamily, {Auto}, kStackerTrays, Unless::StapleOrPunch},
    {kPresses, Finisher::TwoStackers, kNone, kEitherFamily, {Auto}, kTwoStackerTrays, Unless::StapleOrPunch},

    {kOffice, Finisher::InnerTray, kNone, Finisher::CopyTray, kInnerTrays},
    {kOffice, Finisher::InnerTray, Finisher::CopyTray, kNone, kInnerTrays, {CRight}, Unless::StapleOrShift},
    {kOffice, Finisher::InnerFinisher, Finisher::OptionTray, Finisher::CopyTray, kInnerTrays},
    {kOffice, Finisher::InnerFinisher, kNone, {Finisher::OptionTray, Finisher::CopyTray}, {Auto}},
    {kOffice,
     Finisher::InnerFinisher,
     {Finisher::OptionTray, Finisher::CopyTray},
     kNone,
     kInnerTrays,
     {CRight},
     Unless::StapleOrShift},
    {kOffice,
     Finisher::InnerFinisher,
     Finisher::CopyTray,
     Finisher::OptionTray,
     {Auto, AInner},
     {BRight},
     Unless::StapleOrShift},
    {kLargeOffice, kFirst, kNone, kNone, {Auto, AUpper, BLower}, {CInner}, Unless::Staple},
    {kOffice, Finisher::CopyTray, kNone, kAnyUnit.Without(Finisher::CopyTray), {Auto, BRight, AInner}},

    {"1006-1010, 1021-1023", kFirst, kNone, kNone, {Auto, AUpper, CLower}, {BMiddle}, Unless::Shift},

    {kColorPresses, kFirst, Finisher::Stacker, kNone, kLeftTrays, kStackerTrays, Unless::StapleOrPlainPunch},
    {kColorPresses, kFirst, Finisher::TwoStackers, kNone, kLeftTrays, kTwoStackerTrays, Unless::StapleOrPlainPunch},
    {kColorPresses, Finisher::Stacker, kNone, kFirst, {Auto}, kStackerTrays, Unless::StapleOrPlainPunch},
    {kColorPresses, Finisher::TwoStackers, kNone, kFirst, {Auto}, kTwoStackerTrays, Unless::StapleOrPunch},
};

bool IsWithin(Unless limit, const FullDevmode& settings) {
    const bool staple = settings.finisher.flags.Has(FinisherFlag::Staple);
    const bool punch = settings.finisher.flags.Has(FinisherFlag::Punch);
    const bool shift = settings.model.output.flags.Has(OutputFlag::Shift);
    switch (limit) {
        case Unless::Staple: return !staple;
        case Unless::StapleOrPunch: return !staple && !punch;
        // The professional puncher stands before the stacker.
        case Unless::StapleOrPlainPunch:
            // With staple off, a MultiHole punch passes here, while the same job fails under
            // StapleOrPunch.
            return !staple && (!punch || settings.model.output.punch == PunchKind::MultiHole);
        case Unless::StapleOrShift: return !staple && !shift;
        case Unless::Shift: return !shift;
    }
    return false;
}

bool IsTrayWithoutFinisher(ModelNumber model, OutputTray tray, const FullDevmode& settings) {
    if (tray == Auto) return true;
    if (!TestModelFeature(model, Feature::TraysWithoutFinisher)) return false;
    if (!IsOneOf(tray, {BLower, CUpper})) return tray == AInner;
    return settings.model.source.flags.Has(SourceFlag::SelectByType) ||
           settings.paperSource.selection != PaperSelection::Transparency;
}

}  // namespace

bool IsOutputTrayPossible(ModelNumber model, const PsOptionBlock& options, const FullDevmode& settings) {
    const OutputTray tray{settings.model.output.outputTray};
    const Units units = options.finishers;
    if (!units.HasAny(Finisher::Any)) return IsTrayWithoutFinisher(model, tray, settings);

    // Kept outside the table because it depends on the paper selection, for which a TrayRule has
    // no field.
    if (IsModel(model, "96-97") && units.Has(Finisher::InnerTray) && tray == BUpper &&
        settings.paperSource.selection == PaperSelection::Transparency) {
        return false;
    }
    for (const TrayRule& rule : kTrayRules) {
        if (!rule.models.Has(model) || !units.HasAny(rule.anyOf) || !units.Has(rule.with) || units.HasAny(rule.without))
            continue;
        // On model 1001 with just a first-family finisher and Stacker, UpperLeft passes outright,
        // StackerTopTray passes until the job staples or punches, and AUpper fails.
        if (!IsOneOf(tray, rule.trays) && !(IsOneOf(tray, rule.limitedTrays) && IsWithin(rule.limit, settings)))
            return false;
    }
    // Also reached when no row matches, so a combination that the table does not list leaves the
    // tray unrestricted.
    return true;
}

}  // namespace vms
