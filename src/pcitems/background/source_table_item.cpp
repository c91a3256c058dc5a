/*
 * Decides for the rules whether a paper source can feed a given paper, and supplies the paper size
 * column of the source table. CheckPaperSize finds the paper through the form table and the paper
 * list, and SheetOf replaces it by the larger sheet for some booklets. SourceFeeds then judges
 * sources that the table knows, and InserterFeeds the inserter trays named by keyword. All of it
 * only reads the settings.
 */
#include "pcitems/background/source_table_item.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/keywords/rule_keywords.h"
#include "items/background/table_items.h"
#include "items/item_manager.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"

namespace vms {
namespace {

using enum PaperId;

// Yields nothing if the choice has no bin row or its paper has no keyword. A free size is
// recognized first, since it is reported by one fixed word instead of its own keyword; without an
// option block that test is left out.
std::optional<CmSvTypedValue> GetBinPaper(const CmSv& item, const CmSvChoice& choice) {
    const BinListRow* bin = FindBinOfChoice(item, choice);
    if (!bin) return std::nullopt;
    const PsOptionBlock* options = item.Options();
    if (options && HoldsFreeSize({.paper = bin->paperId}, *options)) return CmSvTypedValue::Text("LOCALSTANDARED");
    const std::optional<std::string_view> keyword = FindKeyword(PaperKeywordTable(), bin->paperId);
    return keyword ? std::optional(CmSvTypedValue::Text(std::string(*keyword))) : std::nullopt;
}

constexpr CmSvSecondKey PCSv2ndKey_PaperSourceTable_PaperSize{"PaperSize", CmSvValueType::Choice, GetBinPaper};

constexpr CmSvSecondKey kSourceKeys[] = {
    PCSv2ndKey_PaperSourceTable_PaperSize,   CmSv2ndKey_PaperSourceTable_PaperOrient,
    CmSv2ndKey_PaperSourceTable_MediaType,   CmSv2ndKey_PaperSourceTable_TrayName,
    CmSv2ndKey_PaperSourceTable_PaperRemain, CmSv2ndKey_PaperSourceTable_Ftadel,
};

// Consulted only for words that are not keywords of the source table.
constexpr KeywordRow<BinId> kInserterTrays[] = {
    {"INSERTIONUNIT", BinId::Inserter},
    {"INSERTIONUNIT1", BinId::InserterUpper},
    {"INSERTIONUNIT2", BinId::InserterLower},
    {"INSERTIONUNIT3", BinId::InserterThird},
};

/// How other programs number an inserter's first tray. All trays of a three-tray inserter have its size range.
constexpr BinId kFirstNumberedTray{101};

// One row holds for the listed models and trays together. customSizesOf names the tray whose size
// range limits custom paper, and matters only where the papers include Custom.
struct InserterPapers {
    ModelSet models;
    std::initializer_list<BinId> trays;
    std::initializer_list<PaperId> papers;
    BinId customSizesOf = kFirstNumberedTray;
};

// The first row that fits both model and tray decides, and no later one is tried. Models 1036 to
// 1038 have a row for each tray because the trays differ: on 1037 the lower tray takes A3 and the
// upper one does not.
constexpr InserterPapers kInserterPapers[] = {
    {"1008, 1010",
     {BinId::Inserter},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Sra3, ArchB, ArchBExtra, Size11x17, Executive, Tabloid}},
    {"1024-1026, 1030",
     {BinId::Inserter},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Size11x17, Executive, Tabloid}},
    {"1001-1002, 1006-1007, 1009, 1021-1023",
     {BinId::InserterUpper, BinId::InserterLower, BinId::InserterThird},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Sra3, ArchB, ArchBExtra, Size11x17, Executive, Tabloid, Custom}},
    {"1036-1038", {BinId::InserterUpper}, {Letter, A4, JisB5, Executive, Custom}, BinId::InserterUpper},
    {"1036-1038",
     {BinId::InserterLower},
     {Size11x17, Tabloid, Letter, Legal, A4, A3, JisB5, JisB4, Executive, Sra3, ArchB, ArchBExtra, Custom},
     BinId::InserterLower},
};

bool Lists(const auto& list, auto value) {
    return std::ranges::find(list, value) != list.end();
}

/// A booklet that the device imposes is fed as sheets of twice the page size.
PaperId SheetOf(const CmSv& item, PaperId page) {
    const FullDevmode& settings = item.Settings();
    // Doubling needs the booklet layout and disabled spooling. On a printer with the
    // BookletProcess feature, the PDL option must be usable as well; otherwise the page keeps its
    // size.
    const bool doubled = settings.job.pageLayout == PageLayout::Booklet &&
                         item.User().GetCoreData()->header.spoolMode == SpoolMode::Disabled &&
                         (!item.Has(Feature::BookletProcess) || IsPdlOptionUsable(item.Context(), settings));
    return doubled ? GetDoubledPaper(page, MatchesVariantString(item.Context(), Variant::International)) : page;
}

bool SourceFeeds(const CmSvMulti& table, const CmSvChoice& choice, PaperId paper) {
    // The description and the option block are dereferenced without a test here, so the caller
    // must have checked both.
    const DeviceFeatures& device = table.Description()->features;
    const PsOptionBlock& options = *table.Options();
    const auto source = static_cast<BinId>(choice.value);
    // Looks through the bins of every optional unit for one that meets the given condition and
    // also lists the paper.
    const auto anyOptionalBin = [&](auto matches) {
        return std::ranges::any_of(device.options.sourceUnits.units, [&](const SourceUnitEntry& unit) {
            return std::ranges::any_of(unit.bins,
                                       [&](const BinEntry& bin) { return matches(bin) && Lists(bin.papers, paper); });
        });
    };

    if (options.feeders.Has(Feeder::EnvelopeFeeder)) {
        const BinId replaced = GetEnvelopeFeederSource(table.Model());
        const bool isEnvelope = anyOptionalBin([](const BinEntry& bin) { return bin.id == BinId::Envelope; });
        // The source that the envelope feeder takes over is judged by the envelope bins alone.
        // Returning here keeps the papers of its ordinary bin from counting.
        if (source == replaced) return isEnvelope;
        // The automatic source gains the envelope papers but loses nothing: for other papers the
        // tests below still apply.
        if (source == BinId::Auto && isEnvelope) return true;
    }
    // A match in the device's own bins settles it. A miss does not, because custom sizes and
    // optional units are still to be tried.
    if (const BinEntry* bin = FindById(device.bins, source); bin && Lists(bin->papers, paper)) return true;
    if (paper == Custom) {
        // The first source is the automatic choice, which may draw on any other.
        const bool anySource = table.IndexOf(choice) == 0;
        for (const SourceSetting& row : SourcesWithBin(options)) {
            // For the first source one row with a free size is enough, whichever bin it belongs
            // to; another source needs that row to be its own.
            if ((anySource || row.bin == source) && HoldsFreeSize(row, options)) return true;
        }
    }
    // Several units may offer a bin of one id; the fitted one has given the source its name.
    return anyOptionalBin([&](const BinEntry& bin) { return bin.id == source && bin.name == choice.text; });
}

bool InserterFeeds(const CmSv& item, BinId tray, const PaperListRow& form, PaperId paper) {
    const auto* row = std::ranges::find_if(kInserterPapers, [&](const InserterPapers& candidate) {
        return candidate.models.Has(item.Model()) && Lists(candidate.trays, tray);
    });
    if (row == std::end(kInserterPapers) || !Lists(row->papers, paper)) return false;
    const DeviceSize size{static_cast<std::uint32_t>(form.width), static_cast<std::uint32_t>(form.length)};
    // Being listed is enough for a named paper. Custom paper must also have a width and length
    // within the range of the row's tray.
    return paper != Custom || IsSizeInInserterRange(item.Model(), size, row->customSizesOf);
}

/// CHECKPAPERSIZE(source, paper).
bool CheckPaperSize(CmSvMulti& table, ActionCall& call) {
    // Other actions, a missing description and a missing option block all answer false, which lets
    // SourceFeeds rely on both pointers.
    if (!call.Is("CHECKPAPERSIZE") || !table.Description() || !table.Options()) return false;
    const auto* forms = table.Manager().Find<CmSvMulti>(ItemId::FormTable);
    const CmSvChoice* named = forms ? forms->FindKeyword(call.Word(2)) : nullptr;
    const PaperListRow* form =
        named ? FindPaper(table.Context().Core().GetPaperList(), static_cast<PaperId>(named->value)) : nullptr;
    // A keyword missing from the form table, a form missing from the paper list and a form of no
    // kind all end here with false.
    if (!form || form->kind == None) return false;

    const PaperId paper = SheetOf(table, form->kind);
    // The table's own keywords take precedence over the inserter words. A word found in neither
    // answers false.
    if (const CmSvChoice* source = table.FindKeyword(call.Word(1))) return SourceFeeds(table, *source, paper);
    const std::optional<BinId> tray = FindCode<BinId>(kInserterTrays, call.Word(1));
    return tray && InserterFeeds(table, *tray, *form, paper);
}

}  // namespace

// A form that is not in the paper list gives None, the same value as a listed form without a kind.
PaperId GetFormKind(const DriverContext& context, PaperId form) {
    const PaperListRow* row = FindPaper(context.Core().GetPaperList(), form);
    return row ? row->kind : None;
}

// Starts from the shared source table row and replaces its second keys and its action; the other
// fields stay as they are there.
constexpr VariantOf<ChoiceItem> PCSvMulti_PaperSourceTable{CmSvMulti_PaperSourceTable2, [](ChoiceItem& row) {
                                                               row.secondKeys = kSourceKeys;
                                                               row.action = CheckPaperSize;
                                                           }};

}  // namespace vms
