/*
 * Builds the rows for the page frame and for the three printed texts as compile-time constants,
 * with no item classes of their own. The frame is a plain value: its row names the DEVMODE field
 * and the table of choices. The three texts share the template PrintPosition, whose load and store
 * lambdas turn one word of flags into a single choice and back. Both depend on kPositions starting
 * with the choice that prints nothing.
 */
#include "items/page_setup/layout_option_items.h"

#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

constexpr Choice kEdgings[] = {
    {"NONE", Edging::None, IDS_EDGING_NONE, 0, 0, {IDI_EDGING_NONE}},
    {"SOLIDLINE", Edging::SolidLine, IDS_EDGING_SOLID, 1, 0, {IDI_EDGING_SOLID}},
    {"DASHLINE", Edging::DashLine, IDS_EDGING_DASHED, 2, 0, {IDI_EDGING_DASHED}},
    {"DOTTEDLINE", Edging::DottedLine, IDS_EDGING_DOTTED, 3, 0, {IDI_EDGING_DOTTED}},
    {"DASHDOT", Edging::DashDot, IDS_EDGING_DASH_DOT, 4, 0, {IDI_EDGING_DASH_DOT}},
    {"DASHDOTDOT", Edging::DashDotDot, IDS_EDGING_DASH_DOT_DOT, 5, 0, {IDI_EDGING_DASH_DOT_DOT}},
    {"SHADESOLIDLINE", Edging::ShadeSolidLine, IDS_EDGING_SHADOW, 6, 0, {IDI_EDGING_SHADOW}},
    {"TRANSPARENCY", Edging::Transparency, IDS_EDGING_TRANSPARENCY, 7, 0, {IDI_EDGING_TRANSPARENCY}},
    {"DOUBLELINE", Edging::DoubleLine, IDS_EDGING_DOUBLE, 8, 0, {IDI_EDGING_DOUBLE}},
    {"PAGEBORDER", Edging::PageBorder, IDS_EDGING_CROP_MARKS, 9, 0, {IDI_EDGING_CROP_MARKS}},
    {"CORNER", Edging::Corner, IDS_EDGING_CORNER_MARKS, 10, 0, {IDI_EDGING_CORNER_MARKS}},
};

// Sits in the same value column as the TextPosition members, so it must differ from the value of
// each position, or Is(kNotPrinted) could not tell them apart.
constexpr int kNotPrinted = 0;

// The unprinted choice must stay first, because loading falls back to ChoiceAt(0).
constexpr Choice kPositions[] = {
    {"NONE", kNotPrinted, IDS_POSITION_NONE, 0},
    {"UPPERLEFT", TextPosition::UpperLeft, IDS_POSITION_UPPER_LEFT, 1},
    {"UPPERCENTER", TextPosition::UpperCentre, IDS_POSITION_UPPER_CENTER, 2},
    {"UPPERRIGHT", TextPosition::UpperRight, IDS_POSITION_UPPER_RIGHT, 3},
    {"LOWERLEFT", TextPosition::LowerLeft, IDS_POSITION_LOWER_LEFT, 4},
    {"LOWERCENTER", TextPosition::LowerCentre, IDS_POSITION_LOWER_CENTER, 5},
    {"LOWERRIGHT", TextPosition::LowerRight, IDS_POSITION_LOWER_RIGHT, 6},
};

/// A text that is switched off keeps its position in the word. A word that names no single position shows none.
template <Flags<TextPosition> LayoutBlock::* Word>
constexpr ComboItem PrintPosition(std::string_view key, ItemId id, int control, int label, SdkId request) {
    // The lambdas capture nothing. The field reaches them through the template argument Word, so
    // each instantiation has its own pair of functions and the row can still be a constant.
    return {
        .key = key,
        .id = id,
        .control = control,
        .related = {label},
        .load =
            [](CmSvMulti& item, const FullDevmode& devmode) {
                const Flags<TextPosition> word = devmode.layout.*Word;
                // The word holds two facts: Printed says whether the text appears, the other bits
                // say where. The flag is taken off before the lookup because the choices hold bare
                // positions.
                const ItemValue position = word.Has(TextPosition::Printed)
                                               ? ItemValue(word.Without(TextPosition::Printed))
                                               : ItemValue(kNotPrinted);
                // The fallback runs when no choice has the value, as when Printed is set together
                // with two positions.
                return item.SelectValue(position) || item.Select(item.ChoiceAt(0));
            },
        .store =
            [](CmSvMulti& item, FullDevmode& devmode) {
                Flags<TextPosition>& word = devmode.layout.*Word;
                // Assigning a position replaces the whole word, Printed included, so the flag has
                // to be set afterwards. For "NONE" the assignment is skipped and only the flag is
                // cleared: a word with UpperLeft and Printed becomes UpperLeft alone.
                if (!item.Is(kNotPrinted)) word = item.CurrentValue<TextPosition>();
                word.Set(TextPosition::Printed, !item.Is(kNotPrinted));
                return true;
            },
        .choices = kPositions,
        .sdk = {.ids = {request}, .reset = ResetTo(kNotPrinted)},
    };
}

}  // namespace

// Needs no load or store of its own, since the value of a choice is what layout.edging holds.
constexpr ComboItem CmSvCB_Edging{
    .key = "Layout$Edging",
    .id = ItemId::Edging,
    .control = IDC_EDGING,
    .related = {IDC_EDGING_LABEL},
    .look = kLargeIcons,
    .storage = IN_DEVMODE(layout.edging),
    .choices = kEdgings,
    .sdk = {.ids = {SdkId::Edging}, .reset = ResetTo(Edging::None)},
};

// The position rows differ only in field, key and ids. A reset through the SDK selects the choice
// that prints nothing.
constexpr ComboItem CmSvCB_PrintDatePosition = PrintPosition<&LayoutBlock::datePosition>(
    "Layout$PrintDatePosition", ItemId::PrintDatePosition, IDC_PRINT_DATE_POSITION, IDC_PRINT_DATE_POSITION_LABEL,
    SdkId::PrintDatePosition);
constexpr ComboItem CmSvCB_PrintUserPosition = PrintPosition<&LayoutBlock::userNamePosition>(
    "Layout$PrintUserPosition", ItemId::PrintUserPosition, IDC_PRINT_USER_POSITION, IDC_PRINT_USER_POSITION_LABEL,
    SdkId::PrintUserPosition);
constexpr ComboItem CmSvCB_PrintPagePosition = PrintPosition<&LayoutBlock::pageNumberPosition>(
    "Layout$PrintPagePosition", ItemId::PrintPagePosition, IDC_PRINT_PAGE_POSITION, IDC_PRINT_PAGE_POSITION_LABEL,
    SdkId::PrintPagePosition);

constexpr ButtonItem CmSvPB_LayoutDefault{"Lyop$Default", ItemId::LayoutOptionsDefault, IDC_DEFAULTS};
constexpr ButtonItem CmSvPB_FormatSettings{"Lyop$FormatSettings", ItemId::FormatSettingsButton, IDC_FORMAT_SETTINGS};

}  // namespace vms
