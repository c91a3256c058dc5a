/*
 * Runs the page for print quality, its detail dialogs and a sample picture of the mirror and
 * negative effects. Commands go to the base class, which stores them; the page then adjusts the
 * outline threshold to a new resolution and has the sample redrawn. OnDrawItem paints that sample
 * from the settings, so they must be stored before the redraw.
 */
#include "sheets/pages/quality_page.h"

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "resources/common/ids.h"
#include "resources/dialogs/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/quality/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_QUALITY_DETAILS, DialogKind::QualityDetailsSet},
    {IDC_COLOR_PROFILE_SETTINGS, DialogKind::ColorProfileSettings},
    {IDC_ADDIN_INFO, DialogKind::AddinInfo},
    {IDC_HALFTONE_SETTINGS, DialogKind::HalftoneCustom},
    {IDC_GRAYSCALE_SETTINGS, DialogKind::GrayscaleSettings},
};
constexpr SubSheetButton kSubSheets[] = {{IDC_COLOR_SETTINGS, PageGroup::ColorAdjustment}};

// Mirror and negative are independent, which makes four pictures; both together have one of their
// own.
UINT EffectPicture(Flags<PsFlag> flags) {
    if (flags.Has(PsFlag::Mirror)) return flags.Has(PsFlag::Negative) ? IDB_EFFECT_NEGATIVE_MIRROR : IDB_EFFECT_MIRROR;
    return flags.Has(PsFlag::Negative) ? IDB_EFFECT_NEGATIVE : IDB_EFFECT_NONE;
}

}  // namespace

QualityProc::QualityProc(const DialogInit& init) : PDLSvBsProc(init, IDC_QUALITY_PREVIEW) {}

std::span<const SubDialogButton> QualityProc::GetSubDialogButtons() {
    return kSubDialogs;
}

std::span<const SubSheetButton> QualityProc::GetSubSheetButtons() {
    return kSubSheets;
}

bool QualityProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    // The button is of use only where add-ins are present.
    ShowDlgItem(Dialog(), IDC_ADDIN_INFO, User().GetUtility().addinInfo.HasAddins());
    if (Has(Feature::ColorPage)) SetHelpKeyword(IDS_HELP_COLOR_QUALITY);
    return true;
}

bool QualityProc::OnCommand(const Command& command) {
    if (command.id == IDC_VERSION) ShowAboutBox();
    const bool changed = PDLSvBsProc::OnCommand(command);
    // After the base class, because the threshold is derived from the resolution just stored. It
    // overwrites a threshold the user had set.
    if (command.id == IDC_RESOLUTION && command.code == CBN_SELCHANGE) MatchThresholdToResolution();
    if (changed) RedrawDlgItem(Dialog(), IDC_QUALITY_SAMPLE_PICTURE);
    return changed;
}

// Below the threshold a character is sent as a bitmap, which only pays at the lower resolution.
void QualityProc::MatchThresholdToResolution() {
    constexpr int kHighResolution = 1200;
    constexpr std::int16_t kUsualThreshold = 100;
    PostScriptPart& ps = Settings().model.ps;
    // A resolution of 1200 gives 0, and any other, such as 600, gives 100.
    ps.outlineThreshold = ps.resolution == kHighResolution ? 0 : kUsualThreshold;
    ReloadItems({ItemId::Threshold});
}

void QualityProc::ShowAboutBox() {
    PCConfiguration* configuration = User().GetConfiguration();
    // The query comes before the identity string is read, so the dialog is chosen by its result.
    // With no configuration or an empty string the plain box opens.
    if (configuration) configuration->QueryDeviceIdentity();
    const bool identified = configuration && !configuration->GetDeviceIdentityString().empty();
    OpenSubDialog(identified ? DialogKind::AboutWithDeviceId : DialogKind::About);
}

bool QualityProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    // Other owner-drawn controls are left to the base class.
    if (item.CtlID != IDC_QUALITY_SAMPLE_PICTURE) return PDLSvBsProc::OnDrawItem(item);
    DrawMonoBitmap(Context(), item.hDC, 0, 0, EffectPicture(Settings().model.ps.flags));
    return true;
}

}  // namespace vms
