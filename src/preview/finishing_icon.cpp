/*
 * Maps the finishing settings of a job to the resource id of one icon. GetFinishingIconId tests
 * the settings in a fixed order of precedence and returns at the first match. Most combinations
 * end in an IconSet, from which Pick takes the variant for punching and Z-folding, while the other
 * folds have their own table behind FindFoldIcons. A booklet is shown by its binding edge alone,
 * through GetBookIconId.
 */
#include "preview/finishing_icon.h"

#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

struct IconSet {
    UINT plain, punch, zFold, zFoldPunch;
};

constexpr IconSet kOff{IDI_FINISH_OFF, IDI_FINISH_PUNCH, IDI_FINISH_Z_FOLD, IDI_FINISH_Z_FOLD_PUNCH};
// Grouping alone has the same icon as no finishing; only its punched and folded variants differ
// from kOff.
constexpr IconSet kGroup{IDI_FINISH_OFF, IDI_FINISH_GROUP_PUNCH, IDI_FINISH_GROUP_Z_FOLD,
                         IDI_FINISH_GROUP_Z_FOLD_PUNCH};
constexpr IconSet kShift{IDI_FINISH_SHIFT, IDI_FINISH_SHIFT_PUNCH, IDI_FINISH_SHIFT_Z_FOLD,
                         IDI_FINISH_SHIFT_Z_FOLD_PUNCH};
constexpr IconSet kSort{IDI_FINISH_SORT, IDI_FINISH_SORT_PUNCH, IDI_FINISH_SORT_Z_FOLD, IDI_FINISH_SORT_Z_FOLD_PUNCH};
constexpr IconSet kSortShift{IDI_FINISH_SORT_SHIFT, IDI_FINISH_SORT_SHIFT_PUNCH, IDI_FINISH_SORT_SHIFT_Z_FOLD,
                             IDI_FINISH_SORT_SHIFT_Z_FOLD_PUNCH};
constexpr IconSet kStaple{IDI_FINISH_STAPLE, IDI_FINISH_STAPLE_PUNCH, IDI_FINISH_STAPLE_Z_FOLD,
                          IDI_FINISH_STAPLE_Z_FOLD_PUNCH};
constexpr IconSet kStapleGroup{IDI_FINISH_STAPLE_GROUP, IDI_FINISH_STAPLE_GROUP_PUNCH, IDI_FINISH_STAPLE_GROUP_Z_FOLD,
                               IDI_FINISH_STAPLE_GROUP_Z_FOLD_PUNCH};

struct FoldIcons {
    UINT sort, group, plain;
};

// Null if no such fold is set. The C-fold is tested first and wins over the folds in the table,
// where the earlier entry wins.
const FoldIcons* FindFoldIcons(const OutputPart& output) {
    static constexpr FoldIcons kCFold{IDI_FINISH_SORT_C_FOLD, IDI_FINISH_GROUP_C_FOLD, IDI_FINISH_C_FOLD};
    static constexpr std::pair<FinishingFlag, FoldIcons> kFolds[] = {
        {FinishingFlag::CentreFold,
         {IDI_FINISH_SORT_CENTRE_FOLD, IDI_FINISH_GROUP_CENTRE_FOLD, IDI_FINISH_CENTRE_FOLD}},
        {FinishingFlag::MiddleFold,
         {IDI_FINISH_SORT_MIDDLE_FOLD, IDI_FINISH_GROUP_MIDDLE_FOLD, IDI_FINISH_MIDDLE_FOLD}},
        {FinishingFlag::AccordionFold,
         {IDI_FINISH_SORT_ACCORDION_FOLD, IDI_FINISH_GROUP_ACCORDION_FOLD, IDI_FINISH_ACCORDION_FOLD}},
        {FinishingFlag::FourPanelFold,
         {IDI_FINISH_SORT_FOUR_PANEL_FOLD, IDI_FINISH_GROUP_FOUR_PANEL_FOLD, IDI_FINISH_FOUR_PANEL_FOLD}},
    };
    if (output.flags.Has(OutputFlag::CFold)) return &kCFold;
    // Bound by reference, so that the returned pointer leads into the static table and stays valid
    // after the call.
    for (const auto& [flag, icons] : kFolds) {
        if (output.finishing.Has(flag)) return &icons;
    }
    return nullptr;
}

UINT Pick(const IconSet& icons, Flags<FinisherFlag> flags) {
    const bool punch = flags.Has(FinisherFlag::Punch);
    if (flags.Has(FinisherFlag::ZFold)) return punch ? icons.zFoldPunch : icons.zFold;
    return punch ? icons.punch : icons.plain;
}

}  // namespace

UINT GetBookIconId(const FullDevmode& settings) {
    // LeftTop means the left edge of a portrait page and the top edge of a landscape one. Any
    // other binding counts as the opposite edge.
    const bool opposite = settings.layout.bookletBinding != BookletBinding::LeftTop;
    if (settings.pub.dmOrientation == DMORIENT_LANDSCAPE) return opposite ? IDI_BOOKLET_BOTTOM : IDI_BOOKLET_TOP;
    return opposite ? IDI_BOOKLET_RIGHT : IDI_BOOKLET_LEFT;
}

UINT GetFinishingIconId(const FullDevmode& settings) {
    if (settings.job.pageLayout == PageLayout::Booklet) return GetBookIconId(settings);

    const Flags<FinisherFlag> flags = settings.finisher.flags;
    const bool sort = flags.Has(FinisherFlag::Sort);
    const bool group = flags.Has(FinisherFlag::Group);
    // Stapling counts only without sorting; with Sort set the flag is passed over and the later
    // tests decide.
    if (!sort && flags.Has(FinisherFlag::Staple)) return Pick(group ? kStapleGroup : kStaple, flags);
    // Returns without Pick, so punching and Z-folding do not show on a rotated job.
    if (flags.Has(FinisherFlag::Rotate)) return sort ? IDI_FINISH_SORT_ROTATE : IDI_FINISH_ROTATE;
    if (settings.model.output.flags.Has(OutputFlag::Shift)) return Pick(sort ? kSortShift : kShift, flags);

    const FoldIcons* fold = FindFoldIcons(settings.model.output);
    // The fold icons have no punched or Z-folded variants. A sorted job with a middle fold and
    // punching therefore falls through to IDI_FINISH_SORT_PUNCH.
    if (fold && !flags.HasAny({FinisherFlag::Punch, FinisherFlag::ZFold})) {
        if (sort) return fold->sort;
        return group ? fold->group : fold->plain;
    }
    if (sort) return Pick(kSort, flags);
    return Pick(group ? kGroup : kOff, flags);
}

}  // namespace vms
