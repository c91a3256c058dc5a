#include "dialogs/dialog_classes.h"

#include "dialogs/popup_device_preview.h"
#include "dialogs/profiles/profile_dialogs.h"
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
};

}  // namespace

const DialogClass* FindDialogClass(DialogKind kind) {
    return FindClassIn(kDialogClasses, kind);
}

}  // namespace vms
