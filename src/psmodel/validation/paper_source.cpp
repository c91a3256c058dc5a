// Where a job's sheets come from: its own pages, inserted sheets, covers and transparencies.

#include <algorithm>

#include "base/text.h"
#include "core/lists/listed_paper_sizes.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sources/inserter_sources.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_lists.h"
#include "psmodel/sources/source_rows.h"
#include "psmodel/validation/source_context.h"

namespace vms {
namespace {

// DropInsertions puts the tab count back to this when a job may not insert sheets.
constexpr std::uint8_t kTabsInASet = 5;
constexpr MediaType kNoTabPaper{0};

// Decided in steps: the two-sided flag and dmDuplex must both ask for it, then the paper's own
// entry may allow it. A paper without a duplex entry gets a second chance only if it is Custom,
// where the feeding sources and the free-size rule decide.
bool PrintsBothSides(const ValidationContext& v) {
    if (!v.job.printFlags.Has(PrintFlag::TwoSided) || v.pub.dmDuplex == DMDUP_SIMPLEX) return false;
    const PaperRecord& paper = v.job.outputSize;
    const PaperEntry* entry = v.description.FindPaper(paper.code);
    if (entry && IsPresent(entry->finishing.duplex)) return true;
    return paper.code == PaperId::Custom && FeedsFromFreeSizeSources(v.target, v.options) && TakesFreeSizeTwoSided(v);
}

// The device's own bins are searched first and the optional source units only while nothing has
// been found, so the first match wins. A source without an entry, such as one that is no physical
// bin, gives false.
bool IsOutputSizeFromMainSource(const SourceContext& c) {
    const BinEntry* bin = FindById(c.v.device.bins, c.MainSource());
    for (const SourceUnitEntry& unit : c.v.device.options.sourceUnits.units) {
        if (!bin) bin = FindById(unit.bins, c.MainSource());
    }
    return bin && std::ranges::count(bin->papers, c.paper) != 0;
}

bool AsksForBinding(const SourceContext& c) {
    return c.v.source.model.output.flags.Has(OutputFlag::PerfectBinding);
}

/// The source when it can supply such sheets, otherwise one that takes the job's paper.
BinId UsableSourceFor(const SourceContext& c, InserterUse use, BinId source) {
    // Inserter trays are judged by the inserter rules for this use, other sources by the usable
    // list built in the constructor. With perfect binding, the replacement is looked up for the
    // body paper instead of the job's paper.
    const ValidationContext& v = c.v;
    const bool usable = IsInstalledInserterTray(v, source)
                            ? IsInserterSourceUsable(v.description, v.options, source, use, AsksForBinding(c))
                            : c.IsUsable(source);
    if (usable) return source;
    return FindSourceForPaper(v.description, v.options, AsksForBinding(c) ? v.part.output.bodyPaper : c.paper);
}

// A stored job is the one case that needs a feature before it may take inserted sheets or covers.
bool OperationTakesExtraSheets(const ValidationContext& v) {
    return v.job.operation != JobOperation::Store || v.Has(Feature::InsertSheetsInMailbox);
}

// Moves the main source in two steps when its bin does not list the paper: first to the default
// bin, then to Manual if that bin does not list it either. Auto skips the first step, so an
// unlisted paper goes straight to Manual. Selecting by media type, or a selection other than
// AllPages, leaves the source alone.
void FitMainSourceToSize(SourceContext& c) {
    if (c.MainSource() == BinId::ByMediaType || c.v.Has(Feature::SelectByPaperType) ||
        c.v.source.paperSource.selection != PaperSelection::AllPages || IsOutputSizeFromMainSource(c)) {
        return;
    }
    if (c.MainSource() != BinId::Auto) c.SetMainSource(c.v.device.defaultBin);
    if (!IsOutputSizeFromMainSource(c)) c.SetMainSource(BinId::Manual);
}

// Transparency has its own conditions and can survive spooling in the printer; no other selection
// can. AllPages also gets false there, which is harmless because LimitPaperSelection then puts
// AllPages in its place.
bool IsSelectionPossible(const SourceContext& c) {
    const ValidationContext& v = c.v;
    if (c.selection == PaperSelection::Transparency) {
        return HasTransparencyMedia(v.description) && !v.Has(Feature::NoTransparencyInterleaving) &&
               c.IsOfficeSize(c.paper) && (!v.SpoolsInPrinter() || v.Has(Feature::TransparencyWhenSpooled));
    }
    return !v.SpoolsInPrinter() && (c.selection != PaperSelection::AddCover || v.Has(DeviceOption::DuplexUnit));
}

void LimitPaperSelection(SourceContext& c) {
    if (!IsSelectionPossible(c)) c.selection = PaperSelection::AllPages;
}

// Brings the whole insertion group back to its defaults, including slots beyond the old count, so
// that no stale sheet is left in the record. The selection goes back to AllPages only if it was
// InsertSheet; another selection stays.
void DropInsertions(SourceContext& c) {
    SourcePart& part = c.part;
    if (c.selection == PaperSelection::InsertSheet) c.selection = PaperSelection::AllPages;
    part.sheets.Clear(kInsertedSheetFlags);
    // Both shift units follow the region, so they agree with each other even if the job asked for
    // different ones.
    part.createdTabShiftUnit = part.insertedTabShiftUnit =
        c.v.international ? ShiftUnit::Inches : ShiftUnit::Millimetres;
    part.insertionCount = 0;
    std::ranges::fill(part.insertions, Insertion{});
    part.tabCount = kTabsInASet;
    part.tabPaper.media = kNoTabPaper;
}

// The sheet stores an index, so it is turned into a source, fitted, and turned back. A sheet of
// kind kWithSource must also come from a source that can feed tabs, on a device that can output
// them; otherwise the model's default source replaces the one just found.
void FitInsertionSource(const SourceContext& c, Insertion& sheet) {
    const ValidationContext& v = c.v;
    BinId source = UsableSourceFor(c, InserterUse::InsertedSheet, PaperSourceByIndex(sheet.sourceIndex));
    if (sheet.Kind() == Insertion::kWithSource &&
        !(HasPaperSource(v.model, source) && CanFeedTabsFrom(v.model, v.options, source, v.international) &&
          CanOutputTabs(v.model, v.options))) {
        source = GetDefaultPaperSource(v.model);
    }
    sheet.sourceIndex = static_cast<std::uint8_t>(PaperSourceIndex(source));
}

void LimitInsertions(SourceContext& c) {
    const ValidationContext& v = c.v;
    SourcePart& part = c.part;
    // Leaves before any fitting, since DropInsertions has already reset all that the rest of this
    // method would check.
    if (!KeepsInsertedSheets(v.model, v.coreData.header.spoolMode, v.job.operation)) return DropInsertions(c);

    // Index paper that cannot be fed or output becomes plain insertion paper. The whole flag group
    // is removed first so that the two kinds are not set together.
    if (part.sheets.Has(SheetFlag::IndexPaper) && !(HasTabMedia(v.description) && CanOutputTabs(v.model, v.options))) {
        part.sheets = part.sheets.Without(kInsertedSheetFlags) | SheetFlag::InsertionPaper;
    }
    part.insertionCount = std::clamp<std::int16_t>(part.insertionCount, 0, kMaxInsertions);
    const int lastPage = LastInsertedPage(v.model);
    // Runs over all slots, not just the counted ones, so unused slots are emptied too. With a
    // count of 3, slots 0 to 2 are fitted if their page is within lastPage and the rest are reset;
    // a count of -1 is clamped to 0 and resets them all.
    for (int index = 0; index < kMaxInsertions; ++index) {
        Insertion& sheet = part.insertions[index];
        if (index < part.insertionCount && sheet.page <= lastPage) {
            FitInsertionSource(c, sheet);
        } else {
            sheet = {};
        }
    }
}

// Has to follow LimitInsertions, because DropInsertions clears the tab media. On a model with tab
// media, the pair of standard media and no tab paper is then given the first index paper type; any
// other choice is kept.
void NameATabPaper(SourceContext& c) {
    MediaSelection& tabs = c.part.tabPaper;
    if (!HasTabMedia(c.v.description)) {
        tabs.media = kNoTabPaper;
    } else if (tabs == MediaSelection{kStandardMedia, kNoTabPaper}) {
        tabs.media = kFirstIndexPaperType;
    }
}

// The unrestricted feature lifts the limits on spooling, region, booklets and selection, but not
// the one on stored jobs, which is tested before it.
bool AreCoversPossible(const SourceContext& c) {
    const ValidationContext& v = c.v;
    if (!v.Has(Feature::Covers) || !OperationTakesExtraSheets(v)) return false;
    return v.Has(Feature::CoversUnrestricted) ||
           (!v.SpoolsInPrinter() && v.international && !(v.IsBooklet() && c.twoSided) &&
            !IsOneOf(c.selection, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}));
}

// The first of the paper types that is a tab sheet decides, by whether the job uses it.
bool PrintsOnTabs(SourceContext& c) {
    using enum PaperSelection;
    const SourcePart& part = c.part;
    if (!part.flags.Has(SourceFlag::SelectByType)) return false;
    // The range test depends on the order of the PaperSelection enumerators. If otherPages is a
    // tab sheet and the selection is Transparency, the answer is false at once, even when
    // firstPage is a tab sheet too.
    if (c.v.IsTabMedia(part.otherPages)) return c.selection <= InsertSheet && c.selection != Transparency;
    if (c.v.IsTabMedia(part.firstPage)) return IsOneOf(c.selection, {FirstLast, FirstSecondLast, AddCover});
    if (c.v.IsTabMedia(part.secondPage)) return c.selection == FirstSecondLast;
    return c.v.IsTabMedia(part.lastPage) && IsOneOf(c.selection, {FirstLast, FirstSecondLast});
}

// If covers are impossible, flags, sides, media and sources are all reset. If they merely clash
// with tab sheets, the flags alone are cleared, and both cover sources are still fitted so that
// they name something the device can feed.
void LimitCovers(SourceContext& c) {
    SourcePart& part = c.part;
    if (!AreCoversPossible(c)) {
        part.sheets.Clear(kCoverFlags);
        part.frontCoverSides = part.backCoverSides = PrintedSides::None;
        part.frontCover.media = part.backCover.media = MediaType::Plain;
        part.frontCoverSource = part.backCoverSource = BinId::Cassette1;
        return;
    }
    if (part.sheets.HasAny(kCoverFlags) && PrintsOnTabs(c)) part.sheets.Clear(kCoverFlags);
    part.frontCoverSource = UsableSourceFor(c, InserterUse::FrontCover, part.frontCoverSource);
    part.backCoverSource = UsableSourceFor(c, InserterUse::BackCover, part.backCoverSource);
}

// The shift flags depend on the features and the job's paper, but the two tab paper sizes are
// corrected in every case: a size that is no office size becomes the device's default paper.
void LimitTabShift(SourceContext& c) {
    const ValidationContext& v = c.v;
    if (!v.Has(Feature::TabShift) || !v.Has(DeviceFunction::TabShift) ||
        (v.Has(Feature::NoTabsOnLedgerOrCustom) && IsOneOf(c.paper, {PaperId::Ledger, PaperId::Custom}))) {
        c.part.flags.Clear({SourceFlag::InsertedTabNotShifted, SourceFlag::CreatedTabNotShifted});
    }
    for (PaperId* size : {&c.part.insertedTabPaper, &c.part.createdTabPaper}) {
        if (!c.IsOfficeSize(*size)) *size = v.device.defaultPaper;
    }
}

void DropMissingFeedFunctions(SourceContext& c) {
    constexpr std::pair<SourceFlag, Feature> kFunctions[] = {
        {SourceFlag::ManualTwoSided, Feature::ManualDuplex},
        {SourceFlag::ContinuousFeed, Feature::ContinuousFeed},
        {SourceFlag::PauseForManualFeed, Feature::PauseForManualFeed},
        {SourceFlag::TraySwitching, Feature::TraySwitching},
        {SourceFlag::MatchFeedDirection, Feature::MatchFeedDirection},
    };
    for (const auto& [flag, feature] : kFunctions) {
        if (!c.v.Has(feature)) c.part.flags.Clear(flag);
    }
    // Manual two-sided printing needs more than its feature: one paper for all pages, the manual
    // feeder as main source, and no automatic two-sided printing.
    if (c.selection != PaperSelection::AllPages || c.MainSource() != BinId::Manual || c.twoSided) {
        c.part.flags.Clear(SourceFlag::ManualTwoSided);
    }
}

// The asked source stays only if the feature, the usable list, the cassette ban and the model all
// agree. One failure is enough to fall back to the manual feeder or the first cassette, as the
// feeders prefer.
void LimitTransparencySource(SourceContext& c) {
    const ValidationContext& v = c.v;
    BinId& source = c.block.transparencyBin;
    const bool refusedCassette =
        v.Has(Feature::NoTransparencyFromCassettes) && IsOneOf(source, {BinId::Cassette1, BinId::Cassette2});
    if (v.Has(Feature::TransparencySource) && c.IsUsable(source) && !refusedCassette &&
        CanChooseTransparencySource(v.model, v.options)) {
        return;
    }
    source = PrefersManualFeed(v.model, v.options.feeders) ? BinId::Manual : BinId::Cassette1;
}

// Where the cover settings are on offer, they take the place of this older switch.
void LimitInserterCover(SourceContext& c) {
    const ValidationContext& v = c.v;
    if (!v.Has(Feature::InserterCover)) return;
    // Layout, selection and stapling are read from the asked settings, not from c.selection, which
    // earlier rules may have put back to AllPages.
    const FullDevmode& asked = v.source;
    const bool saddleStitched =
        asked.job.pageLayout == PageLayout::Booklet && asked.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    const bool coversOffered = v.international && asked.paperSource.selection == PaperSelection::AllPages &&
                               v.job.operation != JobOperation::Store && !v.SpoolsInPrinter() && !saddleStitched;
    if (coversOffered || !v.HasAny(Finisher::InsertionUnit)) c.block.flags.Clear(PaperSourceFlag::Inserter);
}

// With a fixed main source, the name loaded in that source overwrites the asked one, and an
// unknown source leaves it as it is. With Auto, the asked name survives only if some source holds
// it, and is emptied otherwise.
void FollowLoadedPaperName(SourceContext& c) {
    if (!IsSet(c.v.device.paperNamesSupported) || c.selection != PaperSelection::AllPages) return;
    const auto sources = SourcesWithName(c.v.options);
    if (c.MainSource() != BinId::Auto) {
        const auto source = std::ranges::find(sources, c.MainSource(), &SourceSetting::bin);
        if (source != sources.end()) CopyText(c.block.paperName, AnsiToWideACP(FieldText(source->paperName)));
        return;
    }
    // Source names are ANSI and the job's name is wide, so the asked name is converted once before
    // it is compared.
    const std::string asked = WideToAnsiACP(FieldText(c.block.paperName));
    const auto holdsIt = [&](const SourceSetting& source) { return FieldText(source.paperName) == asked; };
    if (std::ranges::none_of(sources, holdsIt)) CopyText(c.block.paperName, L"");
}

// The order is part of the logic. The main source and the selection are settled first, and
// LimitInsertions may still change the selection, so the rules for covers, feed functions and
// paper names come after it.
constexpr Rule<SourceContext> kRules[] = {
    FitMainSourceToSize,      LimitPaperSelection,     ValidateMediaBySource, ValidateMediaByType,
    LimitInsertions,          NameATabPaper,           LimitCovers,           LimitTabShift,
    DropMissingFeedFunctions, LimitTransparencySource, LimitInserterCover,    FollowLoadedPaperName,
};

}  // namespace

// Members are initialised in the order they are declared, so v must be declared before
// usableSources and twoSided, which read it. Both are worked out once here, before a rule runs.
SourceContext::SourceContext(ValidationContext& validation)
    : v(validation), usableSources(BuildUsableSourceList(v.description, v.options)), twoSided(PrintsBothSides(v)) {}

bool SourceContext::IsUsable(BinId source) const {
    return std::ranges::count(usableSources, source) != 0;
}

bool IsInstalledInserterTray(const ValidationContext& v, BinId source) {
    return IsInserterSource(source) && (v.Has(Feature::BinderInserter) || v.HasAny(Finisher::AnyInserter));
}

// Models with the simple paper source also need the custom size to match a listed paper size;
// other models need only be free of the ban on custom duplex.
bool TakesFreeSizeTwoSided(const ValidationContext& v) {
    const PaperExtent size = v.job.outputSize.extent;
    return !v.Has(Feature::NoCustomSizeDuplex) &&
           (!v.Has(Feature::SimplePaperSource) || IsListedPaperSize(v.model, size.width, size.length));
}

// The asked source settings are copied first, since the rules correct that copy in place; copying
// later would undo their work.
void ValidatePaperSource(ValidationContext& v) {
    v.part.source = v.source.model.source;
    SourceContext context(v);
    ApplyRules(context, kRules);
}

}  // namespace vms
