/*
 * Connects the controls and SDK requests for tab sheets with the source part of the DEVMODE: paper
 * type and size, whether the image is shifted, how far, and in which unit. The rows at the end
 * name the storage of each value, and the classes add the answers to requests from other programs.
 * Those answers depend on other items, found through the item manager: the list of sheet kinds
 * tells whether tabs may be inserted, and the shift switch decides whether a width or a size may
 * be set. A change of unit makes the width item refresh.
 */
#include "pcitems/inserts/tab_items.h"

#include "base/text.h"
#include "context/display_names.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "pcitems/choice_rules.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/inserts/tab_shift_item.h"
#include "pcitems/request_utility.h"
#include "resources/inserts/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// The DEVMODE flags say that a tab is not shifted, so on is 0 and off is 1.
constexpr int kShiftOn = 0;
constexpr int kShiftOff = 1;

constexpr Choice kCreateUnits[] = {
    {.keyword = "SHIFTUNITMM", .value = ShiftUnit::Millimetres, .control = IDC_TAB_CREATE_UNIT_MM},
    {.keyword = "SHIFTUNITINCH", .value = ShiftUnit::Inches, .control = IDC_TAB_CREATE_UNIT_INCH},
};
constexpr Choice kInsertUnits[] = {
    {.keyword = "SHIFTUNITMM", .value = ShiftUnit::Millimetres, .control = IDC_INSERT_SHIFT_UNIT_MM},
    {.keyword = "SHIFTUNITINCH", .value = ShiftUnit::Inches, .control = IDC_INSERT_SHIFT_UNIT_INCH},
};

constexpr Choice kCreateShifts[] = {
    {.keyword = "SHIFT_ON", .value = kShiftOn, .control = IDC_TAB_CREATE_SHIFT_ON},
    {.keyword = "SHIFT_OFF", .value = kShiftOff, .control = IDC_TAB_CREATE_SHIFT_OFF},
};
// The SDK numbers are not the values: a request with 2 means off, whose value is 1. Requests
// therefore have to be looked up by SDK number.
constexpr Choice kInsertShifts[] = {
    {.keyword = "SHIFT_ON", .value = kShiftOn, .sdkValue = 1, .control = IDC_TAB_INSERT_SHIFT_ON},
    {.keyword = "SHIFT_OFF", .value = kShiftOff, .sdkValue = 2, .control = IDC_TAB_INSERT_SHIFT_OFF},
};

constexpr Choice kTabPaperSizes[] = {
    {"LETTER", PaperId::Letter, IDS_PAPER_LETTER, 2},
    {"A4", PaperId::A4, IDS_PAPER_A4, 1},
};

// The SDK number is the position of the paper, 0 or 1, and Take hands it on as the side mode when
// there is a media library.
constexpr Choice kTabPapers[] = {
    {"INDEXTAB_1", kFirstTabPaper, IDS_TAB_PAPER_1, 0},
    {"INDEXTAB_2", kSecondTabPaper, IDS_TAB_PAPER_2, 1},
};
// Differs from kTabPapers only in the texts, so keywords, values and SDK numbers hold for both
// lists.
constexpr Choice kLibraryTabPapers[] = {
    {"INDEXTAB_1", kFirstTabPaper, IDS_LIBRARY_TAB_PAPER_1, 0},
    {"INDEXTAB_2", kSecondTabPaper, IDS_LIBRARY_TAB_PAPER_2, 1},
};

template <ItemId Width>
void ShowWidthInNewUnit(CmSvMulti& item, FullDevmode&) {
    // Only the display is marked as out of date; the stored width is not touched here. The width
    // item may be absent, in which case there is nothing to refresh.
    if (auto* width = item.Manager().Find<CmSvDigit>(Width)) width->needsRefresh = true;
}

/// A DEVMODE whose unit was never chosen gets that of the language DLL.
bool LoadInsertUnit(CmSvMulti& item, const FullDevmode& devmode) {
    // A unit that was chosen is loaded like any other switch. The steps below are for Unset alone.
    if (devmode.model.source.insertedTabShiftUnit != ShiftUnit::Unset) return LoadSwitchChoice(item, devmode);
    item.SelectValue(item.User().ShowsInches() ? ShiftUnit::Inches : ShiftUnit::Millimetres);
    // The default is written back only when the DEVMODE being loaded is the item's own, which the
    // addresses tell. Another DEVMODE is const here and stays Unset, and the load still succeeds.
    return &devmode != &item.Settings() || StoreSwitchChoice(item, item.Settings());
}

/// The international variant takes requests about tabs only while the rules let tabs be inserted.
bool IsStrict(const CmSv& item) {
    return MatchesVariantString(item.Context(), Variant::International);
}

/// Nothing on the models that have no choice of the kind of sheet.
std::optional<bool> MayInsertTabs(const CmSv& item) {
    // The answer has three states: usable, not usable, and nothing when the item or its IndexPaper
    // choice does not exist. Callers must decide what nothing means, and the two TabsAreRuledOut
    // below decide differently.
    const auto* kinds = item.Manager().Find<CmSvMulti>(ItemId::InsertSheet);
    const CmSvChoice* tabs = kinds ? kinds->FindValue(InsertedSheetKind::IndexPaper) : nullptr;
    return tabs ? std::optional(tabs->IsUsable()) : std::nullopt;
}

CmSvMulti* FindInsertShift(const CmSv& item) {
    return item.Manager().Find<CmSvMulti>(ItemId::TabInsertShift);
}

// Chooses between the two tab papers and answers requests about them. With a media library,
// counts, lists and values go through PCSDKUTL; without one they come from this item's own
// choices. The requests that pass a buffer first go through RefuseRequest.
class TabPaperTypeItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool Init(const FullDevmode&) override {
        SetChoices(HasLibrary() ? kLibraryTabPapers : kTabPapers);
        return true;
    }

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest(buffer)) return *refusal;
        // The names are records of a fixed size, while the paper numbers use the size given in the
        // item's SDK row.
        buffer.Write<std::uint32_t>(id == SdkId::IndexPaperTypeNames ? kTabPaperNameSize : Sdk().size);
        return SdkResult::Done;
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest(buffer)) return *refusal;
        if (HasLibrary()) return PCSDKUTL::QueryValue(Context(), id, SdkOpCode::Count, buffer);
        // This count and the lists must agree, since the caller sizes its buffer by it. Both
        // therefore go by the selectable choices.
        buffer.Write<std::uint32_t>(static_cast<std::uint32_t>(CountSelectable()));
        return SdkResult::Done;
    }

    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest(buffer)) return *refusal;
        if (HasLibrary()) return PCSDKUTL::QueryValue(Context(), id, SdkOpCode::List, buffer);
        const size_t written = id == SdkId::IndexPaperTypeNames ? ListNames(buffer) : ListNumbers(buffer);
        // An empty list is reported as Refused and not as a list of length zero.
        return written != 0 ? SdkResult::Done : SdkResult::Refused;
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest(buffer)) return *refusal;
        if (HasLibrary()) return PCSDKUTL::GetSideMode(buffer, Settings());
        if (!Current()->visible) return SdkResult::NotSupported;
        WriteSdkNumber(buffer, Current()->sdkValue.value_or(0));
        return SdkResult::Done;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest(buffer)) return *refusal;
        // The rules come before the number, so while tabs are ruled out even an unknown number
        // gives Refused and not NotSupported.
        if (TabsAreRuledOut()) return SdkResult::Refused;
        const CmSvChoice* paper = FindSdkValue(ReadSdkNumber(buffer));
        if (!paper) return SdkResult::NotSupported;
        // With a media library, whether the single choice is usable is not asked.
        if (!HasLibrary() && !paper->IsUsable()) return SdkResult::Refused;
        // Choosing a tab paper by request also makes the inserted sheets the paper selection of
        // the job.
        Settings().paperSource.selection = PaperSelection::InsertSheet;
        return Take(*paper);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        // A reset needs no buffer, so it checks the paper directly instead of calling
        // RefuseRequest, which would fail on a null one.
        if (!HoldsTabPaper()) return SdkResult::NotSupported;
        // The front choice is INDEXTAB_1 in both tables, so their order sets the default.
        return TabsAreRuledOut() ? SdkResult::Refused : Take(Choices().front());
    }

private:
    bool HasLibrary() const { return Has(Feature::MediaLibrary); }
    // Where the kind of sheet cannot be chosen at all, MayInsertTabs gives nothing, which differs
    // from false, so the request goes on.
    bool TabsAreRuledOut() const { return IsStrict(*this) && MayInsertTabs(*this) == false; }
    size_t CountSelectable() const { return std::ranges::count_if(Choices(), &CmSvChoice::selectable); }

    // Looks at the medium in the DEVMODE and not at the selection, and accepts other tab media
    // besides the two listed papers.
    bool HoldsTabPaper() const {
        const MediaType paper = Settings().model.source.tabPaper.media;
        return paper == kFirstTabPaper || paper == kSecondTabPaper || IsTabMedia(paper);
    }

    std::optional<SdkResult> RefuseRequest(SdkBuffer buffer) const {
        // This test comes first, so without a tab paper the answer is NotSupported even when the
        // buffer is null. An empty result means that the request may go on.
        if (!HoldsTabPaper()) return SdkResult::NotSupported;
        return buffer ? std::nullopt : std::optional(SdkResult::Failed);
    }

    SdkResult Take(const CmSvChoice& paper) {
        Select(&paper);
        int position = paper.sdkValue.value_or(0);
        return HasLibrary() ? PCSDKUTL::SetSideMode(&position, Settings()) : SdkResult::Done;
    }

    size_t ListNumbers(SdkBuffer buffer) const {
        size_t written = 0;
        for (const CmSvChoice& paper : Choices()) {
            // The index counts written entries, not choices, so a skipped paper leaves no gap. If
            // only INDEXTAB_2 is selectable, its number 1 goes to index 0.
            if (paper.selectable) WriteSdkNumber(buffer, paper.sdkValue.value_or(0), written++);
        }
        return written;
    }

    /// The caller's buffer has room for as many as the count said.
    size_t ListNames(SdkBuffer buffer) const {
        size_t written = 0;
        for (const MediaEntry& medium : GetMediaNameRecords(Context())) {
            // The names come from the media records, which are not filtered by what is selectable,
            // so the count has to limit them. With one selectable paper only the first matching
            // record is written.
            if (written == CountSelectable() || !IsOneOf(medium.id, {MediaType::Tab1, MediaType::Tab2})) continue;
            TabPaperName name;
            CopyText(name.text, medium.name);
            buffer.Write<TabPaperName>(name, written++);
        }
        return written;
    }
};

/// Other programs count in hundredths of a millimetre, and their changes switch the unit to millimetres.
class InsertShiftWidthItem : public TabShiftItem {
public:
    InsertShiftWidthItem(CmSvConflict& manager, const DigitItem& row)
        : TabShiftItem(manager, row, &SourcePart::insertedTabShiftUnit, IDC_INSERT_SHIFT_WIDTH_RANGE) {}

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // The product is formed in 64 bits so that it cannot overflow before the cast. A stored
        // 127 is returned as 1270.
        WriteSdkNumber(buffer, static_cast<int>(std::int64_t{Number()} * kSdkSteps));
        return SdkResult::Done;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        if (TabsAreRuledOut()) return SdkResult::Refused;
        // The division drops the remainder, so 1279 gives 127, the same as 1270. The range is in
        // stored steps and has to be checked after it.
        const int width = ReadSdkNumber(buffer) / kSdkSteps;
        if (!range.Contains(width) || Settings().model.source.insertedTabShiftUnit > ShiftUnit::Inches)
            return SdkResult::NotSupported;
        const CmSvMulti* shift = FindInsertShift(*this);
        // The strict variant wants the width to be visible and, where shifting can be switched
        // off, the shift to be on. A missing shift item counts as not on.
        if (IsStrict(*this) && (!visible || (ShiftCanBeOff() && !(shift && shift->Is(kShiftOn)))))
            return SdkResult::Refused;
        return TakeMillimetres(width);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        // In tenths of a millimetre, the stored step: half an inch is 12.7 mm, hence 127.
        constexpr int kHalfAnInch = 127;
        if (TabsAreRuledOut()) return SdkResult::Refused;
        CmSvMulti* shift = FindInsertShift(*this);
        // In the strict variant SetValue refuses a width while the shift is off, so the reset
        // switches the shift on and stores it before the width.
        if (IsStrict(*this) && ShiftCanBeOff() && shift && shift->SelectValue(kShiftOn)) shift->StoreValue(Settings());
        return TakeMillimetres(kHalfAnInch);
    }

private:
    static constexpr int kSdkSteps = 10;

    // Unlike in TabPaperTypeItem, nothing from MayInsertTabs counts as ruled out here: the strict
    // variant needs a clear yes.
    bool TabsAreRuledOut() const { return IsStrict(*this) && MayInsertTabs(*this) != true; }
    bool ShiftCanBeOff() const { return Options() && Options()->functions.Has(DeviceFunction::TabShift); }

    SdkResult TakeMillimetres(int width) {
        // This changes the unit without going through its item, which is why that item is reloaded
        // at the end. Otherwise its buttons could still show inches.
        Settings().model.source.insertedTabShiftUnit = ShiftUnit::Millimetres;
        SetNumber(width);
        WriteStorage(Settings());
        Manager().ReloadItems(Settings(), {ItemId::InsertShiftUnit});
        return SdkResult::Done;
    }
};

// Switches the shift of inserted tabs on request. SetValue and ResetValue both end in Set, so a
// reset is subject to the same conditions as a value from outside.
class InsertShiftItem : public AlwaysReadable<CmSvRadioButton> {
public:
    using AlwaysReadable::AlwaysReadable;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        return buffer ? Set(ReadSdkNumber(buffer)) : SdkResult::Failed;
    }
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        const CmSvChoice* shifted = FindValue(kShiftOn);
        return shifted && shifted->sdkValue ? Set(*shifted->sdkValue) : SdkResult::Failed;
    }

private:
    SdkResult Set(int sdkValue) {
        // The shift applies to tabs only, and the kind kWithSource of the first insertion is what
        // marks them.
        if (Settings().model.source.insertions[0].Kind() != Insertion::kWithSource) return SdkResult::Refused;
        return SelectForRequest(FindVisibleSdkValue(*this, sdkValue));
    }
};

/// The size counts only for tabs whose image is not shifted.
class InsertPaperItem : public AlwaysReadable<CmSvComboBox> {
public:
    using AlwaysReadable::AlwaysReadable;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        return buffer ? Set(ReadSdkNumber(buffer)) : SdkResult::Failed;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (!Description()) return SdkResult::Failed;
        // The default size follows the printer's language: Letter with SDK number 2 for US
        // English, A4 with number 1 for any other.
        const bool american = Description()->identity.language == Language::EnglishUs;
        const CmSvChoice* paper = FindValue(american ? PaperId::Letter : PaperId::A4);
        return paper && paper->sdkValue ? Set(*paper->sdkValue) : SdkResult::Failed;
    }

private:
    SdkResult Set(int sdkValue) {
        const CmSvMulti* shift = FindInsertShift(*this);
        if (!shift) return SdkResult::Failed;
        // A missing shift item is a failure, but a shift that is on is a refusal, because the size
        // then has no effect.
        return shift->Is(kShiftOff) ? SelectForRequest(FindVisibleSdkValue(*this, sdkValue)) : SdkResult::Refused;
    }
};

}  // namespace

// A job on tab paper.

constexpr DigitItem PCSvDGT_IndexPaperShiftWidth{
    .key = "PaperSource$TabCreateShift",
    .id = ItemId::TabCreateShiftWidth,
    .control = IDC_TAB_CREATE_SHIFT_WIDTH,
    .related = {IDC_TAB_CREATE_SHIFT_WIDTH_LABEL, IDC_TAB_CREATE_SHIFT_WIDTH_RANGE},
    .look = {.spin = IDC_TAB_CREATE_SHIFT_WIDTH_SPIN, .maxDigits = 4},
    .storage = IN_DEVMODE(model.source.createdTabShift),
    .range = TabShiftItem::kRange,
    .action = MarkChanged,
    .make = Make<TabShiftItem, &SourcePart::createdTabShiftUnit, IDC_TAB_CREATE_SHIFT_WIDTH_RANGE>,
};

// The unit is kept apart from the width, so afterStore has to tell the width item to show itself
// anew.
constexpr RadioItem PCSvRB_IndexPaperShiftUnit{
    .key = "PaperSource$TabCreateKind",
    .id = ItemId::TabCreateShiftUnit,
    .related = {IDC_TAB_CREATE_UNIT_LABEL, IDC_TAB_CREATE_UNIT_GROUP},
    .storage = IN_DEVMODE(model.source.createdTabShiftUnit),
    .load = LoadSwitchChoice,
    .afterStore = ShowWidthInNewUnit<ItemId::TabCreateShiftWidth>,
    .choices = kCreateUnits,
};

// Stored as a single flag with the reversed sense, so the order of the values in kCreateShifts
// must match a clear and a set bit.
constexpr RadioItem PCSvRB_TabCreateShift{
    .key = "Index$TabCreateShift",
    .id = ItemId::TabCreateShift,
    .related = {IDC_TAB_CREATE_SHIFT_LABEL},
    .storage = IN_DEVMODE(model.source.flags).Bits(SourceFlag::CreatedTabNotShifted),
    .load = LoadSwitchChoice,
    .store = StoreSwitchChoice,
    .choices = kCreateShifts,
};

constexpr ComboItem PCSvCB_TabCreatePaper{
    .key = "Index$TabCreatePaper",
    .id = ItemId::TabCreatePaper,
    .control = IDC_TAB_CREATE_PAPER,
    .related = {IDC_TAB_CREATE_PAPER_LABEL},
    .storage = IN_DEVMODE(model.source.createdTabPaper),
    .choices = kTabPaperSizes,
};

constexpr ButtonItem PCSvPB_IndexPaperCreationOK{"Index$OK", ItemId::TabPositionOk, IDOK};
constexpr ButtonItem PCSvPB_IndexPaperCreationCancel{"Index$Cancel", ItemId::TabPositionCancel, IDCANCEL};

// Inserted tabs.

constexpr ComboItem PCSvCB_IndexPaperType{
    .key = "Chapter$IndexPaperType",
    .id = ItemId::IndexPaperType,
    .control = IDC_INDEX_PAPER_TYPE,
    .storage = IN_DEVMODE(model.source.tabPaper.media),
    .sdk = {.ids = {SdkId::IndexPaperType, SdkId::IndexPaperTypeNames}},
    .make = Make<TabPaperTypeItem>,
};

// The range is shared with the width for created tabs, and InsertShiftWidthItem checks requests
// against it after converting them to stored steps.
constexpr DigitItem PCSvDGT_ShiftWidth{
    .key = "Chapter$ShiftWidth",
    .id = ItemId::InsertShiftWidth,
    .control = IDC_INSERT_SHIFT_WIDTH,
    .related = {IDC_INSERT_SHIFT_WIDTH_LABEL, IDC_INSERT_SHIFT_WIDTH_RANGE},
    .look = {.spin = IDC_INSERT_SHIFT_WIDTH_SPIN, .maxDigits = 4},
    .storage = IN_DEVMODE(model.source.insertedTabShift),
    .range = TabShiftItem::kRange,
    .action = MarkChanged,
    .sdk = {.ids = {SdkId::InsertShiftWidth}},
    .make = Make<InsertShiftWidthItem>,
};

// Loads through LoadInsertUnit, so unlike the unit for created tabs it can start from the unit of
// the user's language.
constexpr RadioItem PCSvRB_ShiftUnit{
    .key = "Chapter$ShiftUnit",
    .id = ItemId::InsertShiftUnit,
    .related = {IDC_INSERT_SHIFT_UNIT_GROUP, IDC_INSERT_SHIFT_UNIT_LABEL},
    .storage = IN_DEVMODE(model.source.insertedTabShiftUnit),
    .load = LoadInsertUnit,
    .afterStore = ShowWidthInNewUnit<ItemId::InsertShiftWidth>,
    .choices = kInsertUnits,
};

// The dialog reads and writes the flag through the switch functions; requests go through
// InsertShiftItem, which adds the test for tabs.
constexpr RadioItem PCSvRB_TabInsertShift{
    .key = "Index$TabInsertShift",
    .id = ItemId::TabInsertShift,
    .related = {IDC_TAB_INSERT_SHIFT_LABEL},
    .storage = IN_DEVMODE(model.source.flags).Bits(SourceFlag::InsertedTabNotShifted),
    .load = LoadSwitchChoice,
    .store = StoreSwitchChoice,
    .choices = kInsertShifts,
    .sdk = {.ids = {SdkId::TabInsertShift}},
    .make = Make<InsertShiftItem>,
};

// InsertPaperItem looks up the shift item by its id at each request, so the size can be set that
// way only while TabInsertShift exists and is off.
constexpr ComboItem PCSvCB_TabInsertPaper{
    .key = "Index$TabInsertPaper",
    .id = ItemId::TabInsertPaper,
    .control = IDC_TAB_INSERT_PAPER,
    .related = {IDC_TAB_INSERT_PAPER_LABEL},
    .storage = IN_DEVMODE(model.source.insertedTabPaper),
    .choices = kTabPaperSizes,
    .sdk = {.ids = {SdkId::TabInsertPaper}},
    .make = Make<InsertPaperItem>,
};

// The button keeps nothing in the DEVMODE, so the row names no storage, load or store.
constexpr ButtonItem PCSvPB_TabPaperDetails{
    .key = "Chapter$TabPaperDetails",
    .id = ItemId::TabPaperDetailsButton,
    .control = IDC_TAB_PAPER_DETAILS,
    .related = {IDC_INSERT_MEDIA_GROUP, IDC_INSERT_MEDIA_LABEL, IDC_INSERT_MEDIA, IDC_INSERT_MEDIA_BUTTON},
};

}  // namespace vms
