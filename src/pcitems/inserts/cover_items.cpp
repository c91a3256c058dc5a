/*
 * Sets up the covers of a job: which there are, on which sides they are printed and from which
 * source their paper comes. A printed front cover takes the first pages, which an inserted sheet
 * may need as well. So a change of the covers or of the front sides is checked against the
 * inserted sheets, and on a conflict the front cover is left unprinted. FindSheetOnCover does the
 * comparing, and FindCoverConflict adds the conditions under which it matters. For the sources,
 * the lists are built from the settings, and a rule's question is answered with the keyword of a
 * source.
 */
#include "pcitems/inserts/cover_items.h"

#include "context/user_data.h"
#include "items/item_manager.h"
#include "pcitems/finishing/first_choice.h"
#include "pcitems/inserts/printed_sides.h"
#include "pcitems/inserts/sheet_sources.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// The two check boxes and the combo box of covers are views of the same bits: BOTH in the combo
// box is both boxes ticked.
constexpr Storage kSheets = IN_DEVMODE(model.source.sheets);

constexpr Choice kCovers[] = {
    {"NONE",
     0,
     IDS_NO_COVERS,
     {},
     0,
     {IDB_COVERS_NONE, IDB_COVERS_NONE_MASK, IDB_COVERS_NONE_GREYED, IDB_COVERS_NONE_GREYED_MASK}},
    {"FRONT",
     SheetFlag::FrontCover,
     IDS_FRONT_COVER_ONLY,
     {},
     0,
     {IDB_COVERS_FRONT, IDB_COVERS_FRONT_MASK, IDB_COVERS_FRONT_GREYED, IDB_COVERS_FRONT_GREYED_MASK}},
    {"BACK",
     SheetFlag::BackCover,
     IDS_BACK_COVER_ONLY,
     {},
     0,
     {IDB_COVERS_BACK, IDB_COVERS_BACK_MASK, IDB_COVERS_BACK_GREYED, IDB_COVERS_BACK_GREYED_MASK}},
    {"BOTH",
     kCoverFlags,
     IDS_BOTH_COVERS,
     {},
     0,
     {IDB_COVERS_BOTH, IDB_COVERS_BOTH_MASK, IDB_COVERS_BOTH_GREYED, IDB_COVERS_BOTH_GREYED_MASK}},
};

constexpr std::array kPrintedSides = PrintedSidesChoices(IDS_SIDE_NONE);

/// True when there was a conflict to report.
bool ReportCoverConflict(const CmSv& item, HWND dialog, PrintedSides coverSides) {
    const std::optional<MessageId> conflict = FindCoverConflict(item.Settings(), coverSides);
    // Without a message helper nothing is shown, but the conflict is still returned, so the caller
    // corrects the settings all the same.
    if (CmMessage* messages = item.User().GetMessageHelper(); messages && conflict)
        messages->ShowMessage(dialog, *conflict);
    return conflict.has_value();
}

bool IsSpoolingDisabled(const CmSv& item) {
    const CoreDataRecord* coreData = item.User().GetCoreData();
    return coreData && coreData->header.spoolMode == SpoolMode::Disabled;
}

class FrontSidesItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool ReadControl(HWND dialog, int sender) override {
        if (!CmSvComboBox::ReadControl(dialog, sender)) return false;
        if (ReportCoverConflict(*this, dialog, CurrentValue<PrintedSides>())) {
            // The control already shows the refused choice, so the value and the entry in the list
            // are both put back.
            SelectValue(PrintedSides::None);
            SelectEntry(GetDlgItem(dialog, controlId), 0);
        }
        return true;
    }

    /// The computer lays out a one-sided job with a gutter or a short-edge binding, and can then print only the front
    /// of a cover. Each request resets the sides, so the rules ask only when such a layout is chosen.
    bool DoAction(ActionCall& call) override {
        if (!call.Is("RESET")) return true;
        FullDevmode& settings = Settings();
        const bool oneSided =
            settings.pub.dmDuplex == DMDUP_SIMPLEX && !settings.job.printFlags.Has(PrintFlag::TwoSided);
        // Either is enough: a margin of 5 mm on a long edge counts just as a short-edge binding
        // without one.
        const bool laidOut = IsShortEdge(settings.layout.bindingLocation) || settings.layout.bindingMarginMm != 0;
        if (oneSided && laidOut && !IsSpoolingDisabled(*this)) {
            // Both covers are changed here, though the item is the front one, which is why the two
            // lists are reloaded.
            settings.model.source.frontCoverSides = settings.model.source.backCoverSides = PrintedSides::Front;
            Manager().ReloadItems(settings, {ItemId::FrontPrintSide, ItemId::BackPrintSide});
        }
        return true;
    }
};

class CoversItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool ReadControl(HWND dialog, int sender) override {
        if (!CmSvComboBox::ReadControl(dialog, sender)) return false;
        // True for FRONT and BOTH alike. A back cover alone needs no check, as the inserted sheets
        // are compared with the front one.
        const bool hasFront = Flags(CurrentValue<SheetFlag>()).Has(SheetFlag::FrontCover);
        if (hasFront && ReportCoverConflict(*this, dialog, Settings().model.source.frontCoverSides)) {
            Settings().model.source.frontCoverSides = PrintedSides::None;
            Manager().ReloadItems(Settings(), {ItemId::FrontPrintSide});
        }
        return true;
    }
};

template <InserterUse Use>
void ListCoverSources(CmSvMulti& item, const FullDevmode& devmode) {
    item.SetChoices(BuildSheetSourceChoices(item, devmode, Use));
}

/// A source that the list no longer has, since a drawer was taken away, gives way to the first.
bool LoadCoverSource(CmSvMulti& item, const FullDevmode& devmode) {
    return item.ReadStorage(devmode) || LoadFirstChoice(item, devmode);
}

/// Names the source for a paper and leaves it to the rule to choose that. INIT_CHECKPAPER holds only when the present
/// source will not do.
bool SuggestCoverSource(CmSvMulti& item, ActionCall& call) {
    const bool initial = call.Is("INIT_CHECKPAPER");
    if (!item.Description() || !(initial || call.Is("CHECKPAPER") || call.Is("CHANGEPAPER"))) return false;
    // The front cover of a booklet that the device imposes wraps the whole book.
    const bool doubled = item.Id() == ItemId::FrontCoverSource &&
                         item.Settings().job.pageLayout == PageLayout::Booklet && IsSpoolingDisabled(item);
    const std::optional<int> stored = item.GetStorage().Read(item, item.Settings());
    if (!stored) return false;
    const auto current = static_cast<BinId>(*stored);
    const std::optional<BinId> replacement = FindReplacementSource(item, call, current, doubled);
    const CmSvChoice* source = FindSourceOrFallback(item, replacement.value_or(current));
    if (!source) return false;
    call.result = CmSvTypedValue::Text(source->keyword);
    // CHECKPAPER and CHANGEPAPER hold even when the present source is kept, which is then named.
    // INIT_CHECKPAPER without a replacement answers false, although the result has been filled in.
    return replacement || !initial;
}

}  // namespace

// The front of the cover is page 1 and its back page 2, which it takes when printed on both sides.
// Sheets that carry no print are passed over. The answer is the first clash in the order of the
// insertions.
std::optional<SheetOnCover> FindSheetOnCover(const SourcePart& source, PrintedSides coverSides) {
    const auto printsPage = [](const Insertion& sheet, int page) {
        return sheet.page == page && sheet.Sides() != PrintedSides::None;
    };
    const auto takesBackOfCover = [&](const Insertion& sheet) {
        return coverSides == PrintedSides::Both && printsPage(sheet, 2);
    };

    constexpr MessageId kMessageOfKind[] = {MessageId::InsertConflictsWithCover, MessageId::ChapterConflictsWithCover};
    // The messages are indexed by kind: 0 is an insert, 1 a chapter, so their order matters. For
    // these kinds the first sheet settles the matter, and the second is not looked at.
    if (const Insertion& first = source.insertions[0]; first.Kind() < std::size(kMessageOfKind)) {
        return takesBackOfCover(first) ? std::optional(SheetOnCover{0, kMessageOfKind[first.Kind()]}) : std::nullopt;
    }
    // A printed tab on page 1 clashes whichever sides the cover prints, one on page 2 only with a
    // cover printed on both. With an unprinted tab at page 1, a printed one at page 2 and such a
    // cover, the answer is sheet 1.
    for (const size_t index : {0, 1}) {
        const Insertion& sheet = source.insertions[index];
        if (sheet.Kind() == Insertion::kWithSource && (printsPage(sheet, 1) || takesBackOfCover(sheet))) {
            return SheetOnCover{index, MessageId::TabConflictsWithCover};
        }
    }
    return std::nullopt;
}

// An unprinted cover is turned away before the search, which would otherwise report a printed tab
// on page 1 even for it.
std::optional<MessageId> FindCoverConflict(const FullDevmode& devmode, PrintedSides coverSides) {
    if (devmode.paperSource.selection != PaperSelection::InsertSheet || coverSides == PrintedSides::None)
        return std::nullopt;
    const auto conflict = FindSheetOnCover(devmode.model.source, coverSides);
    return conflict ? std::optional(conflict->message) : std::nullopt;
}

constexpr CheckItem PCSvCK_FrontCover{
    .key = "PaperSource$FrontCover",
    .id = ItemId::FrontCover,
    .control = IDC_FRONT_COVER,
    .storage = kSheets.Bits(SheetFlag::FrontCover),
};

constexpr CheckItem PCSvCK_BackCover{
    .key = "PaperSource$BackCover",
    .id = ItemId::BackCover,
    .control = IDC_BACK_COVER,
    .storage = kSheets.Bits(SheetFlag::BackCover),
};

constexpr ComboItem PCSvCB_CoverSettings{
    .key = "PaperSource$CoverSettings",
    .id = ItemId::CoverSettings,
    .control = IDC_COVER_SETTINGS,
    .related = {IDC_COVER_SETTINGS_LABEL, IDC_BACK_COVER_PICTURE, IDC_FRONT_COVER_PICTURE},
    .look = kLargeBitmaps,
    .storage = kSheets.Bits(kCoverFlags),
    .choices = kCovers,
    .make = Make<CoversItem>,
};

constexpr ComboItem PCSvCB_FrontPrintSide{
    .key = "PaperSource$FrontPrintSide",
    .id = ItemId::FrontPrintSide,
    .control = IDC_FRONT_PRINT_SIDE,
    .related = {IDC_FRONT_PRINT_SIDE_LABEL},
    .look = kPrintedSidesLook,
    .storage = IN_DEVMODE(model.source.frontCoverSides),
    .choices = kPrintedSides,
    .make = Make<FrontSidesItem>,
};

// A plain combo box is enough: the back cover has no conflict check, and the front item's RESET
// changes these sides too.
constexpr ComboItem PCSvCB_BackPrintSide{
    .key = "PaperSource$BackPrintSide",
    .id = ItemId::BackPrintSide,
    .control = IDC_BACK_PRINT_SIDE,
    .related = {IDC_BACK_PRINT_SIDE_LABEL},
    .look = kPrintedSidesLook,
    .storage = IN_DEVMODE(model.source.backCoverSides),
    .choices = kPrintedSides,
};

constexpr ComboItem PCSvCB_FrontCoverSource{
    .key = "PaperSource$FrontSource",
    .id = ItemId::FrontCoverSource,
    .control = IDC_FRONT_COVER_SOURCE,
    .related = {IDC_FRONT_COVER_SOURCE_LABEL, IDC_FRONT_COVER_SOURCE_ICON},
    .storage = IN_DEVMODE(model.source.frontCoverSource),
    .load = LoadCoverSource,
    .init = ListCoverSources<InserterUse::FrontCover>,
    .action = SuggestCoverSource,
};

// Shares its functions with the front source, apart from the list; the doubled sheet of a booklet
// does not apply to it.
constexpr ComboItem PCSvCB_BackCoverSource{
    .key = "PaperSource$BackSource",
    .id = ItemId::BackCoverSource,
    .control = IDC_BACK_COVER_SOURCE,
    .related = {IDC_BACK_COVER_SOURCE_LABEL, IDC_BACK_COVER_SOURCE_ICON},
    .storage = IN_DEVMODE(model.source.backCoverSource),
    .load = LoadCoverSource,
    .init = ListCoverSources<InserterUse::BackCover>,
    .action = SuggestCoverSource,
};

constexpr ButtonItem PCSvPB_FrontAndBackCoverOK{"Cover$OK", ItemId::CoverOk, IDOK};
constexpr ButtonItem PCSvPB_FrontAndBackCoverCancel{"Cover$Cancel", ItemId::CoverCancel, IDCANCEL};

}  // namespace vms
