#include "dialogs/dialog_classes.h"

#include "dialogs/color_adjustment/adjustment_page.h"
#include "dialogs/overlay/overlay_page.h"
#include "dialogs/popup_device_preview.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/watermark/watermark_dialog.h"
#include "sheets/framework/dialog_proc.h"

namespace vms {
namespace {

// A kind that is not listed only shows the items of its group.
constexpr std::initializer_list<DialogClass> kDialogClasses = {
    {DialogKind::AddProfile, MakeAddProfileDialog},
    {DialogKind::EditProfile, MakeEditProfileDialog},
    {DialogKind::PopupDevicePreview, MakeDialog<PopupDevPrevProc>},
    {DialogKind::PrinterProfiles, MakePrinterProfilesPage},
    {DialogKind::ProfileAttributes, MakeProfileAttributesPage},
    {DialogKind::WaterMark, MakeDialog<WaterMarkProc>},
    {DialogKind::Overlay, MakeDialog<OverlayProc>},
    {DialogKind::ColorAdjustment, MakeDialog<ColorAdjustmentProc>},
};

}  // namespace

const DialogClass* FindDialogClass(DialogKind kind) {
    return FindClassIn(kDialogClasses, kind);
}

}  // namespace vms
