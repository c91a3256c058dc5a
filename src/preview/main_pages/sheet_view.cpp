/*
 * Holds the rules that tie view modes, sheet view commands and paper source plans together.
 * CheckViewMode is the centre: it sends paper source modes to CheckSourceView, which looks only at
 * the plan, and the remaining modes to CheckSheetMode, which looks at layout, binding and mixed
 * paper. Both answer with a replacement, or with nothing if the mode may stay. The functions keep
 * no state, so the caller has to apply the replacement and store the view to remember.
 */
#include "preview/main_pages/sheet_view.h"

#include "preview/printer/mixed_paper.h"
#include "preview/printer/sheet_rules.h"
#include "resources/device_preview/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using enum PaperSelection;
using enum ViewMode;

// Read in both directions, so each command and each mode may occur only once. TextPagesSource has
// no entry and thus no command of its own.
constexpr std::pair<std::uint16_t, ViewMode> kSheetViews[] = {
    {IDCMD_VIEW_OTHER_PAGES, OtherPagesSource},
    {IDCMD_VIEW_FIRST_PAGE, FirstPageSource},
    {IDCMD_VIEW_SECOND_PAGE, SecondPageSource},
    {IDCMD_VIEW_LAST_PAGE, LastPageSource},
    {IDCMD_VIEW_COVER, CoverSource},
    {IDCMD_VIEW_INTERLEAF, InterleafSource},
    {IDCMD_VIEW_TRANSPARENCY, TransparencySource},
};

/// Whether the plan gives those pages a source of their own.
bool HasSourceFor(ViewMode pages, PaperSelection plan) {
    switch (pages) {
        case OtherPagesSource: return IsOneOf(plan, {AllPages, FirstLast, FirstSecondLast, AddCover});
        case FirstPageSource:
        case LastPageSource: return plan == FirstLast || plan == FirstSecondLast;
        case SecondPageSource: return plan == FirstSecondLast;
        case CoverSource: return plan == AddCover;
        case InterleafSource:
        case TransparencySource: return plan == Transparency;
        case TextPagesSource: return plan == InsertSheet;
        default: return false;
    }
}

// A mode without a source under the plan falls back to the first main source the plan has.
// SecondPageSource under FirstLast becomes OtherPagesSource and IDCMD_VIEW_OTHER_PAGES is
// remembered; CoverSource under InsertSheet becomes TextPagesSource, as that plan has no other
// pages.
ViewModeCheck CheckSourceView(ViewMode mode, PaperSelection plan) {
    if (HasSourceFor(mode, plan)) return {};
    if (plan == Transparency) return {InterleafSource, IDCMD_VIEW_INTERLEAF};

    // The other pages and the text pages share their source, so a change between the two is no change of view.
    const bool mainSource = mode == OtherPagesSource || mode == TextPagesSource;
    const std::uint16_t remembered = mainSource ? kNoSheetView : IDCMD_VIEW_OTHER_PAGES;
    for (const ViewMode fallback : {OtherPagesSource, TextPagesSource}) {
        if (HasSourceFor(fallback, plan)) return {fallback, remembered};
    }
    // ViewMode::None is a real replacement here, unlike an empty optional, which would keep the
    // mode.
    return {None};
}

// Makes one step and does not check its own answer. Finishing with a booklet becomes None, and it
// takes another call, with the sheet displayed, to turn None into CenterFold.
std::optional<ViewMode> CheckSheetMode(ViewMode mode, DisplayMode display, const FullDevmode& settings,
                                       bool layoutHotSpot) {
    constexpr std::optional<ViewMode> kKeep;
    const bool booklet = settings.job.pageLayout == vms::PageLayout::Booklet;
    const bool bound = IsPerfectBound(settings);
    const bool mixed = IsMixedPaper(settings);

    switch (mode) {
        case None:
            if (display != DisplayMode::Sheet) return kKeep;
            if (booklet) return CenterFold;
            if (!bound) return Finishing;
            // With the hot spot this answers None for None: the mode is the same, but the caller
            // sees a replacement.
            return layoutHotSpot ? None : kKeep;
        case ViewMode::PageLayout:
            if (bound) return None;
            if (layoutHotSpot) return mixed || booklet ? kKeep : Finishing;
            if (!mixed) return Finishing;
            return booklet ? CenterFold : kKeep;
        case Finishing:
            if (booklet) return None;
            break;
        case CenterFold:
            if (!booklet && !bound) return Finishing;
            break;
        default: return kKeep;
    }
    // Reached by Finishing without a booklet, and by CenterFold with a booklet or a perfect
    // binding. Mixed paper takes precedence over the binding.
    if (mixed) return ViewMode::PageLayout;
    return bound ? None : kKeep;
}

}  // namespace

std::optional<ViewMode> ViewModeOfSheetView(std::uint16_t view) {
    for (const auto& [command, mode] : kSheetViews) {
        if (command == view) return mode;
    }
    return std::nullopt;
}

std::uint16_t SheetViewOf(ViewMode mode) {
    for (const auto& [command, shown] : kSheetViews) {
        if (shown == mode) return command;
    }
    return kNoSheetView;
}

bool SelectsPaperByType(const FullDevmode& settings) {
    return settings.model.source.flags.Has(SourceFlag::SelectByType);
}

// For paper source modes, display and layoutHotSpot play no part. For the others, remembered stays
// kNoSheetView, so the caller's remembered view is left alone.
ViewModeCheck CheckViewMode(ViewMode mode, DisplayMode display, const FullDevmode& settings, bool layoutHotSpot) {
    if (IsPaperSourceView(mode)) return CheckSourceView(mode, settings.paperSource.selection);
    return {CheckSheetMode(mode, display, settings, layoutHotSpot)};
}

UINT GetTrayCursor(ViewMode mode, const FullDevmode& settings) {
    if (SelectsPaperByType(settings)) return 0;
    // FirstLast divides the job into three groups of pages: first, others and last. The other
    // plans use the cursors that count four, and a cover takes the first of those.
    const bool ofThree = settings.paperSource.selection == FirstLast;
    switch (mode) {
        case FirstPageSource: return ofThree ? IDCUR_FIRST_OF_THREE : IDCUR_FIRST_OF_FOUR;
        case SecondPageSource: return IDCUR_SECOND_OF_FOUR;
        case LastPageSource: return ofThree ? IDCUR_LAST_OF_THREE : IDCUR_LAST_OF_FOUR;
        case CoverSource: return IDCUR_FIRST_OF_FOUR;
        default: return IDCUR_HAND;
    }
}

// Plans with several lists choose by the view, and a view the plan does not know, kNoSheetView
// included, leads to the list of the remaining pages. The plans with a single list ignore the
// view.
int GetSourceControl(PaperSelection selection, std::uint16_t view) {
    switch (selection) {
        case AllPages: return IDC_PAPER_SOURCE;
        case FirstLast:
            if (view == IDCMD_VIEW_FIRST_PAGE) return IDC_FIRST_PAGE;
            return view == IDCMD_VIEW_LAST_PAGE ? IDC_LAST_PAGE : IDC_OTHER_PAGE;
        case FirstSecondLast:
            if (view == IDCMD_VIEW_FIRST_PAGE) return IDC_FIRST_PAGE_2ND;
            if (view == IDCMD_VIEW_SECOND_PAGE) return IDC_SECOND_PAGE_2ND;
            return view == IDCMD_VIEW_LAST_PAGE ? IDC_LAST_PAGE_2ND : IDC_OTHER_PAGE_2ND;
        case Transparency: return view == IDCMD_VIEW_TRANSPARENCY ? IDC_TRANSPARENCY : IDC_INTERLEAF;
        case AddCover: return view == IDCMD_VIEW_COVER ? IDC_COVER_PAGE : IDC_OTHER_PAGE_COVER;
        case InsertSheet: return IDC_TEXT_PAPER_SOURCE;
        default: return 0;
    }
}

}  // namespace vms
