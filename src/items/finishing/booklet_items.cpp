/*
 * Defines the settings of the booklet dialog and how requests from other programs change them.
 * Several settings move in pairs: the printing method with the sheets per set, the margin with its
 * check box, and the fold with the application booklet switch. The requests therefore look up the
 * partner through the manager first, and report the partner's change with NoteSideChange, because
 * the caller named only the other item. Four of the settings are stored in the devmode's layout
 * block as bits or fields that the rows at the end describe.
 */
#include "items/finishing/booklet_items.h"

#include "context/orientation.h"
#include "items/item_manager.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// The margin is kept in tenths, so the limit of 30 mm is stored as 300.
constexpr int kTenthsPerMm = 10;
constexpr int kMaxMarginMm = 30;
constexpr int kMaxSheetsPerSet = 15;

constexpr Choice kPrintingMethods[] = {
    {.keyword = "ALLPAGESATONCE",
     .value = 0,
     .sdkValue = SdkBookletMethod::AllPagesAtOnce,
     .control = IDC_BOOKLET_ALL_PAGES},
    {.keyword = "DEVIDEINTOSETS",
     .value = BookletFlag::DivideIntoSets,
     .sdkValue = SdkBookletMethod::DivideIntoSets,
     .control = IDC_BOOKLET_DIVIDE_INTO_SETS},
};

// Both binding tables keep the same keywords, values and numbers in the same order; only texts and
// icons differ. LeftTop is thus "left" on a portrait sheet and "top" on a landscape one, and
// turning the sheet leaves the stored value valid.
constexpr Choice kPortraitBindings[] = {
    {"LT", BookletBinding::LeftTop, IDS_BOOKLET_BOUND_LEFT, 0, 0, {IDI_BOOKLET_LEFT, IDI_BOOKLET_LEFT_GREYED}},
    {"RB", BookletBinding::RightBottom, IDS_BOOKLET_BOUND_RIGHT, 1, 0, {IDI_BOOKLET_RIGHT, IDI_BOOKLET_RIGHT_GREYED}},
};

constexpr Choice kLandscapeBindings[] = {
    {"LT", BookletBinding::LeftTop, IDS_BOOKLET_BOUND_TOP, 0, 0, {IDI_BOOKLET_TOP, IDI_BOOKLET_TOP_GREYED}},
    {"RB",
     BookletBinding::RightBottom,
     IDS_BOOKLET_BOUND_BOTTOM,
     1,
     0,
     {IDI_BOOKLET_BOTTOM, IDI_BOOKLET_BOTTOM_GREYED}},
};

// The pages per sheet and the booklet flags can turn the sheet against dmOrientation, so the table
// is chosen by the resulting orientation and not by dmOrientation alone.
void InitBookletBindings(CmSvMulti& item, const FullDevmode& devmode) {
    const LayoutBlock& layout = devmode.layout;
    SetChoicesFor(item, kBookletBindings,
                  ToggleOrientationByFlag(layout.nupPages, layout.bookletFlags, devmode.pub.dmOrientation));
}

// Reports a side change only when SetOn answers true.
void SwitchAlong(CmSvOnOff& item, bool on) {
    if (item.SetOn(on)) item.Manager().NoteSideChange(item);
}

/// Action 0 switches the fold off and 1 on; either counts as a change.
bool SwitchClickedFold(CmSvOnOff& item, const PreviewClick& click) {
    if (click.action > 1) return false;
    item.SetOn(click.action == 1);
    return true;
}

}  // namespace

// The base class answers first, and its result stands unless the pages are divided into sets. Then
// the whole pair is written over it: with 4 sheets per set the caller gets {DivideIntoSets, 4}.
// Otherwise sheetsPerSet is not filled in here.
SdkResult PrintingMethodItem::GetValue(SdkId id, SdkBuffer buffer) {
    const SdkResult result = CmSvRadioButton::GetValue(id, buffer);
    if (result != SdkResult::Done || !Is(BookletFlag::DivideIntoSets)) return result;
    const auto* sheets = Manager().Find<CmSvNumeric>(ItemId::BookletSheetPerSets);
    if (!sheets) return SdkResult::Failed;
    buffer.Write<SdkBookletPrinting>({SdkBookletMethod::DivideIntoSets, static_cast<std::uint32_t>(sheets->Number())});
    return SdkResult::Done;
}

SdkResult PrintingMethodItem::SetValue(SdkId id, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    // The method is read alone first, because the count has a meaning only for DivideIntoSets.
    if (buffer.Read<SdkBookletMethod>() != SdkBookletMethod::DivideIntoSets)
        return CmSvRadioButton::SetValue(id, buffer);

    auto* sheets = Manager().Find<CmSvNumeric>(ItemId::BookletSheetPerSets);
    if (!sheets) return SdkResult::Failed;
    const std::uint32_t count = buffer.Read<SdkBookletPrinting>().sheetsPerSet;
    // The count is checked before the method is set, so that a bad count changes neither. With the
    // range 1 to 15, a request for 20 sheets ends here and the old method stays.
    if (!sheets->range.Contains(count)) return SdkResult::NotSupported;
    if (const SdkResult result = CmSvRadioButton::SetValue(id, buffer); result != SdkResult::Done) return result;
    sheets->SetNumber(static_cast<int>(count));
    Manager().NoteSideChange(*sheets);
    return SdkResult::Done;
}

// The range has to be renewed before the base class reads the entry, which may rely on it. When
// the up-down control yields no range, the last known one is kept.
bool SheetsPerSetItem::ReadControl(HWND dialog, int sender) {
    range = ReadSpinRange(dialog, spinId).value_or(range);
    return CmSvDigit::ReadControl(dialog, sender);
}

BookletMarginItem::BookletMarginItem(CmSvConflict& manager, const DigitItem& row)
    : MarginItem(manager, row, kTenthsPerMm) {}

Range BookletMarginItem::EntryRange(HWND dialog) const {
    return ReadSpinRange(dialog, spinId).value_or(ShownRange());
}

// The check box is looked up before the margin changes, so a failed lookup leaves the margin as it
// was. Once the margin is set, the box follows it: 55, which is 5.5 mm, switches it on, and 0
// switches it off.
SdkResult BookletMarginItem::SetValue(SdkId id, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    auto* useMargin = Manager().Find<CmSvOnOff>(ItemId::BookletUseMargin);
    if (!useMargin) return SdkResult::Failed;
    const SdkResult result = MarginItem::SetValue(id, buffer);
    if (result == SdkResult::Done) SwitchAlong(*useMargin, ReadSdkNumber(buffer) != 0);
    return result;
}

// The margin and its check box both come from the driver defaults, so here the box follows the
// default flag and not whether the margin is 0.
SdkResult BookletMarginItem::ResetValue(SdkId, SdkBuffer) {
    if (const auto refusal = RefuseReset()) return *refusal;
    auto* useMargin = Manager().Find<CmSvOnOff>(ItemId::BookletUseMargin);
    if (!useMargin) return SdkResult::Failed;
    LoadValue(DriverDefaults());
    SwitchAlong(*useMargin, DriverDefaults().layout.bookletFlags.Has(BookletFlag::UseMargin));
    return SdkResult::Done;
}

// Without the application booklet item nothing is changed, not even the fold. The fold itself is
// set without asking whether its check box is enabled.
SdkResult CenterFoldItem::FoldImposedBooklet(bool fold) {
    auto* appBooklet = Manager().Find<CmSvOnOff>(ItemId::AppBooklet);
    if (!appBooklet) return SdkResult::NotSupported;
    SetOn(fold);
    SwitchAlong(*appBooklet, fold);
    return SdkResult::Done;
}

// BookletFold goes past the base class and its checks, so the buffer has to be tested here. It
// takes 0 and 1 only; 2 is NotSupported.
SdkResult CenterFoldItem::SetValue(SdkId id, SdkBuffer buffer) {
    if (id != SdkId::BookletFold) return CmSvCheckBox::SetValue(id, buffer);
    if (!buffer) return SdkResult::Failed;
    const auto value = buffer.Read<std::uint32_t>();
    return value <= 1 ? FoldImposedBooklet(value == 1) : SdkResult::NotSupported;
}

SdkResult CenterFoldItem::ResetValue(SdkId id, SdkBuffer buffer) {
    return id == SdkId::BookletFold ? FoldImposedBooklet(false) : CmSvCheckBox::ResetValue(id, buffer);
}

// The binding row's init and action both pick from this pair, so they cannot disagree about the
// tables.
constexpr OrientedChoices kBookletBindings{kPortraitBindings, kLandscapeBindings};

// The row has no control of its own, since each choice names its radio button. The size is that of
// the whole pair, leaving room for the sheet count. The flag word is shared with "use margin" and
// the fold, hence the single bit.
constexpr RadioItem CmSvRB_PrintingMethod{
    .key = "Booklet$PrintingMethod",
    .id = ItemId::BookletPrintingMethod,
    .related = {IDC_BOOKLET_METHOD_GROUP, IDC_BOOKLET_METHOD_LABEL},
    .storage = IN_DEVMODE(layout.bookletFlags).Bits(BookletFlag::DivideIntoSets),
    .choices = kPrintingMethods,
    .sdk = {.ids = {SdkId::BookletPrintingMethod},
            .size = sizeof(SdkBookletPrinting),
            .reset = ResetToSdkValue(SdkBookletMethod::AllPagesAtOnce),
            .enabledWith = ItemId::BookletOptionsButton},
    .make = Make<PrintingMethodItem>,
};

// There is no SDK entry, because other programs reach this number through the printing method. The
// range given here holds until ReadControl takes one from the up-down control.
constexpr DigitItem CmSvDGT_SheetPerSets{
    .key = "Booklet$SheetPerSets",
    .id = ItemId::BookletSheetPerSets,
    .control = IDC_BOOKLET_SHEETS_PER_SET,
    .related = {IDC_BOOKLET_SHEETS_PER_SET_LABEL, IDC_BOOKLET_SHEETS_PER_SET_RANGE},
    .look = {.spin = IDC_BOOKLET_SHEETS_PER_SET_SPIN, .maxDigits = 2},
    .storage = IN_DEVMODE(layout.sheetsPerSet),
    .range = {1, kMaxSheetsPerSet},
    .initial = kMaxSheetsPerSet,
    .make = Make<SheetsPerSetItem>,
};

// The portrait choices are only the start: init replaces them to suit the loaded settings, and the
// action hands later calls to TurnChoices.
constexpr ComboItem CmSvCB_BookletBindingLocation{
    .key = "Booklet$BindingLocation",
    .id = ItemId::BookletBindingLocation,
    .control = IDC_BOOKLET_BINDING_LOCATION,
    .related = {IDC_BOOKLET_BINDING_LOCATION_LABEL},
    .look = kLargeIcons,
    .storage = IN_DEVMODE(layout.bookletBinding),
    .choices = kPortraitBindings,
    .init = InitBookletBindings,
    .action = [](CmSvMulti& item, ActionCall& call) { return TurnChoices(item, kBookletBindings, call); },
    .sdk = {.ids = {SdkId::BookletBindingLocation},
            .reset = ResetTo(BookletBinding::LeftTop),
            .enabledWith = ItemId::BookletOptionsButton},
};

constexpr CheckItem CmSvCK_UseMargin{
    .key = "Booklet$UseMargin",
    .id = ItemId::BookletUseMargin,
    .control = IDC_BOOKLET_USE_MARGIN,
    .storage = IN_DEVMODE(layout.bookletFlags).Bits(BookletFlag::UseMargin),
    .sdk = {.ids = {SdkIdOf(ItemId::BookletUseMargin)}, .mask = BookletFlag::UseMargin},
};

// The range runs from 0 to 300 tenths. No reset is given in the row, as BookletMarginItem takes it
// from the driver defaults.
constexpr DigitItem CmSvDGT_BookletMargin{
    .key = "Booklet$Margin",
    .id = ItemId::BookletMargin,
    .control = IDC_BOOKLET_MARGIN,
    .related = {IDC_BOOKLET_MARGIN_LABEL, IDC_BOOKLET_MARGIN_RANGE, IDC_BOOKLET_MARGIN_ICON},
    .look = {.spin = IDC_BOOKLET_MARGIN_SPIN},
    .storage = IN_DEVMODE(layout.bookletMargin),
    .range = {0, kMaxMarginMm* kTenthsPerMm},
    .sdk = {.ids = {SdkId::BookletMargin}, .enabledWith = ItemId::BookletOptionsButton},
    .make = Make<BookletMarginItem>,
};

// The two ids behave differently: CenterFoldStaple is handled as for a plain check box, while
// BookletFold also switches the application booklet.
constexpr CheckItem CmSvCK_CenterFoldStaple{
    .key = "Booklet$CenterFoldStaple",
    .id = ItemId::CenterFoldStaple,
    .control = IDC_CENTER_FOLD_STAPLE,
    .storage = IN_DEVMODE(layout.bookletFlags).Bits(BookletFlag::CentreFoldStaple),
    .sdk = {.ids = {SdkId::CenterFoldStaple, SdkId::BookletFold}, .reset = ResetTo(false)},
    .preview = PreviewTarget::CenterFold,
    .onPreview = SwitchClickedFold,
    .make = Make<CenterFoldItem>,
};

constexpr ButtonItem CmSvPB_BookletOK{"Book$OK", ItemId::BookletOk, IDOK};
constexpr ButtonItem CmSvPB_BookletCancel{"Book$Cancel", ItemId::BookletCancel, IDCANCEL};

}  // namespace vms
