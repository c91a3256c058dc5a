/*
 * Prepares what the finishing rules share and runs them in three groups. The source's output
 * settings are copied into the target first, then a context is built over it whose references let
 * each rule change the job directly. Facts such as the abilities and the finished paper are worked
 * out once, at construction, and do not follow later changes. The rules then ask the context
 * whether paper or media forbids a function.
 */
#include "psmodel/validation/output_context.h"

#include <algorithm>

#include "psmodel/sources/source_rows.h"

namespace vms {
namespace {

using TabSheets = OutputContext::TabSheets;

TabSheets UnshiftedTabsOf(ValidationContext& v) {
    if (v.job.outputSize.code != PaperId::Custom || !v.Has(Feature::TabShift)) return TabSheets::None;
    const SourcePart& source = v.part.source;
    const PaperSelection selection = v.target.paperSource.selection;
    // Printed tabs need the whole job on tab media chosen by type; inserted tabs need only the
    // insert settings.
    if (selection == PaperSelection::AllPages && v.mediaStore.HasPrinter() &&
        source.flags.Has({SourceFlag::SelectByType, SourceFlag::CreatedTabNotShifted}) &&
        v.IsTabMedia(source.tabPaper)) {
        return TabSheets::Printed;
    }
    const bool inserted = selection == PaperSelection::InsertSheet && source.sheets.Has(SheetFlag::IndexPaper) &&
                          source.flags.Has(SourceFlag::InsertedTabNotShifted);
    return inserted ? TabSheets::Inserted : TabSheets::None;
}

PaperId FinishedPaperOf(const ValidationContext& v, TabSheets tabs) {
    // For a Custom job with unshifted Letter tabs this gives Letter, while outputSize remains
    // Custom.
    if (tabs == TabSheets::None) return v.job.outputSize.code;
    return tabs == TabSheets::Printed ? v.part.source.createdTabPaper : v.part.source.insertedTabPaper;
}

}  // namespace

// Unknown abilities count as none. The member tabSheets must stay declared before paper, which is
// computed from it.
OutputContext::OutputContext(ValidationContext& validation)
    : v(validation),
      abilities(GetOutputAbilities(v.description, v.options).value_or(Flags<OutputAbility>())),
      freeSize(FeedsFromFreeSizeSources(v.target, v.options)),
      tabSheets(UnshiftedTabsOf(v)),
      paper(FinishedPaperOf(v, tabSheets)) {}

bool OutputContext::Denies(PaperId size, FeatureSwitch FinishingSwitches::* function) const {
    const PaperEntry* entry = v.description.FindPaper(size);
    return entry && !IsPresent(entry->finishing.*function);
}

bool OutputContext::PaperRulesOut(FeatureSwitch FinishingSwitches::* function) const {
    return Denies(paper, function) && !(paper == PaperId::Custom && freeSize);
}

bool OutputContext::MediaRuleOut(MediaFinishing function) const {
    if (!v.part.source.flags.Has(SourceFlag::SelectByType)) return false;
    const PaperSelection selection = v.target.paperSource.selection;
    // The brand records are fetched only if a selection in use has a nonzero library number and
    // the check is not skipped; otherwise the rules get an empty list.
    const bool needsRecords =
        !Has(Feature::MediaInOptionBlock) && !v.Has(DeviceOption::SkipBrandMediaCheck) &&
        std::ranges::any_of(SelectionsInUse(v.part.source, selection), &MediaSelection::libraryId);
    return MediaRulesOutFinishingInRecords(v.model, selection, function, v.options, v.target,
                                           needsRecords ? v.brandMedia.All() : std::span<const MediaRecord>());
}

// Clearing the flags also makes IsMixed false for the rules that follow.
void OutputContext::DropMixedPaper() {
    output.mixedPaper = {};
    output.mixedPaperSize = MixedPaperSize::None;
    output.mixedPaperPattern = 0;
}

void ValidateOutputFinishing(ValidationContext& v) {
    v.part.output = v.source.model.output;
    OutputContext context(v);
    ValidateBindingAndSides(context);
    ValidateFinisherFunctions(context);
    ValidateOutputFunctions(context);
}

}  // namespace vms
