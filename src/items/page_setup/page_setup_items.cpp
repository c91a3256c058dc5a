/*
 * Builds the rows for scaling, its ratio, the copies, the orientation and the buttons of the page
 * setup. Most of them are bound straight to a DEVMODE field, and two need code. Scaling shares
 * job.pageLayout with the list of page layouts, so its store function gives way to another layout.
 * The copies item learns its upper limit from the printer's description in Init and later shows
 * that range beside the control.
 */
#include "items/page_setup/page_setup_items.h"

#include <algorithm>
#include <climits>

#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

/// Scaling is one of the page layouts, so it is switched only while no other is in force.
bool StoreScaling(CmSvOnOff& item, FullDevmode& devmode) {
    // Returns false without writing while an N-up or poster layout is set. Otherwise an unticked
    // box would write Normal over that layout.
    return IsOneOf(devmode.job.pageLayout, {PageLayout::Normal, PageLayout::Scaling}) && item.WriteStorage(devmode);
}

class CopiesItem : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    bool Init(const FullDevmode&) override {
        constexpr int kDigitsWithoutMaximum = 3;
        // A printer may allow more copies than the DEVMODE's field can count.
        constexpr std::uint32_t kStorable = SHRT_MAX;
        // With 99999 copies allowed the maximum is 32767, the most that the signed 16-bit dmCopies
        // holds; with 999 it stays 999. Without a description it is 0.
        range.maximum = Description() ? static_cast<int>(std::min(Description()->features.maxCopies, kStorable)) : 0;
        // The entry is as wide as the largest number allowed: 999 gives three digits, 32767 gives
        // five. A maximum of 0 has no useful width, so a fixed one is taken.
        maxDigits = range.maximum < 1 ? kDigitsWithoutMaximum : static_cast<int>(std::to_string(range.maximum).size());
        return true;
    }

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        if (!CmSvDigit::UpdateControl(dialog, mode)) return false;
        // The text depends only on the range, which Init sets, so lesser refreshes leave it alone.
        if (mode == RefreshMode::All) {
            const std::wstring format = Context().LoadResourceString(IDS_COPIES_RANGE);
            SetDlgItemTextW(dialog, IDC_COPIES_RANGE, FormatText(format.c_str(), range.minimum, range.maximum).c_str());
        }
        return true;
    }
};

// The rules count the orientations from 0, Windows from 1.
constexpr Choice kOrientations[] = {
    {.keyword = "PORTRAIT", .value = 0, .sdkValue = DMORIENT_PORTRAIT, .control = IDC_PORTRAIT},
    {.keyword = "LANDSCAPE", .value = 1, .sdkValue = DMORIENT_LANDSCAPE, .control = IDC_LANDSCAPE},
};

}  // namespace

// Ticked writes Scaling and unticked writes Normal, each subject to the check in StoreScaling.
constexpr CheckItem CmSvCK_Scaling{
    .key = "Layout$Scaling",
    .id = ItemId::Scaling,
    .control = IDC_SCALING,
    .storage = IN_DEVMODE(job.pageLayout).OnOff(PageLayout::Scaling, PageLayout::Normal),
    .store = StoreScaling,
    .sdk = {.ids = {SdkId::Scaling}, .reset = ResetTo(false)},
};

// Also reloaded when the output size changes, as CmSvCB_OutPutSize lists it under its reloads.
constexpr DigitItem CmSvDGT_ScalingRatio{
    .key = "Layout$ScalingRatio",
    .id = ItemId::ScalingRatio,
    .control = IDC_SCALING_RATIO,
    .related = {IDC_SCALING_RATIO_RANGE, IDC_SCALING_RATIO_LABEL},
    .look = {.spin = IDC_SCALING_RATIO_SPIN},
    .storage = IN_DEVMODE(layout.scalePercent),
    .range = {0, 100},
    .sdk = {.ids = {SdkId::ScalingRatio}, .reset = ResetTo(100)},
};

// Only the minimum is fixed here; CopiesItem::Init fills in the maximum and the number of digits.
constexpr DigitItem CmSvDGT_Copy{
    .key = "Devmode$Copy",
    .id = ItemId::Copies,
    .control = IDC_COPIES,
    .related = {IDC_COPIES_LABEL, IDC_COPIES_RANGE},
    .look = {.spin = IDC_COPIES_SPIN},
    .storage = IN_DEVMODE(pub.dmCopies),
    .range = {.minimum = 1},
    .initial = 1,
    .sdk = {.ids = {SdkIdOf(ItemId::Copies)}, .size = 2},
    .make = Make<CopiesItem>,
};

// Plus() bridges the two ways of counting: portrait, choice 0, is stored as 0 + 1 = 1 and
// landscape, choice 1, as 2.
constexpr RadioItem CmSvRB_Orientation{
    .key = "Devmode$Orientation",
    .id = ItemId::Orientation,
    .related = {IDC_ORIENTATION_ICON, IDC_ORIENTATION_LABEL},
    .storage = IN_DEVMODE(pub.dmOrientation).Plus(DMORIENT_PORTRAIT),
    .choices = kOrientations,
    .sdk = {.ids = {SdkIdOf(ItemId::Orientation)}, .size = 2},
};

constexpr ButtonItem CmSvPB_EditStamp{"Page$EditStamp", ItemId::EditStampButton, IDC_EDIT_STAMP};
constexpr ButtonItem CmSvPB_CustomPaper{"Page$CustomPaper", ItemId::CustomPaperButton, IDC_CUSTOM_PAPER};
constexpr ButtonItem CmSvPB_PageOptions{"Page$PageOptions", ItemId::PageOptionsButton, IDC_PAGE_OPTIONS};
// IDC_DEFAULTS also serves the default buttons of the layout options and the paper source, so the
// item id is what tells them apart.
constexpr ButtonItem CmSvPB_PageDefault{"Page$Default", ItemId::PageSetupDefault, IDC_DEFAULTS};

}  // namespace vms
