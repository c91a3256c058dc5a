// Which output trays a model has with its installed finisher, and which of them take the job.

#include "vocabulary/output_tray.h"

#include "psmodel/validation/output_context.h"

namespace vms {
namespace {

using enum OutputTray;

/// A sample tray takes neither stapled nor offset sets.
bool SuitsSampleTray(const OutputContext& c) {
    return !c.Staples() && !c.flags.Has(OutputFlag::Shift);
}

bool InterleavesTransparencies(const OutputContext& c) {
    return c.v.target.paperSource.selection == PaperSelection::Transparency;
}

// Without a finisher only three trays are possible. AInner has no further conditions, while BLower
// and CUpper also depend on the paper.
bool TakesWithoutFinisher(const OutputContext& c, OutputTray tray) {
    if (!c.Has(Feature::TraysWithoutFinisher)) return false;
    if (tray != BLower && tray != CUpper) return tray == AInner;
    const bool byType = c.v.part.source.flags.Has(SourceFlag::SelectByType);
    // Interleaved transparencies count against the tray only when the paper is not selected by
    // type. The media rule applies either way.
    return !(!byType && InterleavesTransparencies(c)) &&
           !c.MediaRuleOut(tray == BLower ? MediaFinishing::InnerTray : MediaFinishing::UpperTray);
}

bool TakesOnPress(const OutputContext& c, OutputTray tray) {
    const ValidationContext& v = c.v;
    const bool firstFamily = v.HasAny(Finisher::AnyFirstFamily);
    // If both families are reported, the first one wins and the trays of the second are refused.
    const bool secondFamily = !firstFamily && v.HasAny(Finisher::AnySecondFamily);
    // With neither a finisher nor a stacker known, nothing speaks against the tray, so it is
    // accepted.
    if (!firstFamily && !secondFamily && !v.HasAny(Finisher::AnyStacker)) return true;
    // The finisher's own trays are accepted before stapling and punching are looked at, since
    // those exclude only the stackers.
    if (firstFamily && IsOneOf(tray, {UpperLeft, LowerLeft})) return true;
    if (secondFamily && IsOneOf(tray, {AUpper, BMiddle, CLower})) return true;

    // The stackers come before the finisher's stapler and puncher, but after the professional puncher.
    if (c.Staples() || (c.Punches() && c.output.punch != PunchKind::MultiHole)) return false;
    const bool oneStacker = v.HasAny(Finisher::Stacker);
    if (IsOneOf(tray, {Stacker, StackerTopTray})) return oneStacker;
    // Relies on the stacker values being consecutive in the enum. When a single stacker is
    // reported as well, the pair is accepted only together with the second family.
    return tray >= StackerA && tray <= StackerBThenA && v.HasAny(Finisher::TwoStackers) &&
           (secondFamily || !oneStacker);
}

// Only the sample tray is restricted; the other two take stapled and offset sets. A stapled job
// for BMiddle is thus refused where the middle tray is the sample tray, and accepted where the
// upper one is.
bool TakesOnThreeTrayFinisher(const OutputContext& c, OutputTray tray, OutputTray sampleTray) {
    return c.v.HasAny(Finisher::AnyFirstFamily) && IsOneOf(tray, {AUpper, BMiddle, CLower}) &&
           (tray != sampleTray || SuitsSampleTray(c));
}

bool TakesWithMiddleSampleTray(const OutputContext& c, OutputTray tray) {
    return TakesOnThreeTrayFinisher(c, tray, BMiddle);
}

bool TakesWithUpperSampleTray(const OutputContext& c, OutputTray tray) {
    return TakesOnThreeTrayFinisher(c, tray, AUpper);
}

// The first family takes precedence, so the left trays count only when it is absent.
bool TakesOnEitherFamily(const OutputContext& c, OutputTray tray) {
    if (c.v.HasAny(Finisher::AnyFirstFamily)) return TakesWithMiddleSampleTray(c, tray);
    return c.v.HasAny(Finisher::AnySecondFamily) && IsOneOf(tray, {UpperLeft, LowerLeft});
}

bool TakesOnMonoOffice(const OutputContext& c, OutputTray tray) {
    const ValidationContext& v = c.v;
    // This affects BUpper alone, and only when the inner tray unit is fitted.
    if (v.HasAny(Finisher::InnerTray) && tray == BUpper &&
        (InterleavesTransparencies(c) || c.MediaRuleOut(MediaFinishing::InnerTray))) {
        return false;
    }
    // Without a stapling unit any remaining tray passes. With one, only two trays do, and only if
    // the option tray is there.
    return !v.HasAny(Finisher::Staple) || (v.HasAny(Finisher::OptionTray) && IsOneOf(tray, {ALower, BUpper}));
}

bool TakesOnColorOffice(const OutputContext& c, OutputTray tray) {
    const ValidationContext& v = c.v;
    const bool copyTray = v.HasAny(Finisher::CopyTray);
    const bool optionTray = v.HasAny(Finisher::OptionTray);
    const bool inner = IsOneOf(tray, {ALower, BUpper});
    const bool toCopyTray = IsOneOf(tray, {BRight, CRight}) && copyTray && SuitsSampleTray(c);
    // With none of these units only the copy tray offers a choice, and stapling and offset are not
    // looked at here.
    if (!v.HasAny({Finisher::InnerTray, Finisher::InnerFinisher, Finisher::AnyFirstFamily})) {
        return copyTray && IsOneOf(tray, {BRight, AInner});
    }

    // Each of the installed units must agree.
    if (v.HasAny(Finisher::InnerTray) && !(inner || toCopyTray || tray == AInner)) return false;
    // With the inner finisher, AInner passes only when there is a copy tray but no option tray;
    // ALower and BUpper need the option tray.
    if (v.HasAny(Finisher::InnerFinisher) &&
        !((inner && optionTray) || toCopyTray || (tray == AInner && copyTray && !optionTray))) {
        return false;
    }
    return !v.HasAny(Finisher::AnyFirstFamily) || IsOneOf(tray, {AUpper, BLower}) || (tray == CInner && !c.Staples());
}

struct ModelTrays {
    ModelSet models;
    // Gets the tray asked for and returns whether the model takes it with its finisher and the
    // job's settings.
    bool (*takes)(const OutputContext&, OutputTray);
};

// Any other model keeps the tray that it is asked for.
constexpr ModelTrays kModelTrays[] = {
    {"95, 1001-1002", TakesOnPress},
    {"1006-1007, 1009", TakesWithMiddleSampleTray},
    {"1008, 1010, 1024-1026, 1030", TakesWithUpperSampleTray},
    {"96-97, 1011-1013, 1029, 1041", TakesOnMonoOffice},
    {"1021-1023", TakesOnEitherFamily},
    {"1003-1005, 1017-1020, 1042-1043, 1061-1063", TakesOnColorOffice},
};

// General conditions come first, then the model's own row. Passing without a finisher is not
// enough, because the row must agree as well.
bool TakesJob(const OutputContext& c, OutputTray tray) {
    if (!c.Has(Feature::OutputTraySelection)) return false;
    if (!c.v.HasAny(Finisher::Any) && !c.Has(Feature::UniversalDriver) && !TakesWithoutFinisher(c, tray)) return false;
    if (c.v.HasAny(Finisher::Trimmer) && !c.Has(Feature::TraySelectionWithTrimmer)) return false;
    const ModelTrays* row = FindModelRow(kModelTrays, c.v.model);
    // No row means no objection.
    return !row || row->takes(c, tray);
}

}  // namespace

// A refused tray becomes Auto rather than a neighbouring tray. Auto itself needs no place in the
// model functions, since refusing it changes nothing.
void LimitOutputTray(OutputContext& c) {
    if (!TakesJob(c, OutputTray{c.output.outputTray})) c.output.outputTray = ToRaw(Auto);
}

}  // namespace vms
