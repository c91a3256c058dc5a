#include <algorithm>

#include "base/numbers.h"
#include "core/description/device_description.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/quality/quality_dialogs.h"
#include "items/framework/number_item.h"
#include "resources/dialogs/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

constexpr Range kDensities{-8, 8};

struct DensityPair {
    int edit;
    int slider;
};

constexpr DensityPair kPairs[] = {
    {IDC_DENSITY_CYAN, IDC_DENSITY_CYAN_SLIDER},
    {IDC_HIGH_DENSITY_CYAN, IDC_HIGH_DENSITY_CYAN_SLIDER},
    {IDC_MEDIUM_DENSITY_CYAN, IDC_MEDIUM_DENSITY_CYAN_SLIDER},
    {IDC_LOW_DENSITY_CYAN, IDC_LOW_DENSITY_CYAN_SLIDER},
    {IDC_DENSITY_MAGENTA, IDC_DENSITY_MAGENTA_SLIDER},
    {IDC_HIGH_DENSITY_MAGENTA, IDC_HIGH_DENSITY_MAGENTA_SLIDER},
    {IDC_MEDIUM_DENSITY_MAGENTA, IDC_MEDIUM_DENSITY_MAGENTA_SLIDER},
    {IDC_LOW_DENSITY_MAGENTA, IDC_LOW_DENSITY_MAGENTA_SLIDER},
    {IDC_DENSITY_YELLOW, IDC_DENSITY_YELLOW_SLIDER},
    {IDC_HIGH_DENSITY_YELLOW, IDC_HIGH_DENSITY_YELLOW_SLIDER},
    {IDC_MEDIUM_DENSITY_YELLOW, IDC_MEDIUM_DENSITY_YELLOW_SLIDER},
    {IDC_LOW_DENSITY_YELLOW, IDC_LOW_DENSITY_YELLOW_SLIDER},
    {IDC_DENSITY_BLACK, IDC_DENSITY_BLACK_SLIDER},
    {IDC_HIGH_DENSITY_BLACK, IDC_HIGH_DENSITY_BLACK_SLIDER},
    {IDC_MEDIUM_DENSITY_BLACK, IDC_MEDIUM_DENSITY_BLACK_SLIDER},
    {IDC_LOW_DENSITY_BLACK, IDC_LOW_DENSITY_BLACK_SLIDER},
};

/// Keeps each density's edit and slider in step while the user types. Both are items, which store the value.
class PCTonerDensityCommProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        const DeviceDescription* description = Context().GetDeviceDescription();
        if (description && description->identity.pageLanguage.family == PdlFamily::PostScript3 && IsColor()) {
            SetHelpKeyword(IDS_HELP_COLOR_DETAILS_ADJUSTMENT);
        }
        const bool handled = SubDialogProc::OnInitDialog();
        // Only these models have the fine adjustments' settings; elsewhere their sheet would be empty.
        Show({IDC_FINE_ADJUST}, Has(Feature::TonerDensityAdjust));
        return handled;
    }

    std::span<const SubSheetButton> GetSubSheetButtons() override {
        if (!Has(Feature::TonerDensityAdjust)) return {};
        return {&fineAdjustment_, 1};
    }

    bool OnCommand(const Command& command) override {
        const auto* pair = std::ranges::find(kPairs, command.id, &DensityPair::edit);
        if (pair != std::end(kPairs)) SyncEditToTrackBar(*pair, command.code);
        return SubDialogProc::OnCommand(command);
    }

    bool IsColor() const { return Context().GetDeviceDescription() && Context().GetDeviceDescription()->IsColor(); }

    // The slider always holds the last good value.
    void SyncEditToTrackBar(DensityPair pair, int notification) const {
        const auto show = [&](int density) {
            if (Text(pair.edit) != std::to_wstring(density)) SetText(pair.edit, std::to_wstring(density));
        };
        const std::wstring text = Text(pair.edit);
        const bool negative = text.starts_with(L'-');
        const std::wstring_view digits = std::wstring_view(text).substr(negative || text.starts_with(L'+') ? 1 : 0);

        if (notification == EN_KILLFOCUS || !std::ranges::all_of(digits, IsAsciiDigit)) {
            show(static_cast<int>(SendMessageW(Control(pair.slider), TBM_GETPOS, 0, 0)));
        } else if (!digits.empty()) {
            const std::int64_t size = ParseDigitsOnly(digits).value_or(UINT32_MAX);
            const std::int64_t typed = negative ? -size : size;
            SendMessageW(Control(pair.slider), TBM_SETPOS, TRUE, kDensities.Clamp(typed));
            if (!kDensities.Contains(typed)) show(kDensities.Clamp(typed));
        }
    }

    SubSheetButton fineAdjustment_{IDC_FINE_ADJUST,
                                   IsColor() ? PageGroup::FineAdjustColor : PageGroup::FineAdjustBlack};
};

}  // namespace

std::unique_ptr<CmProc> MakeTonerDensityDialog(const DialogInit& init) {
    return MakeDialog<PCTonerDensityCommProc>(init);
}

}  // namespace vms
