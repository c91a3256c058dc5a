// Running dialogs and sheets. Each works on copies of the user data's DEVMODE and core data, which replace the working
// ones only when the user confirms.
#pragma once

#include <span>

#include "sheets/framework/dialog_registry.h"

namespace vms {

struct DialogOutcome {
    /// A dialog's IDOK or IDCANCEL; a sheet's positive number for OK and 0 for Cancel. Below 1 when nothing was shown.
    int result = 0;
    bool confirmed = false;
    bool changed = false;  ///< Confirmed, and the DEVMODE or the core data differ.
};

/// The height of the band of shared controls at the top of a main page, in dialog units.
inline constexpr int kBandHeight = 45;

DialogOutcome RunModalDialogTransacted(DriverContext& context, HWND parent, UINT templateId, DLGPROC procedure);

/// A `titleId` of 0 leaves the sheet without a title. `trim` dialog units are taken off the height of each page.
DialogOutcome RunPropertySheetTransacted(DriverContext& context, HWND parent, UINT titleId,
                                         std::span<const DialogDescriptor> pages, int startPage, int trim = 0);

DialogOutcome RunDialogByKind(DriverContext& context, HWND parent, DialogKind kind);

/// `startPage` counts the pages of the group; when that one is left out, the next is shown first. This form also leaves
/// out the summary pages of what the printer lacks.
DialogOutcome ShowPageGroupSheet(DriverContext& context, HWND parent, PageGroup group, int startPage = 0);
/// With every page that has a template. The result for an unknown group is IDCANCEL.
DialogOutcome ShowPageGroupSheetEx(DriverContext& context, HWND parent, PageGroup group, int startPage = 0);

}  // namespace vms
