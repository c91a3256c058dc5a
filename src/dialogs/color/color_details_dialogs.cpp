#include "dialogs/color/color_dialogs.h"
#include "dialogs/controls/sub_dialog.h"
#include "items/item_manager.h"
#include "resources/color/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_VELUTONE_SETTINGS, DialogKind::ColorDetailsVelutone},
    {IDC_TONER_ADJUSTMENT_BUTTON, DialogKind::ColorDetailsAdjustment},
    {IDC_TONER_DENSITY_BUTTON, DialogKind::TonerDensityCmyk},
};
constexpr SubSheetButton kSubSheets[] = {{IDC_RGB_COLOR_SETTING, PageGroup::ColorAdjustment}};

class S3ColorDetailsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }
    std::span<const SubSheetButton> GetSubSheetButtons() override { return kSubSheets; }

    void OnSettingsChanged() override {
        const bool inForce = Settings().job.renderFlags.Has(RenderFlag::VeluTone) && GetItemManager() &&
                             GetItemManager()->IsControlEnabled(ItemId::Velutone);
        SetStaticIcon(Dialog(), IDC_VELUTONE_ICON,
                      Context().Resources().LoadResourceIcon(inForce ? IDI_VELUTONE_ON : IDI_VELUTONE_OFF));
    }
};

class ColorDetailsVelutoneProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    void ApplyDisabledControls() override { DisableByFilterCode(FilterCode::QualityDetails); }
};

class S3ColorDetailsAdjustmentProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    void ApplyDisabledControls() override { DisableUnlessExempt(FilterCode::QualityDetails); }
};

}  // namespace

std::unique_ptr<CmProc> MakeColorDetailsDialog(const DialogInit& init) {
    return MakeDialog<S3ColorDetailsProc>(init);
}

std::unique_ptr<CmProc> MakeVelutoneDialog(const DialogInit& init) {
    return MakeDialog<ColorDetailsVelutoneProc>(init);
}

std::unique_ptr<CmProc> MakeTonerAdjustmentDialog(const DialogInit& init) {
    return MakeDialog<S3ColorDetailsAdjustmentProc>(init);
}

}  // namespace vms
