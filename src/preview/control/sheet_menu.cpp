/*
 * Adjusts and interprets the context menu of the sheet. The menu that ChooseSheetMenu names goes
 * through PrepareMenu, and ActionsOfMenuCommand turns the chosen command into actions for the
 * page; both read the same two tables, so a row added there is prepared and understood alike.
 * PrepareMenu lifts no greying and brings back no deleted command, so it needs a newly loaded menu
 * each time. AppendPopupMenu looks at the pop-up's commands once, so they must have been greyed
 * before.
 */
#include "preview/control/sheet_menu.h"

#include <algorithm>
#include <optional>

#include "preview/control/click_choices.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using Filter = std::function<bool(FilterCode)>;

struct LayoutCommand {
    UINT id;
    LayoutChoice pages;
    PrintStyle style;
};
constexpr LayoutCommand kLayoutCommands[] = {
    {IDCMD_ONE_SIDED_1_UP, LayoutChoice::OnePage, PrintStyle::OneSided},
    {IDCMD_ONE_SIDED_2_UP, LayoutChoice::TwoPages, PrintStyle::OneSided},
    {IDCMD_ONE_SIDED_4_UP, LayoutChoice::FourPages, PrintStyle::OneSided},
    {IDCMD_TWO_SIDED_1_UP, LayoutChoice::OnePage, PrintStyle::TwoSided},
    {IDCMD_TWO_SIDED_2_UP, LayoutChoice::TwoPages, PrintStyle::TwoSided},
    {IDCMD_TWO_SIDED_4_UP, LayoutChoice::FourPages, PrintStyle::TwoSided},
    {IDCMD_BOOKLET_1_UP, LayoutChoice::OnePage, PrintStyle::Booklet},
    {IDCMD_BOOKLET_2_UP, LayoutChoice::TwoPages, PrintStyle::Booklet},
    {IDCMD_BOOKLET_4_UP, LayoutChoice::FourPages, PrintStyle::Booklet},
};

struct ColourCommand {
    UINT id;
    ColourMode mode;
};
constexpr ColourCommand kColourCommands[] = {
    {IDCMD_MONO, ColourMode::Mono}, {IDCMD_COLOR, ColourMode::Colour}, {IDCMD_AUTO_COLOR, ColourMode::Auto}};

constexpr FilterCode kLayoutFilters[] = {FilterCode::PageLayout, FilterCode::Printing, FilterCode::OneSided,
                                         FilterCode::TwoSided};
constexpr FilterCode kColourFilters[] = {FilterCode::ColorMode, FilterCode::MonoChoice, FilterCode::ColorChoice,
                                         FilterCode::AutoColorChoice};

void Grey(HMENU menu, UINT command) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
}

void Check(HMENU menu, UINT command, bool checked) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Both halves of the command must pass. One page is not asked for as a choice: OnePage with
// OneSided needs PageLayout alone, while TwoPages with TwoSided needs PageLayout enabled, TwoPages
// selectable and TwoSided enabled.
bool RulesAllow(const LayoutCommand& command, bool throughBooklet, const ItemStates& states) {
    if (!states.IsEnabled(SdkId::PageLayout)) return false;
    if (command.pages != LayoutChoice::OnePage && !states.IsChoiceSelectable(SdkId::PageLayout, command.pages)) {
        return false;
    }
    if (command.style == PrintStyle::Booklet) return throughBooklet && states.IsEnabled(SdkId::Booklet);
    return command.style == PrintStyle::OneSided || states.IsEnabled(SdkId::TwoSided);
}

// Nothing for a layout that the menu does not offer.
std::optional<LayoutChoice> PresentPages(const FullDevmode& settings) {
    const PageLayout layout = settings.job.pageLayout;
    if (layout == PageLayout::Poster) return std::nullopt;
    if (layout != PageLayout::Booklet && layout != PageLayout::Nup) return LayoutChoice::OnePage;
    if (settings.layout.nupPages == NupPages::Four) return LayoutChoice::FourPages;
    if (settings.layout.nupPages != NupPages::Two) return std::nullopt;
    // Two pages mean two-up for Nup, but for a booklet only with TurnBinding; a booklet without it
    // is checked as the one-up command.
    const bool several = layout == PageLayout::Nup || settings.layout.bookletFlags.Has(BookletFlag::TurnBinding);
    return several ? LayoutChoice::TwoPages : LayoutChoice::OnePage;
}

// The booklet layout decides before the two-sided flag, so a booklet is not checked as TwoSided
// even when the flag is set.
PrintStyle PresentStyle(const FullDevmode& settings) {
    if (settings.job.pageLayout == PageLayout::Booklet) return PrintStyle::Booklet;
    return settings.job.printFlags.Has(PrintFlag::TwoSided) ? PrintStyle::TwoSided : PrintStyle::OneSided;
}

void PrepareLayoutCommands(HMENU menu, const FullDevmode& settings, bool throughBooklet, const ItemStates& states,
                           const Filter& allows) {
    // Each command sets both layout and print side, so one barred filter among these greys all
    // nine.
    const bool unfiltered = std::ranges::all_of(kLayoutFilters, allows);
    const bool bookletUnfiltered = allows(FilterCode::Booklet);
    const std::optional<LayoutChoice> pages = PresentPages(settings);
    for (const LayoutCommand& command : kLayoutCommands) {
        // When only booklets are barred and the menu has none, the rules are not asked: the page refuses what it must.
        const bool enabled =
            unfiltered && (bookletUnfiltered ? RulesAllow(command, throughBooklet, states) : !throughBooklet);
        if (!enabled) Grey(menu, command.id);
        if (pages) Check(menu, command.id, command.pages == pages && command.style == PresentStyle(settings));
    }
}

// A mode that the filter bars stays in the menu, greyed; a mode that is hidden is removed, and
// checking it afterwards finds no item and changes nothing. A present mode above Auto leaves the
// check marks as loaded.
void PrepareColourCommands(HMENU menu, ColourMode present, const ItemStates& states, const Filter& allows) {
    const bool shown = states.IsVisible(SdkId::ColorMode);
    const bool unfiltered = std::ranges::all_of(kColourFilters, allows);
    const auto isVisible = [&](ColourMode mode) {
        return shown && states.IsChoiceVisible(SdkId::ColorMode, ColorChoiceOf(mode));
    };
    const auto isSelectable = [&](ColourMode mode) {
        return shown && unfiltered && states.IsChoiceSelectable(SdkId::ColorMode, ColorChoiceOf(mode));
    };
    for (const ColourCommand& command : kColourCommands) {
        if (!isSelectable(command.mode)) Grey(menu, command.id);
        if (!isVisible(command.mode)) DeleteMenu(menu, command.id, MF_BYCOMMAND);
        if (present <= ColourMode::Auto) Check(menu, command.id, command.mode == present);
    }
    // The separator goes once Colour is hidden and neither Mono nor Auto can be chosen, even if
    // one of those two is still shown greyed.
    if (!isVisible(ColourMode::Colour) && !isSelectable(ColourMode::Mono) && !isSelectable(ColourMode::Auto)) {
        DeleteMenu(menu, IDCMD_COLOR_SEPARATOR, MF_BYCOMMAND);
    }
}

}  // namespace

// A hidden TwoSided item takes precedence: the one-sided menu is used even for `throughBooklet`.
UINT ChooseSheetMenu(bool throughBooklet, const ItemStates& states) {
    if (!states.IsVisible(SdkId::TwoSided)) return IDM_PREVIEW_ONE_SIDED;
    return throughBooklet ? IDM_PREVIEW_BOOKLET : IDM_PREVIEW_TWO_SIDED;
}

void PrepareMenu(HMENU menu, const FullDevmode& settings, bool throughBooklet, const ItemStates& states,
                 const Filter& allows) {
    PrepareLayoutCommands(menu, settings, throughBooklet, states, allows);
    PrepareColourCommands(menu, settings.job.colourMode, states, allows);
}

// The layout goes before the print side. IDCMD_BOOKLET_2_UP gives PageLayout with TwoPages, then
// PrintSide with Booklet; a colour command gives one action.
std::vector<MenuAction> ActionsOfMenuCommand(UINT command) {
    for (const auto& [id, pages, style] : kLayoutCommands) {
        if (id == command) return {{PreviewArea::PageLayout, ToRaw(pages)}, {PreviewArea::PrintSide, ToRaw(style)}};
    }
    for (const auto& [id, mode] : kColourCommands) {
        if (id == command) return {{PreviewArea::ColorMode, ToRaw(mode)}};
    }
    return {};
}

// Pop-ups are entered before GetMenuState is asked, because for a pop-up it returns the item count
// in the high byte: eight items give 0x0800, which is MF_SEPARATOR. A failed count is -1, so the
// loop does not run and the result is false.
bool HasEnabledItem(HMENU menu) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU popup = GetSubMenu(menu, position)) {
            if (HasEnabledItem(popup)) return true;
        } else if ((GetMenuState(menu, position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) == 0) {
            return true;
        }
    }
    return false;
}

// Until RemoveMenu detaches it, the pop-up belongs to `source`, whose destruction would take it
// along. Afterwards `popup` owns it, until a successful append hands it to `target`, which
// destroys it with itself.
void AppendPopupMenu(HMENU target, UniqueMenu source, const std::wstring& title) {
    if (!target || !source) return;
    UniqueMenu popup(GetSubMenu(source.Get(), 0));
    if (!popup) return;
    RemoveMenu(source.Get(), 0, MF_BYPOSITION);

    AppendMenuW(target, MF_SEPARATOR, 0, nullptr);
    const UINT flags = MF_POPUP | (HasEnabledItem(popup.Get()) ? MF_ENABLED : MF_GRAYED);
    if (AppendMenuW(target, flags, reinterpret_cast<UINT_PTR>(popup.Get()), title.c_str())) {
        static_cast<void>(popup.Release());
    }
}

}  // namespace vms
