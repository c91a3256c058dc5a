#include <cstdlib>

#include "base/numbers.h"
#include "dialogs/color/color_dialogs.h"
#include "dialogs/controls/sub_dialog.h"
#include "resources/common/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

constexpr int kLargestAdjustment = 50;

/// The brightness of grey, in an edit and a slider that follow each other.
class GrayscaleSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        SendMessageW(Slider(), TBM_SETRANGE, TRUE, MAKELPARAM(-kLargestAdjustment, kLargestAdjustment));
        SendMessageW(Slider(), TBM_SETTICFREQ, kLargestAdjustment, 0);
        SendMessageW(Slider(), TBM_SETPAGESIZE, 0, 5);
        SendMessageW(Slider(), TBM_SETLINESIZE, 0, 1);
        SendMessageW(Control(IDC_GRAY_BRIGHTNESS_SPIN), UDM_SETRANGE32, -kLargestAdjustment, kLargestAdjustment);
        SetAccessibleName(IDC_GRAY_BRIGHTNESS_SLIDER, IDC_GRAY_BRIGHTNESS_LABEL);
        LimitText(IDC_GRAY_BRIGHTNESS, 3);
        ShowAdjustment(opened_);
        if (IsLockedForDocuments()) DisableAllSettings();
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (const auto typed = TypedAdjustment(); typed && command.id == IDC_GRAY_BRIGHTNESS) TakeAdjustment(*typed);
        if (const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
            defaults && command.id == IDC_DEFAULTS) {
            ShowAdjustment(defaults->model.ps.greyAdjustment);
        }
        return SubDialogProc::OnCommand(command);
    }

    bool OnHScroll(const Scroll& scroll) override {
        if (scroll.id != IDC_GRAY_BRIGHTNESS_SLIDER) return false;
        ShowAdjustment(static_cast<int>(SendMessageW(Slider(), TBM_GETPOS, 0, 0)));
        return true;
    }

    bool Accept() override {
        return Require(TypedAdjustment().has_value(), IDC_GRAY_BRIGHTNESS, MessageId::GrayBrightnessOutOfRange);
    }
    void ApplyDisabledControls() override { DisableByFilterCode(FilterCode::ColorAdjustmentPage); }

    HWND Slider() const { return Control(IDC_GRAY_BRIGHTNESS_SLIDER); }

    std::optional<int> TypedAdjustment() const {
        const auto typed = ParseSignedDecimalWord(Text(IDC_GRAY_BRIGHTNESS));
        return typed && std::abs(*typed) <= kLargestAdjustment ? typed : std::nullopt;
    }

    void TakeAdjustment(int adjustment) const {
        Settings().model.ps.greyAdjustment = static_cast<std::int16_t>(adjustment);
        SendMessageW(Slider(), TBM_SETPOS, TRUE, adjustment);
    }

    void ShowAdjustment(int adjustment) const {
        TakeAdjustment(adjustment);
        SetText(IDC_GRAY_BRIGHTNESS, std::to_wstring(adjustment));
    }

    /// The up-down control writes into the edit while it is set up.
    const int opened_ = Settings().model.ps.greyAdjustment;
};

}  // namespace

std::unique_ptr<CmProc> MakeGrayscaleDialog(const DialogInit& init) {
    return MakeDialog<GrayscaleSettingsProc>(init);
}

}  // namespace vms
