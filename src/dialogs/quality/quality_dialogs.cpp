#include "dialogs/quality/quality_dialogs.h"

#include "dialogs/controls/sub_dialog.h"
#include "items/controls/edits.h"
#include "resources/detail_lists/ids.h"
#include "resources/quality/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

class QualityTrueTypeSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        constexpr Range kThresholds{0, 3000};
        const auto threshold = ReadDlgItemInteger(Dialog(), IDC_THRESHOLD, true);
        return Require(threshold && kThresholds.Contains(*threshold), IDC_THRESHOLD, MessageId::ThresholdOutOfRange);
    }
};

class QualityDetailsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        if (Has(Feature::ColorPage)) SetHelpKeyword(IDS_HELP_COLOR_QUALITY_DETAILS);
        return SubDialogProc::OnInitDialog();
    }

    void OnSettingsChanged() override {
        const UINT icon = Settings().job.renderFlags.Has(RenderFlag::VeluTone) ? IDI_VELUTONE_ON : IDI_VELUTONE_OFF;
        SetStaticIcon(Dialog(), IDC_QUALITY_DETAILS_ICON, Context().Resources().LoadResourceIcon(icon));
    }

    /// It has nothing that could be taken away.
    void ApplyDisabledControls() override {}
};

class ProfileSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (IsLockedForDocuments()) {
            Enable({IDC_PROFILE_SETTINGS_INPUT_GROUP, IDC_PROFILE_SETTINGS_RGB_GROUP, IDC_PROFILE_SETTINGS_CMYK_GROUP},
                   false);
        }
        return true;
    }

    void ApplyDisabledControls() override { DisableUnlessExempt(FilterCode::QualityDetails); }
};

}  // namespace

std::unique_ptr<CmProc> MakeTrueTypeSettingsDialog(const DialogInit& init) {
    return MakeDialog<QualityTrueTypeSettingsProc>(init);
}

std::unique_ptr<CmProc> MakeQualityDetailsDialog(const DialogInit& init) {
    return MakeDialog<QualityDetailsProc>(init);
}

std::unique_ptr<CmProc> MakeProfileSettingsDialog(const DialogInit& init) {
    return MakeDialog<ProfileSettingsProc>(init);
}

}  // namespace vms
