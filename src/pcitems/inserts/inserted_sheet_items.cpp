/*
 * Ties the choices for inserted sheets, namely their kind, paper source and printed sides, to the
 * source part of the DEVMODE. The kind lives in source.sheets as flags; the source and the sides
 * are read from source.insertions[0]. Storing a new kind reloads the source and sides items, while
 * an SDK request that picks a source for tabs works the other way: it rewrites the insertions and
 * the flags, then reloads the kind and sides items. Dialog changes no longer reach the first
 * insertion once insertionCount is above zero.
 */
#include "pcitems/inserts/inserted_sheet_items.h"

#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "pcitems/choice_rules.h"
#include "pcitems/inserts/printed_sides.h"
#include "pcitems/inserts/sheet_sources.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/common/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// Each value is also a position in kFlagOfKind, so a new kind needs its entry at the same place in
// both tables.
constexpr Choice kSheetKinds[] = {
    {"INSERTIONPAPER", InsertedSheetKind::InsertionPaper, IDS_INSERTION_PAPER},
    {"CHAPTERPAPER", InsertedSheetKind::ChapterPaper, IDS_CHAPTER_PAPER},
    {"INDEXPAPER", InsertedSheetKind::IndexPaper, IDS_INDEX_PAPER},
    {"DEFAULT", InsertedSheetKind::None},  // without a text, so never listed
};

/// By InsertedSheetKind.
constexpr Flags<SheetFlag> kFlagOfKind[] = {
    SheetFlag::InsertionPaper, SheetFlag::ChapterPaper, SheetFlag::IndexPaper, {}};

constexpr std::array kPrintedSides = PrintedSidesChoices(IDS_NONE);

// The first flag in table order wins. With both ChapterPaper and IndexPaper set, the search stops
// at position 1 and ChapterPaper is selected.
bool LoadSheetKind(CmSvMulti& item, const FullDevmode& devmode) {
    const auto isSet = [&](Flags<SheetFlag> flag) { return devmode.model.source.sheets.Has(flag); };
    return item.SelectValue(std::ranges::find_if(kFlagOfKind, isSet) - kFlagOfKind);
}

bool StoreSheetKind(CmSvMulti& item, FullDevmode& devmode) {
    Flags<SheetFlag>& sheets = devmode.model.source.sheets;
    const Flags<SheetFlag> wanted = kFlagOfKind[item.CurrentValue()];
    // A kind that is already set needs no change, and returning here avoids a needless reload of
    // the source and the sides.
    if (sheets.HasAny(wanted)) return true;
    // For the None kind the wanted flags are empty, so this only clears the old kind, and no
    // reload follows.
    sheets.CopyFrom(wanted, kInsertedSheetFlags);
    if (wanted.Any()) item.Manager().ReloadItems(devmode, {ItemId::InsertPrintSide, ItemId::InsertPaperSource});
    return true;
}

/// Once there is a list of insertions, the first entry is no longer the items' to change.
Insertion* ChangeableInsertion(FullDevmode& devmode) {
    return devmode.model.source.insertionCount > 0 ? nullptr : devmode.model.source.insertions;
}

// The insertions keep their source as a one-byte index, which PaperSourceByIndex turns back into a
// BinId.
std::uint8_t IndexOfSource(BinId source) {
    return static_cast<std::uint8_t>(PaperSourceIndex(source));
}

class PrintSideItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool LoadValue(const FullDevmode& devmode) override {
        return SelectValue(devmode.model.source.insertions[0].Sides());
    }

    bool StoreValue(FullDevmode& devmode) override {
        // When there is a list of insertions this writes nothing and still counts as stored.
        if (Insertion* first = ChangeableInsertion(devmode)) first->SetSides(CurrentValue<PrintedSides>());
        return true;
    }

    /// Page 2 cannot be both the back of the front cover and the front of an inserted sheet.
    bool ReadControl(HWND dialog, int sender) override {
        if (!CmSvComboBox::ReadControl(dialog, sender)) return false;
        const SourcePart& source = Settings().model.source;
        if (Is(PrintedSides::Both) && source.sheets.Has(SheetFlag::InsertionPaper) &&
            source.frontCoverSides == PrintedSides::Both && source.insertions[0].page == 2) {
            // The message needs a helper, but the choice is undone with or without one.
            if (CmMessage* messages = User().GetMessageHelper())
                messages->ShowMessage(dialog, MessageId::InsertConflictsWithCover);
            SelectValue(PrintedSides::None);
            // The control must be set as well as the item, or the list would go on showing Both.
            SelectEntry(GetDlgItem(dialog, controlId), 0);
        }
        return true;
    }
};

// Picks the paper source of inserted sheets from a list built for the printer and the job. Besides
// the dialog it obeys paper changes through DoAction and SDK requests through GetValue and
// SetValue.
class SourceItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool Init(const FullDevmode& devmode) override {
        SetChoices(BuildSheetSourceChoices(*this, devmode, InserterUse::InsertedSheet));
        return true;
    }

    bool LoadValue(const FullDevmode& devmode) override {
        return SelectValue(PaperSourceByIndex(devmode.model.source.insertions[0].sourceIndex));
    }

    bool StoreValue(FullDevmode& devmode) override {
        if (!Current()) return false;
        if (Insertion* first = ChangeableInsertion(devmode)) first->sourceIndex = IndexOfSource(CurrentValue<BinId>());
        return true;
    }

    bool DoAction(ActionCall& call) override {
        // FindReplacementSource dereferences the description without a check, so no verb may get
        // past this line without one.
        if (!Description()) return false;
        if (call.Is("INIT")) return MarkChanged(*this, call);
        return (call.Is("CHECKPAPER") || call.Is("CHANGEPAPER")) && FollowPaper(call);
    }

    // The requests are about the source of tab sheets.

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (!buffer || !Options()) return SdkResult::Failed;
        // LoadValue selects what the DEVMODE holds, so the number returned is the stored source
        // and not whatever was selected before.
        if (!CanOutputTabs(Model(), *Options()) || !LoadValue(Settings())) return SdkResult::NotSupported;
        WriteSdkNumber(buffer, CurrentValue());
        return SdkResult::Done;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!buffer || !Options()) return SdkResult::Failed;
        const CmSvChoice* choice = FindValue(ReadSdkNumber(buffer));
        // A source that is not listed or cannot feed tabs is NotSupported; one that could feed
        // them but is not usable now is Refused.
        if (!choice || !FeedsTabs(static_cast<BinId>(choice->value))) return SdkResult::NotSupported;
        if (!choice->IsUsable()) return SdkResult::Refused;
        Select(choice);
        InsertTabsFrom(CurrentValue<BinId>());
        return SdkResult::Done;
    }

private:
    bool FollowPaper(ActionCall& call) {
        SourcePart& source = Settings().model.source;
        // Tab sheets keep their source, whatever paper the action names.
        if (source.sheets.Has(SheetFlag::IndexPaper)) return false;
        // The action is about inserted sheets, so when no kind is set insertion paper is switched
        // on first.
        if (source.sheets.None()) {
            source.sheets = SheetFlag::InsertionPaper;
            Manager().ReloadItems(Settings(), {ItemId::InsertSheet});
        }

        Insertion& first = source.insertions[0];
        // The index is taken as the current source only for kinds below kWithSource; otherwise the
        // search starts from None.
        const BinId current =
            first.Kind() < Insertion::kWithSource ? PaperSourceByIndex(first.sourceIndex) : BinId::None;
        const BinId wanted = FindReplacementSource(*this, call, current).value_or(current);
        if (!Select(FindSourceOrFallback(*this, wanted))) return false;
        first.sourceIndex = IndexOfSource(wanted);
        call.result = CmSvTypedValue::Text(Current()->keyword);
        return true;
    }

    // Dereferences the options, so the caller must have checked them, as SetValue does.
    bool FeedsTabs(BinId source) const {
        const bool international = MatchesVariantString(Context(), Variant::International);
        return HasPaperSource(Model(), source) && CanFeedTabsFrom(Model(), *Options(), source, international) &&
               CanOutputTabs(Model(), *Options());
    }

    void InsertTabsFrom(BinId bin) {
        SourcePart& source = Settings().model.source;
        // This has to be read before the loop, which changes that very entry. If the first
        // insertion already was a tab, all entries keep their kind and sides and only their source
        // changes.
        const bool wereTabs = source.insertions[0].Kind() == Insertion::kWithSource;
        for (Insertion& insertion : source.insertions) {
            insertion.sourceIndex = IndexOfSource(bin);
            if (wereTabs) continue;
            insertion.SetKind(Insertion::kWithSource);
            insertion.SetSides(PrintedSides::Front);
        }
        if (!source.sheets.Has(SheetFlag::IndexPaper))
            source.sheets.CopyFrom(SheetFlag::IndexPaper, kInsertedSheetFlags);
        // The exchange sets the selection and yields the old one, so the item is reloaded only
        // when the selection really changed.
        if (std::exchange(Settings().paperSource.selection, PaperSelection::InsertSheet) !=
            PaperSelection::InsertSheet) {
            Manager().ReloadItems(Settings(), {ItemId::PaperSelection});
        }
        Manager().ReloadItems(Settings(), {ItemId::InsertSheet, ItemId::InsertPrintSide});
    }
};

}  // namespace

constexpr ComboItem PCSvCB_InsertingSheet{
    .key = "Chapter$InsertSheet",
    .id = ItemId::InsertSheet,
    .control = IDC_INSERT_SHEET,
    .related = {IDC_INSERT_SHEET_LABEL},
    .load = LoadSheetKind,
    .store = StoreSheetKind,
    .choices = kSheetKinds,
};

// No choices or storage are named here, because SourceItem builds its list in Init and reads and
// writes the insertion itself.
constexpr ComboItem PCSvCB_PaperSource{
    .key = "Chapter$PaperSource",
    .id = ItemId::InsertPaperSource,
    .control = IDC_INSERT_PAPER_SOURCE,
    .related = {IDC_INSERT_PAPER_SOURCE_LABEL},
    .sdk = {.ids = {SdkId::InsertPaperSource}},
    .make = Make<SourceItem>,
};

constexpr ComboItem PCSvCB_PrintSide{
    .key = "Chapter$PrintSide",
    .id = ItemId::InsertPrintSide,
    .control = IDC_INSERT_PRINT_SIDE,
    .related = {IDC_INSERT_PRINT_SIDE_LABEL},
    .look = kPrintedSidesLook,
    .choices = kPrintedSides,
    .action = MarkChanged,
    .make = Make<PrintSideItem>,
};

constexpr ButtonItem PCSvPB_ChapterOK{"Chap$OK", ItemId::InsertingSheetOk, IDOK};

}  // namespace vms
