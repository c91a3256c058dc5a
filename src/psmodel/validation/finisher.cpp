// Collating, stapling, punching, folding, offsetting and mixed paper.

#include <algorithm>
#include <optional>

#include "core/devmode/collation.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/options/punch_rules.h"
#include "psmodel/validation/output_context.h"

namespace vms {
namespace {

using enum FinisherFlag;

constexpr Flags<OutputFlag> kShiftFlags = {OutputFlag::Shift, OutputFlag::ShiftInForce};

// The hard disk is passed along with the collate switch, so the answer can differ between two
// devices that have the same switch setting.
bool DeviceCollates(const OutputContext& c) {
    return IsFitted(c.device.collate, c.v.Has(DeviceOption::HardDisk));
}

// All output methods go together, not just the staple. Sort comes back only when the collate
// switch is exactly On; with another value the job has no method until KeepAnOutputMethod gives it
// one, if the model asks for that.
void RemoveStaple(OutputContext& c) {
    c.finisher.Clear(kOutputMethodFlags);
    c.finisher.Set(Sort, c.device.collate == FeatureSwitch::On);
}

bool IsPressWithFirstFinisher(const OutputContext& c) {
    return IsModel(c.v.model, "1001-1002") && c.v.HasAny(Finisher::AnyFirstFamily);
}

// The output method.

void CollateCoversAndTabs(OutputContext& c) {
    // A method that is already chosen is left alone. The rule stands first because
    // DecideWhoCollates must see the Sort that is added here.
    if (!c.HasOutputMethod() && (c.v.part.source.sheets.HasAny(kCoverFlags | SheetFlag::IndexPaper) ||
                                 c.MediaRuleOut(MediaFinishing::Uncollated))) {
        c.finisher.Set(Sort);
    }
}

void DecideWhoCollates(OutputContext& c) {
    if (c.device.collate == FeatureSwitch::Off && c.finisher.Has(Sort)) {
        // The bit is written both ways: a stale PcCollate is cleared when the device does the
        // work, and set when it cannot.
        c.printFlags.Set(PrintFlag::PcCollate, !DeviceCollates(c));
    }
    if (!c.v.SpoolsInPrinter()) return;
    c.printFlags.Clear(PrintFlag::PcCollate);
    // Jobs spooled in the printer are not collated by the PC, so without a collating device Sort
    // has to go. The universal driver is left out here because FitUniversalDevice makes its own
    // decision from the hard disk.
    if (!c.Has(Feature::UniversalDriver) && !DeviceCollates(c)) c.finisher.Clear(Sort);
}

void LimitReverseAndGroup(OutputContext& c) {
    if (!IsPresent(c.device.reverseOrder)) c.printFlags.Clear(PrintFlag::PcReverse);
    if (!IsPresent(c.device.group)) c.finisher.Clear(Group);
    // The two refusals of Group differ. A device without it loses it with nothing in its place,
    // but paper that forbids it turns the job to Sort, unless a staple already serves as the
    // output method.
    if (c.finisher.Has(Group) && c.MediaRuleOut(MediaFinishing::Group)) {
        c.finisher.Clear(Group);
        if (!c.Staples()) c.finisher.Set(Sort);
    }
}

void NoFinishingOfSmallZFolds(OutputContext& c) {
    if (!c.Has(Feature::ZFoldSmallPaper) || !IsPressWithFirstFinisher(c) || !c.finisher.HasAny({Staple, Punch}) ||
        !c.finisher.Has(ZFold) || c.IsMixed() || !IsOneOf(c.paper, {PaperId::Letter, PaperId::Legal, PaperId::A4})) {
        return;
    }
    // The whole combination goes, not just one part: a stapled, Z-folded A4 job loses both
    // functions. Sort then stands in for the staple unless the job is grouped. This must run
    // before LimitStaple and LimitPunch, which could remove the staple or the holes first and so
    // let the Z-fold through.
    c.finisher.Clear({Staple, Punch, ZFold});
    if (!c.finisher.Has(Group)) c.finisher.Set(Sort);
}

void LimitStaple(OutputContext& c) {
    if (!c.Staples()) return;
    // Stapling grouped copies needs the feature, and a job that is neither held nor stored.
    // Otherwise Group together with Staple costs the job both, since RemoveStaple clears every
    // output method.
    const bool staplesGroups =
        c.Has(Feature::StapleGroup) && !c.v.job.operation.HasAny({JobOperation::Hold, JobOperation::Store});
    if (!IsPresent(c.device.staple) || !c.abilities.Has(OutputAbility::Staple) ||
        c.PaperRulesOut(&FinishingSwitches::staple) ||
        (c.Has(Feature::UniversalDriver) && !c.v.HasAny(Finisher::UniversalStapler)) ||
        c.MediaRuleOut(MediaFinishing::Staple) || (c.finisher.Has(Group) && !staplesGroups)) {
        RemoveStaple(c);
    }
}

void FitUniversalDevice(OutputContext& c) {
    const ValidationContext& v = c.v;
    if (!c.Has(Feature::UniversalDriver)) return;
    // A booklet made by the application counts as well as one from the driver, but either needs a
    // saddle finisher to keep its stitch.
    if (!v.HasAny(Finisher::UniversalSaddle) || !(v.IsBooklet() || c.printFlags.Has(PrintFlag::AppBooklet))) {
        c.DropSaddleStitch();
    }
    // This is the universal driver's counterpart to the last step of DecideWhoCollates. Coming
    // after LimitStaple, it also catches a Sort that RemoveStaple has just put back.
    if (!IsModel(v.model, "5002") && v.SpoolsInPrinter() && !v.Has(DeviceOption::HardDisk)) c.finisher.Clear(Sort);
}

void LimitRotate(OutputContext& c) {
    if (!c.finisher.Has(Rotate)) return;
    // Rotation needs an output method, so this follows the rules above that may take the last one
    // away.
    if (!IsPresent(c.device.rotate) || !c.abilities.Has(OutputAbility::Rotate) || !c.HasOutputMethod() ||
        c.PaperRulesOut(&FinishingSwitches::rotate) || c.MediaRuleOut(MediaFinishing::Rotate) ||
        (c.Has(Feature::NoRotateAt1200) && c.v.IsSuperFine())) {
        c.finisher.Clear(Rotate);
    }
}

// Punching.

HolePattern HolesOf(const OutputContext& c) {
    // With PunchChoice the pattern depends on what the user picked as well as on the punchers;
    // without it, the fitted punchers alone decide.
    const Flags<Puncher> punchers = c.v.options.punchers;
    return c.Has(Feature::PunchChoice) ? ChosenHoles(c.output.punch, punchers) : InstalledHoles(punchers);
}

// Executive is refused on a short edge whatever the holes. On a long edge it is refused here only
// if the model has no punch choice and its puncher may make three or four holes; otherwise
// HolesFitPaper judges it like the other sizes.
bool HolesFit(const OutputContext& c) {
    const HolePattern holes = HolesOf(c);
    const BindingLocation edge = c.v.layout.bindingLocation;
    // A puncher of two and three holes that cannot be told which makes three in this size.
    if (c.paper == PaperId::Executive &&
        (IsShortEdge(edge) || (!c.Has(Feature::PunchChoice) && holes.threeOrFourHoles))) {
        return false;
    }
    return HolesFitPaper(holes, c.paper, edge, c.IsMixed());
}

bool CanPunch(const OutputContext& c) {
    const Flags<Puncher> punchers = c.v.options.punchers;
    const bool choice = c.Has(Feature::PunchChoice);
    const bool professional = punchers.Has(Puncher::Professional);
    // A professional puncher makes up for a missing Punch ability, but only on models with a punch
    // choice.
    if (!IsPresent(c.device.punch) || !(c.abilities.Has(OutputAbility::Punch) || (choice && professional)))
        return false;

    // For MultiHole the paper is checked with Denies, which lacks the exemption that PaperRulesOut
    // gives to user-defined paper from a free-size source. If the description denies punching to
    // Custom, such paper may thus still be punched with two holes but not with many.
    const bool needsKnownSize = choice && c.output.punch == PunchKind::MultiHole;
    if (needsKnownSize ? c.Denies(c.paper, &FinishingSwitches::punch) : c.PaperRulesOut(&FinishingSwitches::punch)) {
        return false;
    }
    // The hole pattern is checked only when a puncher is known to be fitted. Without a punch
    // choice, a professional puncher and a staple exclude each other and the staple wins, so
    // LimitStaple must have settled the staple before this is asked.
    return (!punchers.HasAny(Puncher::Any) || HolesFit(c)) &&
           !c.MediaRuleOut(professional ? MediaFinishing::ProfessionalPunch : MediaFinishing::Punch) &&
           !(!choice && professional && c.Staples());
}

// TwoHoles and FourHoles are both served by the FourHolesFrance puncher. A kind without a case of
// its own is content with whichever puncher is fitted, but not with none.
bool HasPuncherFor(PunchKind kind, Flags<Puncher> punchers) {
    switch (kind) {
        case PunchKind::On:
            return punchers.HasAny({Puncher::TwoHoles, Puncher::TwoAndThreeHoles, Puncher::FourHolesSweden});
        case PunchKind::TwoHoles:
        case PunchKind::FourHoles: return punchers.Has(Puncher::FourHolesFrance);
        case PunchKind::MultiHole: return punchers.Has(Puncher::Professional);
        default: return punchers.Any();
    }
}

// On models with a punch choice, the Punch flag and the punch kind must agree. If the flag is off
// or no fitted puncher suits the kind, both are reset, so a leftover kind cannot outlive its flag.
// Rules that clear Punch call this afterwards.
void KeepPunchKindInStep(OutputContext& c) {
    if (!c.Has(Feature::PunchChoice)) return;
    if (c.Punches() && HasPuncherFor(c.output.punch, c.v.options.punchers)) return;
    c.finisher.Clear(Punch);
    c.output.punch = PunchKind::None;
}

void LimitPunch(OutputContext& c) {
    if (c.Punches() && !CanPunch(c)) c.finisher.Clear(Punch);
    KeepPunchKindInStep(c);
}

void NoStapleBesideHolesOnNarrowEdge(OutputContext& c) {
    // JisB5 is narrow on every model, Executive only where the feature says so. The rule follows
    // LimitPunch, so holes that were refused there do not cost the job its staple.
    const bool narrow =
        c.paper == PaperId::JisB5 || (c.paper == PaperId::Executive && c.Has(Feature::NoStaplePunchOnExecutive));
    if (narrow && c.Punches() && c.Staples() && IsShortEdge(c.v.layout.bindingLocation) && !c.IsMixed())
        RemoveStaple(c);
}

void StapleAtFixedPosition(OutputContext& c) {
    if (!c.Has(Feature::FixedStaplePosition) || !c.Staples()) return;
    const bool landscape = c.v.pub.dmOrientation == DMORIENT_LANDSCAPE;
    // Only the staple is cleared here, and Sort is not put back as RemoveStaple might do.
    // KeepAnOutputMethod runs later and can still supply a method.
    if (landscape && c.MediaRuleOut(MediaFinishing::TwoSided)) return c.finisher.Clear(Staple);

    // The sheet turns only if the device, not the PC, lays out several pages in a number that
    // turns it. A turn cancels landscape: portrait gives TopLeft, landscape BottomLeft, and
    // landscape with a turned sheet TopLeft again. The layout is the one noted when the context
    // was built.
    const bool deviceTurnsSheet =
        !c.printFlags.Has(PrintFlag::PcNup) && c.askedLayout == PageLayout::Nup && TurnsSheet(c.v.layout.nupPages);
    c.v.target.finisher.staplePosition =
        landscape != deviceTurnsSheet ? StapleLocation::BottomLeft : StapleLocation::TopLeft;
}

// Folding.

bool CanSaddleStitch(const OutputContext& c) {
    using enum PaperId;
    if (!c.abilities.Has(OutputAbility::SaddleFold) || c.MediaRuleOut(MediaFinishing::SaddleStitch)) return false;
    // Without BookletProcess, a job spooled in the printer is held to the short list of sizes, and
    // any other job to the description. With BookletProcess, the description is asked only if the
    // job is spooled and the application imposes; in the remaining cases the size is unknown and
    // does not stand in the way.
    const bool choosesImposer = c.Has(Feature::BookletProcess);
    if (c.v.SpoolsInPrinter() && !choosesImposer) return IsOneOf(c.paper, {Letter, Statement, A4, A5, JisB5});
    // Only then is the output size that of the folded sheet.
    const bool sheetSizeKnown = c.v.SpoolsInPrinter() ? c.ApplicationImposes() : !choosesImposer;
    return !sheetSizeKnown || !c.Denies(c.paper, &FinishingSwitches::fold);
}

// Small sheets are not folded, but may be part of a job whose large sheets are.
bool CanZFoldPaper(const OutputContext& c) {
    const bool foldsSmallPaper = c.Has(Feature::ZFoldSmallPaper);
    switch (c.paper) {
        case PaperId::Tabloid:
        case PaperId::Size11x17:
        case PaperId::A3:
        case PaperId::JisB4: return true;
        case PaperId::Letter:
            // Letter passes as the small sheet of a mixed job only in the LetterLegal pair, while
            // A4 below passes with any pair. The pair is still the one asked for, as
            // LimitMixedPaper comes later.
            return foldsSmallPaper || (c.IsMixed() && c.output.mixedPaperSize == MixedPaperSize::LetterLegal);
        case PaperId::Legal: return foldsSmallPaper;
        case PaperId::A4: return foldsSmallPaper || c.IsMixed();
        case PaperId::JisB5: return c.IsMixed();
        // A plain user-defined job has no tab sheets and is refused. Custom passes only as the
        // size of inserted tabs.
        case PaperId::Custom: return c.tabSheets == OutputContext::TabSheets::Inserted;
        default: return false;
    }
}

void LimitFolds(OutputContext& c) {
    const bool folds = IsPresent(c.device.fold);
    // Only the stitch is dropped; the other booklet flags stay as they are.
    if (c.SaddleStitches() && !(folds && CanSaddleStitch(c))) c.DropSaddleStitch();

    if (!folds || !c.abilities.Has(OutputAbility::ZFoldUnit)) {
        // The other sheet folds depend on the Z-fold unit too, so they go with it.
        c.finisher.Clear(ZFold);
        c.finishing.Clear(kSheetFoldFlags);
    }
    // The paper and media tests concern the Z-fold alone and leave the other sheet folds standing.
    if (c.finisher.Has(ZFold) && (!CanZFoldPaper(c) || c.MediaRuleOut(MediaFinishing::ZFold))) c.finisher.Clear(ZFold);

    if (!folds || !c.abilities.Has(OutputAbility::CFoldUnit) ||
        (c.outputSize != PaperId::A4 && c.paper != PaperId::Letter) || c.MediaRuleOut(MediaFinishing::CFold)) {
        c.flags.Clear(OutputFlag::CFold);
    }
    if (IsPressWithFirstFinisher(c) || (IsModel(c.v.model, "1021-1023") && c.v.HasAny(Finisher::AnySecondFamily))) {
        c.finishing.Clear(FinishingFlag::MiddleFold);
    }
}

// These flags are cleared on every model, and no later rule in the table sets them again.
void DropSorterFunctions(OutputContext& c) {
    c.finisher.Clear({Reverse, FaceUp, Mailbox, Mechanical, MechanicalBin, MechanicalMailbox});
}

void LimitSheetsPerBooklet(OutputContext& c) {
    const ValidationContext& v = c.v;
    // This is a reference into the layout, so each limit below takes effect at once. The limits
    // only lower the number and never raise it.
    std::uint8_t& sheets = v.layout.sheetsPerSet;
    const FoldEntry* saddle = FindById(c.device.folds, FoldKind::Saddle);
    // A description without a saddle entry gives a null pointer, which by itself sets no limit.
    // Outside the Defaults mode, a job without a finisher is also held to the usual number.
    if (!IsPresent(c.device.fold) || (saddle && saddle->maxSheets == kUsualSaddleSheets) ||
        (v.mode != MergeMode::Defaults && !v.HasAny(Finisher::Any))) {
        sheets = std::min(sheets, kUsualSaddleSheets);
    }

    if (!c.Has(Feature::SaddleLimitPerFinisher) || !v.HasAny(Finisher::Any)) return;
    for (const OutputUnitEntry& unit : v.device.options.outputUnits.units) {
        // A unit whose name yields no finisher bit counts as zero and is skipped, as is one that
        // is not fitted.
        if (!v.HasAny(Flags<Finisher>::FromRaw(ParseUnitBit(unit.name).value_or(0)))) continue;
        // Starting from the present number means that a unit without a matching fold changes
        // nothing. With 30 sheets asked, a unit that takes 15 gives 15, and one that takes 50
        // leaves 30.
        std::uint8_t most = sheets;
        for (const FoldEntry& fold : unit.finishing.folds) {
            if (IsOneOf(fold.id, {FoldKind::None, FoldKind::Saddle})) most = static_cast<std::uint8_t>(fold.maxSheets);
        }
        sheets = std::min(sheets, most);
    }
}

// What follows from the finishing that is left.

void KeepAnOutputMethod(OutputContext& c) {
    // This comes after the rules that may have removed the last method. PCL jobs get Sort, or
    // Group if the printer spools them but cannot collate; PostScript 3 jobs get Group; other
    // languages stay without a method.
    if (!c.Has(Feature::AlwaysSorted) || c.HasOutputMethod()) return;
    if (IsPcl(c.v.language)) c.finisher.Set(c.v.SpoolsInPrinter() && !DeviceCollates(c) ? Group : Sort);
    if (c.v.language == PdlFamily::PostScript3) c.finisher.Set(Group);
}

void RotatedSetsNeedHardDisk(OutputContext& c) {
    // Grouped jobs keep their rotation. The rule follows KeepAnOutputMethod because that may have
    // added the Sort tested here.
    if (c.LacksDiskForOffset() && c.finisher.Has(Sort)) c.finisher.Clear(Rotate);
}

void DropWhatWentWithTheBooklet(OutputContext& c) {
    // Flatten survives only on a saddle press and only if the booklet flags still equal the copy
    // taken when the context was built. A stitch dropped by LimitFolds, for example, takes it
    // away.
    if (!c.Has(Feature::SaddlePress) || c.bookletFlags != c.askedBookletFlags)
        c.finishing.Clear(FinishingFlag::Flatten);
    PaperSelection& selection = c.v.target.paperSource.selection;
    if (c.bookletDropped && selection == PaperSelection::AddCover) selection = PaperSelection::AllPages;
}

void TellApplicationsOfCollation(OutputContext& c) {
    // This must follow the last rule in the table that changes Sort, Group or Staple; otherwise
    // applications would read a collation that the job no longer has.
    PublishCollate(c.finisher, c.v.pub);
}

// Offsetting.

bool FinisherCannotOffsetSize(const OutputContext& c) {
    const ValidationContext& v = c.v;
    const bool firstFamily = v.HasAny(Finisher::AnyFirstFamily);
    // Sizes that are not listed here are not refused, whatever the finisher.
    switch (c.paper) {
        case PaperId::Statement:
        case PaperId::A5:
            return (firstFamily && (c.Has(Feature::NoOffsetForSmallPaper) || IsModel(v.model, "1021-1023"))) ||
                   (IsModel(v.model, "1003-1005, 1061-1063") && !v.HasAny(Finisher::InnerFinisher));
        case PaperId::ArchB: return firstFamily && IsModel(v.model, "1021-1023");
        case PaperId::Sra3:
        case PaperId::ArchBExtra: return IsModel(v.model, "1001-1002, 1036-1038") && !v.HasAny(Finisher::AnyStacker);
        default: return false;
    }
}

bool CanOffset(const OutputContext& c) {
    const ValidationContext& v = c.v;
    const SourcePart& source = v.part.source;
    const PaperSelection selection = v.target.paperSource.selection;
    const bool insertsTabs = selection == PaperSelection::InsertSheet && source.sheets.Has(SheetFlag::IndexPaper);
    // FindPaper demands that the paper be listed, because PaperRulesOut denies nothing to a size
    // the description does not know. The staple, the output method and the paper selection must be
    // final before this is asked.
    return c.abilities.Has(OutputAbility::Offset) && IsPresent(c.device.offset) && c.HasOutputMethod() &&
           !c.Staples() && !v.IsBooklet() && selection != PaperSelection::Transparency &&
           v.description.FindPaper(c.paper) && !c.PaperRulesOut(&FinishingSwitches::offset) &&
           !FinisherCannotOffsetSize(c) && !c.MediaRuleOut(MediaFinishing::Offset) &&
           !(insertsTabs && c.Has(Feature::NoOffsetWithTabs)) &&
           !source.flags.Has({SourceFlag::SelectByType, SourceFlag::MediaForbidsShift});
}

// Sets are offset whenever they can be, unless the user has turned it off.
void OffsetUnlessTurnedOff(OutputContext& c) {
    // ResetShift outweighs everything else. Without it, a job that asks for Shift gets it even
    // when folded, while one that does not ask gets it only if no sheet fold is left, so
    // LimitFolds has to come first.
    const bool wanted = !c.flags.Has(OutputFlag::ResetShift) && (c.flags.Has(OutputFlag::Shift) || !c.FoldsSheets());
    c.flags.Set(kShiftFlags, wanted && CanOffset(c));
}

// Mixed paper.

/// The pair that the output size belongs to; nothing when it belongs to none that the model has.
std::optional<MixedPaperSize> PairOfOutputSize(const OutputContext& c) {
    using enum MixedPaperSize;
    const MixedPaperSize asked = c.output.mixedPaperSize;
    const auto letterLegal = c.Has(Feature::MixedLetterLegal) ? std::optional(LetterLegal) : std::nullopt;
    const auto a4a5 = c.Has(Feature::MixedA4A5) ? std::optional(A4A5) : std::nullopt;
    switch (c.outputSize) {
        // Letter may belong to either pair, so the request decides. If LetterLegal is asked for on
        // a model without it, the result is nothing and the mix is dropped, whereas A4 in the same
        // position falls back from A4A5 to A3A4.
        case PaperId::Letter: return asked == LetterLegal ? letterLegal : Letter11x17;
        case PaperId::Tabloid:
        case PaperId::Size11x17: return Letter11x17;
        case PaperId::Legal: return letterLegal;
        case PaperId::A3: return A3A4;
        case PaperId::A4: return asked == A4A5 && a4a5 ? A4A5 : A3A4;
        case PaperId::A5: return a4a5;
        case PaperId::JisB4:
        case PaperId::JisB5: return B4B5;
        // A job with unshifted tabs has the output size Custom, which tells nothing about the
        // pair, so the request is kept.
        default: return c.tabSheets != OutputContext::TabSheets::None ? std::optional(asked) : std::nullopt;
    }
}

void LimitMixedPaper(OutputContext& c) {
    MixedPaperSize& pair = c.output.mixedPaperSize;
    if (!c.IsMixed()) {
        // Without mixed paper, a leftover pair and its side flags must not remain.
        pair = MixedPaperSize::None;
        c.flags.Clear(kMixedSideFlags);
        return;
    }
    // With FreeMixedPaper the pair is taken as it stands, so only the media can still rule the mix
    // out.
    const auto fitting = c.Has(Feature::FreeMixedPaper) ? pair : PairOfOutputSize(c);
    if (fitting && *fitting != pair) {
        pair = *fitting;
        // The side flags are cleared only if the pair really changed and the output size is
        // Letter.
        if (c.outputSize == PaperId::Letter) c.flags.Clear(kMixedSideFlags);
    }
    if (fitting && !c.MediaRuleOut(MediaFinishing::MixedPaper)) return;

    // The mixed-paper dialog chose these three along with the pair.
    c.DropMixedPaper();
    c.v.target.finisher.staplePosition = StapleLocation::TopLeft;
    c.v.layout.bindingMarginMm = 0;
    c.v.layout.bindingLocation = BindingLocation::LongLeftTop;
}

void FitApplicationBooklet(OutputContext& c) {
    // HolesOf may read the punch kind, so it has to be asked before KeepPunchKindInStep resets
    // that kind.
    if (c.ApplicationImposes() && HolesOf(c).multiHole) c.finisher.Clear(Punch);
    KeepPunchKindInStep(c);
    if (c.Has(Feature::NoMixedPaper) ||
        (c.Has(Feature::NoMixedDeviceBookletAt1200) && c.v.IsSuperFine() && c.ApplicationImposes())) {
        // Unlike LimitMixedPaper, this leaves the binding and the staple position as they are.
        c.DropMixedPaper();
    }
}

// The order matters. Each rule sees what the earlier ones left, so rules that remove functions
// stand before those that derive something from what remains.
constexpr Rule<OutputContext> kRules[] = {
    CollateCoversAndTabs,
    DecideWhoCollates,
    LimitReverseAndGroup,
    NoFinishingOfSmallZFolds,
    LimitStaple,
    FitUniversalDevice,
    LimitRotate,
    LimitPunch,
    NoStapleBesideHolesOnNarrowEdge,
    StapleAtFixedPosition,
    LimitFolds,
    DropSorterFunctions,
    LimitSheetsPerBooklet,
    KeepAnOutputMethod,
    RotatedSetsNeedHardDisk,
    DropWhatWentWithTheBooklet,
    TellApplicationsOfCollation,
    OffsetUnlessTurnedOff,
    LimitMixedPaper,
    FitApplicationBooklet,
};

}  // namespace

void ValidateFinisherFunctions(OutputContext& context) {
    ApplyRules(context, kRules);
}

}  // namespace vms
