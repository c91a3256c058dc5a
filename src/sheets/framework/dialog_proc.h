// Joins dialog windows to their objects.
#pragma once

#include <memory>
#include <span>

#include "sheets/framework/proc.h"

namespace vms {

using DialogMaker = std::unique_ptr<CmProc> (*)(const DialogInit&);

template <typename Proc>
std::unique_ptr<CmProc> MakeDialog(const DialogInit& init) {
    return std::make_unique<Proc>(init);
}

/// Gives a dialog kind a class of its own: `{DialogKind::Gutter, MakeDialog<GutterProc>}`.
struct DialogClass {
    DialogKind kind;
    DialogMaker make;
};

/// Null when the kind is not among them.
const DialogClass* FindClassIn(std::span<const DialogClass> classes, DialogKind kind);

/// The body of every dialog procedure. WM_INITDIALOG must bring a PageContext; it makes the object, and WM_DESTROY
/// deletes it. `make` receives the kind and keyword given here. A fault ends the message and is reported as a crash.
INT_PTR CommonDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, DialogMaker make, DialogKind kind,
                         UINT helpKeywordId) noexcept;

/// The procedure of a dialog that is not in the table of kinds, such as a page inside another dialog.
template <typename Proc, DialogKind kKind = DialogKind::None, UINT kHelpKeywordId = 0>
INT_PTR CALLBACK StaticDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return CommonDialogProc(dialog, message, wParam, lParam, MakeDialog<Proc>, kKind, kHelpKeywordId);
}

/// Null when the window has no object. Only for windows that use CommonDialogProc.
CmProc* GetDialogObject(HWND dialog);

}  // namespace vms
