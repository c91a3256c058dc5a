// Perfect binding, two-sided printing, booklets and their margins.

#include <algorithm>

#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/inserter_sources.h"
#include "psmodel/sources/source_lists.h"
#include "psmodel/validation/output_context.h"

namespace vms {
namespace {

// In tenths of a millimetre: LimitMargins divides by 10 before comparing with a limit in
// millimetres, so this is 5 mm.
constexpr std::int16_t kUsualBookletMargin = 50;

bool IsTwoSided(const OutputContext& c) {
    return c.printFlags.Has(PrintFlag::TwoSided);
}

// The driver's own flag and the public duplex field change together, so that applications reading
// the latter see the same answer.
void PrintOneSided(OutputContext& c) {
    c.printFlags.Clear(PrintFlag::TwoSided);
    c.v.pub.dmDuplex = DMDUP_SIMPLEX;
}

void LeaveBooklet(OutputContext& c) {
    if (c.v.IsBooklet()) c.v.job.pageLayout = PageLayout::Normal;
}

/// The booklet's added cover goes with it later.
void DropBooklet(OutputContext& c) {
    // Has to come first, since LeaveBooklet takes away the layout that this test looks for.
    if (c.v.IsBooklet()) c.bookletDropped = true;
    LeaveBooklet(c);
}

void TwoSidedNeedsDuplexUnit(OutputContext& c) {
    // Either a device whose duplex switch is not off or a fitted duplex unit is enough to leave
    // the job alone.
    if (c.device.duplex != FeatureSwitch::Off || c.v.Has(DeviceOption::DuplexUnit)) return;
    PrintOneSided(c);
    LeaveBooklet(c);
}

// Perfect binding.

PaperId UsualCoverPaper(const ValidationContext& v) {
    return v.american ? PaperId::Size11x17 : PaperId::A3;
}

PaperId UsualBookPaper(const ValidationContext& v) {
    return v.american ? PaperId::Letter : PaperId::A4;
}

// Papers that are not forms pass here untested. A form fails when the paper list no longer has it
// or when its size is outside the range for this part of the book.
bool IsUnfitForm(const ValidationContext& v, PaperId paper, PaperKind kind) {
    if (!IsFormPaper(paper)) return false;
    const PaperListRow* form = FindPaper(v.core.GetPaperList(), paper);
    return !form || !IsSizeInPaperKindRange(v.model, SizeOf(ExtentOf(*form)), kind);
}

// Body, cover, finished size and cover source are judged one by one, so a bad value is replaced
// without disturbing the others.
void FitBindingPapers(const ValidationContext& v, OutputPart& output) {
    if ((output.finishedPaper == PaperId::Statement && !v.Has(DeviceFunction::FinishingAdjustment)) ||
        IsUnfitForm(v, output.finishedPaper, PaperKind::BindingFinished)) {
        output.finishedPaper = UsualBookPaper(v);
    }
    const PaperId cover = output.coverPaper;
    // The description's own entry for Custom does not make it a known cover paper, so that choice
    // falls back to the usual cover.
    const bool coverKnown = IsFormPaper(cover) || (cover != PaperId::Custom && v.description.FindPaper(cover));
    if (!coverKnown || IsUnfitForm(v, cover, PaperKind::BindingCover)) output.coverPaper = UsualCoverPaper(v);
    if (IsUnfitForm(v, output.bodyPaper, PaperKind::BindingBody)) output.bodyPaper = UsualBookPaper(v);

    // Inserter trays are not in the usable list and would fail that search, so an installed one is
    // tested by its own rule.
    const bool sourceUsable =
        IsInstalledInserterTray(v, output.coverSource)
            ? IsInserterSourceAllowed(v.model, v.options, output.coverSource)
            : std::ranges::count(BuildUsableSourceList(v.description, v.options), output.coverSource) != 0;
    if (!sourceUsable) output.coverSource = BinId::Cassette1;
}

// Puts the whole binding block back to its defaults, so that no paper, trim or margin of an
// earlier choice is left behind. American settings get an 11x17 cover with Letter pages, others A3
// with A4.
void ResetBinding(const ValidationContext& v, OutputPart& output) {
    output.flags.Clear(OutputFlag::PerfectBinding);
    output.coverPaper = UsualCoverPaper(v);
    output.bodyPaper = output.finishedPaper = UsualBookPaper(v);
    output.coverSource = BinId::Cassette1;
    output.coverPrinting = CoverPrinting::None;
    output.frontCoverSides = output.backCoverSides = PrintedSides::None;
    std::ranges::fill(output.bindingValues, 0);
    output.contentPageVertical = output.coverPageVertical = output.coverPageHorizontal = 0;
    output.trimAngleTop = output.trimAngleBottom = output.trimAngleFore = output.trimLocationVertical = 0;
}

void LimitPerfectBinding(OutputContext& c) {
    if (!c.Has(Feature::PerfectBinder) || !c.IsBinding() || c.MediaRuleOut(MediaFinishing::PerfectBinding)) {
        return ResetBinding(c.v, c.output);
    }
    // A missing binder or a Foliamixer job loses only the binding flag. The papers and trims are
    // kept, and the papers are still fitted below.
    if (!c.v.HasAny(Finisher::PerfectBinder) || c.v.job.operation.Has(JobOperation::Foliamixer)) {
        c.flags.Clear(OutputFlag::PerfectBinding);
    }
    FitBindingPapers(c.v, c.output);
}

// Two-sided printing and booklets against the output size.

/// The page composer hands in small pages, which the device then imposes on sheets that it can turn.
bool IsComposedForLargerSheet(const OutputContext& c) {
    // The masked comparison asks for Foliamixer alone: another flag from the same mask set beside
    // it makes the test fail.
    return IsTwoSided(c) && c.flags.Has(OutputFlag::BookletInDevice) && !c.printFlags.Has(PrintFlag::PcBooklet) &&
           !c.v.SpoolsInPrinter() && (c.v.job.generalFlags & kFoliamixerFlags) == GeneralFlag::Foliamixer &&
           IsOneOf(c.paper, {PaperId::A5, PaperId::Statement});
}

// Free sizes have a test of their own. Otherwise, unless the device's duplex switch is on, the
// paper's own switch must be present. With the device switch on, custom paper is refused only if
// its switch is off, the options are older than V5 and the job is not a binding.
bool CanTurnCustomPaper(const OutputContext& c, FeatureSwitch paperDuplex) {
    if (c.freeSize) return TakesFreeSizeTwoSided(c.v);
    if (c.device.duplex != FeatureSwitch::On) return IsPresent(paperDuplex);
    return paperDuplex != FeatureSwitch::Off || c.v.options.version >= FunctionVersion::V5 || c.IsBinding();
}

void TwoSidedNeedsPaper(OutputContext& c) {
    const PaperEntry* entry = c.v.description.FindPaper(c.outputSize);
    // A size that the description does not list gives nothing to judge by, so the settings stay.
    if (!entry) return;
    if (c.outputSize == PaperId::Custom) {
        if (CanTurnCustomPaper(c, entry->finishing.duplex)) return;
        PrintOneSided(c);
        LeaveBooklet(c);
    } else if (!IsPresent(entry->finishing.duplex) && !IsComposedForLargerSheet(c)) {
        // A two-sided binding job keeps its sides and loses only the booklet. A job whose flag is
        // already clear still goes through PrintOneSided, which brings dmDuplex into line.
        if (!c.IsBinding() || !IsTwoSided(c)) PrintOneSided(c);
        LeaveBooklet(c);
    }
}

void LimitBookletOnCustomPaper(OutputContext& c, const FinishingSwitches& paper) {
    if (c.freeSize) return;
    const bool deviceHasBooklets = IsPresent(c.device.booklet);
    if (deviceHasBooklets && c.Has(Feature::CustomSizeBooklet)) {
        // With custom-size booklets on the device, only a job spooled in the printer whose pages
        // the application does not impose has to give its booklet up.
        if (c.v.SpoolsInPrinter() && !c.ApplicationImposes()) DropBooklet(c);
        return;
    }
    // A device without booklets of its own leaves them possible on paper that can be turned.
    if (!deviceHasBooklets && IsPresent(paper.duplex)) return;
    DropBooklet(c);
    // Losing the booklet need not cost the second side: inserted tab sheets keep it, and so does a
    // binding on a device that has booklets.
    const bool staysTwoSided =
        c.tabSheets == OutputContext::TabSheets::Inserted || (deviceHasBooklets && c.IsBinding());
    if (IsTwoSided(c) && !staysTwoSided) PrintOneSided(c);
}

/// Without the computer's help, a booklet is the device's work or the application's.
void HandBookletToDevice(OutputContext& c, const FinishingSwitches& paper) {
    ValidationContext& v = c.v;
    if (!c.Has(Feature::BookletProcess)) {
        if (!IsPresent(paper.booklet)) LeaveBooklet(c);
        return;
    }
    if (c.ApplicationImposes()) return;

    const bool directPrint =
        v.language == PdlFamily::PostScript3 && v.source.model.application.flags.Has(ApplicationFlag::DirectPrint);
    // A direct PostScript job is judged by the paper of twice its page size, other jobs by the
    // output size.
    const PaperEntry* sheet =
        v.description.FindPaper(directPrint ? FindDoubledPaper(c.paper, v.international) : c.outputSize);
    if (sheet && sheet->finishing.booklet >= FeatureSwitch::On) {
        c.flags.Set(OutputFlag::BookletInDevice);
    } else if (directPrint) {
        DropBooklet(c);
    } else {
        // With no booklet on this sheet, a two-up or four-up device layout lives on as an N-up
        // page layout; anything else becomes a normal page.
        const bool nup = IsOneOf<DeviceLayout>(v.job.deviceLayout, {DeviceLayout::TwoUp, DeviceLayout::FourUp});
        v.job.pageLayout = nup ? PageLayout::Nup : PageLayout::Normal;
    }
}

void BookletNeedsPaper(OutputContext& c) {
    const PaperEntry* entry = c.v.description.FindPaper(c.outputSize);
    if (!entry) return;
    const FinishingSwitches& paper = entry->finishing;
    const bool deviceHasBooklets = IsPresent(c.device.booklet);

    if (c.outputSize == PaperId::Custom) {
        LimitBookletOnCustomPaper(c, paper);
    } else if (!IsPresent(paper.duplex)) {
        // Small pages that the device imposes on larger sheets are spared, although their own
        // paper cannot be turned.
        if (deviceHasBooklets && c.v.IsBooklet() && IsComposedForLargerSheet(c)) return;
        if (!deviceHasBooklets || !c.IsBinding()) PrintOneSided(c);
        DropBooklet(c);
    } else if (deviceHasBooklets && c.v.SpoolsInPrinter() && c.v.IsBooklet()) {
        HandBookletToDevice(c, paper);
    }
}

void TwoSidedNeedsMedia(OutputContext& c) {
    if (!c.MediaRuleOut(MediaFinishing::TwoSided)) return;
    DropBooklet(c);
    // Binding jobs keep their two-sided setting even where the medium rules it out for others; the
    // booklet goes in both cases.
    if (!c.IsBinding()) PrintOneSided(c);
}

void DeviceCannotScaleBooklet(OutputContext& c) {
    if (IsPresent(c.device.booklet) && c.v.SpoolsInPrinter() && c.printFlags.Has(PrintFlag::OutputSizeDiffers) &&
        !c.Has(Feature::BookletProcess)) {
        LeaveBooklet(c);
    }
}

void LimitMargins(OutputContext& c) {
    ValidationContext& v = c.v;
    const std::int64_t most = v.device.maxBindMarginMm;
    std::uint8_t& gutter = v.layout.bindingMarginMm;
    // A gutter over the limit is removed, not cut down to it: with a limit of 30 mm, 31 becomes 0.
    if (gutter > most || v.job.pageLayout == PageLayout::Poster ||
        (c.Has(Feature::NoGutterWhenSpooled) && v.SpoolsInPrinter())) {
        gutter = 0;
    }
    // Comes after the reset above, so a gutter that was just removed no longer asks the computer
    // to shift the pages.
    if (v.coreData.header.spoolMode == SpoolMode::Host && !v.IsBooklet() && gutter != 0) {
        c.printFlags = c.printFlags.Without(PrintFlag::DeviceBind) | PrintFlag::PcBind;
    }
    // The division drops the last digit: with a limit of 30 mm, 309 gives 30 and stays, while 310
    // gives 31 and becomes the usual margin.
    if (v.layout.bookletMargin / 10 > most) v.layout.bookletMargin = kUsualBookletMargin;
}

// The order matters. LimitPerfectBinding settles the binding before the paper and media rules ask
// about it, and LimitMargins comes last because it depends on whether the job is still a booklet.
constexpr Rule<OutputContext> kRules[] = {
    TwoSidedNeedsDuplexUnit, LimitPerfectBinding,      TwoSidedNeedsPaper, BookletNeedsPaper,
    TwoSidedNeedsMedia,      DeviceCannotScaleBooklet, LimitMargins,
};

}  // namespace

void ValidateBindingAndSides(OutputContext& context) {
    ApplyRules(context, kRules);
}

}  // namespace vms
