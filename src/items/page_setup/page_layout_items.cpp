/*
 * Translates between one list of page layouts and the DEVMODE fields that express it, and offers
 * the page orders that suit the layout. PageLayoutValueFromSettings folds the kind of layout and
 * its N-up count or poster size into one PageLayoutChoice, and StoreLayout takes it apart again.
 * PageOrderItem uses the same function in Init to pick its list of orders. The layout icons depend
 * on colour and orientation and are rewritten in place, at init and when a rule asks for it. The
 * arithmetic needs PageLayoutChoice, NupPages, PosterSize and kLayoutIcons to keep the same order.
 */
#include "items/page_setup/page_layout_items.h"

#include "context/ui/dialog_controls.h"
#include "items/item_manager.h"
#include "items/oriented_choices.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

using enum PageLayoutChoice;

// The last number is the SDK value, which is separate from the choice's own value: six pages is 3
// in PageLayoutChoice but 10 for the SDK, and the posters start at 20.
constexpr Choice kLayouts[] = {
    {"NUP_1PAGES", OnePage, IDS_LAYOUT_1_UP, 0},          {"NUP_2PAGES", TwoPages, IDS_LAYOUT_2_UP, 1},
    {"NUP_4PAGES", FourPages, IDS_LAYOUT_4_UP, 2},        {"NUP_6PAGES", SixPages, IDS_LAYOUT_6_UP, 10},
    {"NUP_8PAGES", EightPages, IDS_LAYOUT_8_UP, 3},       {"NUP_9PAGES", NinePages, IDS_LAYOUT_9_UP, 4},
    {"NUP_16PAGES", SixteenPages, IDS_LAYOUT_16_UP, 5},   {"POSTER_2X2", Poster2x2, IDS_LAYOUT_POSTER_2X2, 20},
    {"POSTER_3X3", Poster3x3, IDS_LAYOUT_POSTER_3X3, 21}, {"POSTER_4X4", Poster4x4, IDS_LAYOUT_POSTER_4X4, 22},
};

// The plain icons of one layout. A layout that looks the same either way names one icon twice.
struct LayoutIcons {
    int portrait;
    int landscape;
};

/// In the order of kLayouts. The coloured and the greyed icons are further series in the same order.
constexpr LayoutIcons kLayoutIcons[] = {
    {IDI_LAYOUT_1_UP, IDI_LAYOUT_1_UP},
    {IDI_LAYOUT_2_UP, IDI_LAYOUT_2_UP_LANDSCAPE},
    {IDI_LAYOUT_4_UP, IDI_LAYOUT_4_UP},
    {IDI_LAYOUT_6_UP, IDI_LAYOUT_6_UP_LANDSCAPE},
    {IDI_LAYOUT_8_UP, IDI_LAYOUT_8_UP_LANDSCAPE},
    {IDI_LAYOUT_9_UP, IDI_LAYOUT_9_UP},
    {IDI_LAYOUT_16_UP, IDI_LAYOUT_16_UP},
    {IDI_LAYOUT_POSTER_2X2, IDI_LAYOUT_POSTER_2X2},
    {IDI_LAYOUT_POSTER_3X3, IDI_LAYOUT_POSTER_3X3},
    {IDI_LAYOUT_POSTER_4X4, IDI_LAYOUT_POSTER_4X4},
};
// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(kLayoutIcons) == std::size(kLayouts));
// The distance between the first icons of two series serves for the whole series, so the resource
// ids of the series must be spaced alike. If the first plain icon were 100 and the first coloured
// one 140, plain icon 103 would lead to 143.
constexpr int kToColorIcon = IDI_LAYOUT_1_UP_COLOR - IDI_LAYOUT_1_UP;
constexpr int kToGreyedIcon = IDI_LAYOUT_1_UP_GREYED - IDI_LAYOUT_1_UP;

// Replaces the images of the choices in place and leaves their values and the selection alone.
void SetLayoutIcons(CmSvMulti& item, bool color, std::int16_t orientation) {
    // A DEVMODE may hold neither orientation; the icons then stay as they were.
    if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) return;
    for (CmSvChoice& choice : item.Choices()) {
        // Indexed by the choice's value and not by its place in the list, so a shorter or
        // reordered list still gets the right icons. The values must stay within the table, 0 to
        // 9.
        const LayoutIcons& icons = kLayoutIcons[choice.value];
        const int icon =
            (orientation == DMORIENT_PORTRAIT ? icons.portrait : icons.landscape) + (color ? kToColorIcon : 0);
        // The greyed distance is added on top of the coloured one, so a greyed series has to
        // follow the coloured icons at the same distance as it follows the plain ones.
        choice.images = {static_cast<std::uint16_t>(icon), static_cast<std::uint16_t>(icon + kToGreyedIcon)};
    }
}

// Auto counts as colour here and in ResetLayoutIcons; the two must agree, or the icons would
// depend on which of them ran last.
void InitLayoutIcons(CmSvMulti& item, const FullDevmode& devmode) {
    const bool color = IsOneOf(devmode.job.colourMode, {ColourMode::Colour, ColourMode::Auto});
    SetLayoutIcons(item, color, devmode.pub.dmOrientation);
}

/// "RESET_ICN", a colour mode and an orientation.
bool ResetLayoutIcons(CmSvMulti& item, ActionCall& call) {
    const std::string_view colorMode = call.Word(1);
    const auto orientation = OrientationOfWord(call.Word(2));
    // The verb counts as a word, hence 3. A call with a wrong word is refused before any icon
    // changes.
    if (!call.Is("RESET_ICN", 3) || !IsOneOf(colorMode, {"COLOR", "AUTO", "MONO"}) || !orientation) return false;

    // This has to be a copy, as SetLayoutIcons overwrites the images of the very choice that
    // Current() points to.
    const ChoiceImages shown = item.Current()->images;
    SetLayoutIcons(item, colorMode != "MONO", *orientation);
    const HWND dialog = item.Manager().CurrentDialog();
    // Spares the control a redraw when the selected icon stays the same, as for one page when only
    // the orientation changes.
    if (dialog && item.Current()->images != shown) RedrawDlgItem(dialog, IDC_PAGE_LAYOUT);
    return true;
}

bool LoadLayout(CmSvMulti& item, const FullDevmode& devmode) {
    return item.SelectValue(PageLayoutValueFromSettings(devmode));
}

// Writes only the field that belongs to the chosen kind, so nupPages keeps its value while a
// poster is chosen. One page leaves Scaling in place, because LoadLayout shows scaling as OnePage,
// and storing what was loaded must not switch it off.
bool StoreLayout(CmSvMulti& item, FullDevmode& devmode) {
    const int value = item.CurrentValue();
    // The tests run from the highest range down, since each checks only a lower bound: 7 to 9 are
    // posters, 1 to 6 are N-up, and 0 is left. NinePages, 5, is stored as NupPages 5 - 1 = 4;
    // Poster3x3, 8, as PosterSize 8 - 7 = 1.
    if (value >= ToRaw(Poster2x2)) {
        devmode.job.pageLayout = PageLayout::Poster;
        devmode.layout.posterSize = static_cast<PosterSize>(value - ToRaw(Poster2x2));
    } else if (value >= ToRaw(TwoPages)) {
        devmode.job.pageLayout = PageLayout::Nup;
        devmode.layout.nupPages = static_cast<NupPages>(value - ToRaw(TwoPages));
    } else if (devmode.job.pageLayout != PageLayout::Scaling) {
        // This ends a booklet too, so whoever makes one stores it after this item.
        devmode.job.pageLayout = PageLayout::Normal;
    }
    return true;
}

/// The preview steps through one, two and four pages only.
bool SelectClickedLayout(CmSvMulti& item, const PreviewClick& click) {
    // The click's action is compared as a PageLayoutChoice, so 0, 1 and 2 pass and anything higher
    // is refused before the selection is touched.
    return click.action <= static_cast<std::uint32_t>(FourPages) && SelectClickedAction(item, click);
}

constexpr Choice Order(std::string_view keyword, PageOrder order, unsigned text, std::uint16_t icon) {
    return {.keyword = keyword, .value = order, .text = text, .sdkValue = order, .images = {icon}};
}

// Works on a copy, so the shared constant keeps its own SDK value in the other lists.
constexpr Choice WithSdkValue(Choice choice, PageOrder sdkValue) {
    choice.sdkValue = sdkValue;
    return choice;
}

// Each order is a single constant, so that the lists below agree on its keyword, text and icon.
constexpr Choice kLeftToRight =
    Order("DIRECTION_LR", PageOrder::LeftToRight, IDS_ORDER_LEFT_TO_RIGHT, IDI_ORDER_LEFT_TO_RIGHT);
constexpr Choice kRightToLeft =
    Order("DIRECTION_RL", PageOrder::RightToLeft, IDS_ORDER_RIGHT_TO_LEFT, IDI_ORDER_RIGHT_TO_LEFT);
constexpr Choice kTopToBottom =
    Order("DIRECTION_UD", PageOrder::TopToBottom, IDS_ORDER_TOP_TO_BOTTOM, IDI_ORDER_TOP_TO_BOTTOM);
constexpr Choice kBottomToTop =
    Order("DIRECTION_DU", PageOrder::BottomToTop, IDS_ORDER_BOTTOM_TO_TOP, IDI_ORDER_BOTTOM_TO_TOP);
constexpr Choice kAcrossFromLeft =
    Order("DIRECTION_LUR", PageOrder::AcrossFromLeft, IDS_ORDER_ACROSS_FROM_LEFT, IDI_ORDER_ACROSS_FROM_LEFT);
constexpr Choice kDownFromLeft =
    Order("DIRECTION_LUD", PageOrder::DownFromLeft, IDS_ORDER_DOWN_FROM_LEFT, IDI_ORDER_DOWN_FROM_LEFT);
constexpr Choice kAcrossFromRight =
    Order("DIRECTION_RUL", PageOrder::AcrossFromRight, IDS_ORDER_ACROSS_FROM_RIGHT, IDI_ORDER_ACROSS_FROM_RIGHT);
constexpr Choice kDownFromRight =
    Order("DIRECTION_RUD", PageOrder::DownFromRight, IDS_ORDER_DOWN_FROM_RIGHT, IDI_ORDER_DOWN_FROM_RIGHT);

constexpr Choice kSideBySideOrders[] = {kLeftToRight, kRightToLeft};
constexpr Choice kStackedOrders[] = {kTopToBottom, kBottomToTop};
// With two pages the orientation decides between side by side and stacked. ResetValue follows the
// same split when it picks a default.
constexpr OrientedChoices kTwoPageOrders{kSideBySideOrders, kStackedOrders};
constexpr Choice kGridOrders[] = {kAcrossFromLeft, kDownFromLeft, kAcrossFromRight, kDownFromRight};

// While the order has no effect, other programs number two of the orders the other way round.
constexpr Choice kAllOrders[] = {
    kLeftToRight,
    kRightToLeft,
    kTopToBottom,
    kBottomToTop,
    kAcrossFromLeft,
    WithSdkValue(kDownFromLeft, PageOrder::AcrossFromRight),
    WithSdkValue(kAcrossFromRight, PageOrder::DownFromLeft),
    kDownFromRight,
};

// Swaps its list of choices to fit the layout, from a DEVMODE in Init and on the rules' verbs in
// DoAction.
class PageOrderItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Sets the choices only; selecting a value among them is left to LoadValue.
    bool Init(const FullDevmode& devmode) override {
        const PageLayoutChoice layout = PageLayoutValueFromSettings(devmode);
        if (layout == TwoPages) {
            SetChoicesFor(*this, kTwoPageOrders, devmode.pub.dmOrientation);
        } else if (layout >= FourPages && layout <= SixteenPages) {
            // Relies on the enum's order: 2 to 6 are the layouts from four to sixteen pages. They
            // share one list in both orientations.
            SetChoices(kGridOrders);
        } else {
            // One page and the posters end up here, as do scaling and a booklet, which count as
            // OnePage.
            SetChoices(kAllOrders);
        }
        return true;
    }

    // The verb is the only word allowed: an orientation stands for the two-page list, "NUP4" for
    // the grid list, and "DEFAULT" goes back to the driver's defaults.
    bool DoAction(ActionCall& call) override {
        if (call.words.size() != 1) return false;
        if (const auto orientation = OrientationOfWord(call.Verb())) {
            SetChoicesFor(*this, kTwoPageOrders, *orientation);
        } else if (call.Is("NUP4")) {
            SetChoices(kGridOrders);
        } else if (call.Is("DEFAULT")) {
            // The list comes first, as a value can only be selected from the choices in place.
            Init(DriverDefaults());
            LoadValue(DriverDefaults());
        } else {
            return false;
        }
        return AnswerWithCurrent(call);
    }

    // The default depends on the settings, so the row gives no fixed reset value. Two pages get
    // LeftToRight in portrait and TopToBottom otherwise; other counts get AcrossFromLeft.
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        if (Settings().layout.nupPages != NupPages::Two) return SelectForRequest(FindValue(PageOrder::AcrossFromLeft));
        const bool portrait = Settings().pub.dmOrientation == DMORIENT_PORTRAIT;
        return SelectForRequest(FindValue(portrait ? PageOrder::LeftToRight : PageOrder::TopToBottom));
    }
};

}  // namespace

PageLayoutChoice PageLayoutValueFromSettings(const FullDevmode& devmode) {
    const LayoutBlock& layout = devmode.layout;
    // The bound keeps a stray count from passing as a poster: sixteen pages is 5 in NupPages, and
    // a 6 would become 1 + 6 = 7, which is Poster2x2.
    if (devmode.job.pageLayout == PageLayout::Nup && layout.nupPages <= NupPages::Sixteen) {
        return static_cast<PageLayoutChoice>(ToRaw(TwoPages) + ToRaw(layout.nupPages));
    }
    // A posterSize of 1 gives 7 + 1 = 8, Poster3x3. A size past FourByFour falls through to
    // OnePage.
    if (devmode.job.pageLayout == PageLayout::Poster && layout.posterSize <= PosterSize::FourByFour) {
        return static_cast<PageLayoutChoice>(ToRaw(Poster2x2) + ToRaw(layout.posterSize));
    }
    return OnePage;
}

// Has load and store functions instead of a storage, because the value is spread over
// job.pageLayout, nupPages and posterSize.
constexpr ComboItem CmSvCB_Layout{
    .key = "Layout$PageLayout",
    .id = ItemId::PageLayout,
    .control = IDC_PAGE_LAYOUT,
    .related = {IDC_PAGE_LAYOUT_LABEL},
    .look = kLargeIcons,
    .load = LoadLayout,
    .store = StoreLayout,
    .choices = kLayouts,
    .init = InitLayoutIcons,
    .action = ResetLayoutIcons,
    .sdk = {.ids = {SdkId::PageLayout}, .reset = ResetTo(OnePage)},
    .preview = PreviewTarget::PageLayout,
    .onPreview = SelectClickedLayout,
};

// The choices given here are only a start: PageOrderItem::Init replaces them according to the
// layout.
constexpr ComboItem CmSvCB_PageOrder{
    .key = "Layout$PageOrder",
    .id = ItemId::PageOrder,
    .control = IDC_PAGE_ORDER,
    .related = {IDC_PAGE_ORDER_LABEL},
    .look = kLargeIcons,
    .storage = IN_DEVMODE(layout.pageOrder),
    .choices = kAllOrders,
    .sdk = {.ids = {SdkId::PageOrder}},
    .make = Make<PageOrderItem>,
};

}  // namespace vms
