/*
 * Works out where added sheets can come from. One part builds the list of choices, the printer's
 * bins followed by those inserter trays that the installed finishers and the rules allow. The
 * other part answers a change of paper: FindReplacementSource proposes a source, and
 * FindSourceOrFallback then maps it to a choice that is really in the list. Whether the job is
 * perfect bound affects both the tray names and what a tray can supply.
 */
#include "pcitems/inserts/sheet_sources.h"

#include "context/display_names.h"
#include "context/printer_traits.h"
#include "core/keywords/rule_keywords.h"
#include "core/lists/paper_list.h"
#include "pcitems/paper_source/page_source_items.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/sources/ids.h"

namespace vms {
namespace {

using InserterTrays = Choice[3];

constexpr InserterTrays kOlderTrays = {
    {"INSERTIONUNIT", BinId::Inserter, IDS_INSERTER},
    {"INSERTIONUNIT1", BinId::InserterUpper, IDS_INSERTER_TRAY_1, kFirstOlderSdkTray},
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_2, kFirstOlderSdkTray + 1},
};
// The same trays and texts as kOlderTrays, but with SDK numbers counted from kFirstSdkTray.
constexpr InserterTrays kUsualTrays = {
    {"INSERTIONUNIT", BinId::Inserter, IDS_INSERTER},
    {"INSERTIONUNIT1", BinId::InserterUpper, IDS_INSERTER_TRAY_1, kFirstSdkTray},
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_2, kFirstSdkTray + 1},
};
// The bins and SDK numbers are those of kUsualTrays; only the texts differ, naming the trays 3 and
// 4.
constexpr InserterTrays kTraysBesideBinder = {
    {"INSERTIONUNIT", BinId::Inserter, IDS_INSERTER},
    {"INSERTIONUNIT1", BinId::InserterUpper, IDS_INSERTER_TRAY_3, kFirstSdkTray},
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_4, kFirstSdkTray + 1},
};
constexpr InserterTrays kThreeTrays = {
    {"INSERTIONUNIT1", BinId::InserterUpper, IDS_INSERTER_TRAY_1, kFirstSdkTray},
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_2, kFirstSdkTray + 1},
    {"INSERTIONUNIT3", BinId::InserterThird, IDS_INSERTER_TRAY_3, kFirstSdkTray + 2},
};

bool IsBinding(const FullDevmode& devmode) {
    return devmode.model.output.flags.Has(OutputFlag::PerfectBinding);
}

// A printer with the three-tray feature but without the multi insertion unit falls through to the
// last line, and its binder is not considered. On other printers an installed binder decides
// alone: a bound job gets kOlderTrays, an unbound one kTraysBesideBinder.
const InserterTrays& TraysOf(const CmSv& item, Flags<Finisher> installed, bool binding) {
    if (item.Has(Feature::ThreeTrayInserter)) {
        if (installed.Has(Finisher::MultiInsertionUnit)) return kThreeTrays;
    } else if (installed.Has(Finisher::PerfectBinder)) {
        return binding ? kOlderTrays : kTraysBesideBinder;
    }
    return item.Has(Feature::SdkInserterTrays) ? kUsualTrays : kOlderTrays;
}

}  // namespace

std::vector<CmSvChoice> BuildSheetSourceChoices(const CmSv& item, const FullDevmode& devmode, InserterUse use) {
    std::vector<CmSvChoice> choices = BuildPaperSourceChoices(item, {BinId::Auto});
    const PsOptionBlock* options = item.Options();
    // Without the options the installed finishers are unknown, so the list ends with the bins.
    if (!options) return choices;
    for (const Choice& tray : TraysOf(item, options->finishers, IsBinding(devmode))) {
        const auto source = static_cast<BinId>(static_cast<int>(tray.value));
        // With a binder what a tray can supply changes with the job, so the rules decide; but the tray of a simple
        // inserter is there only when that inserter is fitted.
        const auto usable = [&](bool binding) {
            return IsInserterSourceUsable(*item.Description(), *options, source, use, binding);
        };
        // With the binder feature InserterUpper is added without asking the rules here, while
        // Inserter still has to pass usable(false). Without that feature Inserter must pass for
        // the job as it is and also for an unbound one.
        if ((item.Has(Feature::PerfectBinder) || usable(IsBinding(devmode))) &&
            (source != BinId::Inserter || usable(false))) {
            choices.push_back(CmSvChoice::From(tray));
        }
    }
    return choices;
}

std::optional<BinId> FindReplacementSource(const CmSv& item, const ActionCall& call, BinId current, bool doubled) {
    const PsOptionBlock* options = item.Options();
    if (!options) return std::nullopt;
    const DeviceDescription& description = *item.Description();
    const auto sheetOf = [&](PaperId paper) {
        return doubled ? GetDoubledPaper(paper, MatchesVariantString(item.Context(), Variant::International)) : paper;
    };

    // CHANGEPAPER skips this block, so it searches for a source even if the current one would do.
    if (!call.Is("CHANGEPAPER")) {
        const PaperListRow* form = FindPaperByChoiceKeyword(item.Context(), call.Word(1));
        if (!form) return std::nullopt;
        const DeviceSize size{static_cast<std::uint32_t>(form->width), static_cast<std::uint32_t>(form->length)};
        if (SourceTakesPaper(description, *options, current, sheetOf(form->paperId), size, IsBinding(item.Settings())))
            return std::nullopt;
    }
    // A keyword that is not found here stands for the printer's default paper, so the search still
    // has a paper to go by.
    const PaperId paper = FindPaperByKeyword(call.Word(1)).value_or(description.features.defaultPaper);
    return FindSourceForPaper(description, *options, sheetOf(paper));
}

// If InserterLower is asked for but not listed, Manual is tried, then Auto. Callers must be ready
// for null when none of them is in the list.
const CmSvChoice* FindSourceOrFallback(const CmSvMulti& item, BinId source) {
    for (const BinId candidate : {source, BinId::Manual, BinId::Auto}) {
        if (const CmSvChoice* choice = item.FindValue(candidate)) return choice;
    }
    return nullptr;
}

}  // namespace vms
