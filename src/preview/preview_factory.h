#pragma once

#include <memory>

#include "platform/windows.h"
#include "vocabulary/dialog_kind.h"

namespace vms {

class CmPreview;
class DriverContext;
struct FullDevmode;

/// Puts the preview that belongs to a page or dialog on its static control, which needs SS_NOTIFY, and shows it. The
/// context and the DEVMODE must outlive the preview. Null when that kind of dialog, or this model, has none.
std::unique_ptr<CmPreview> CreateSheetPreview(HWND control, DriverContext& context, FullDevmode& devmode,
                                              DialogKind kind);

/// The same without the PostScript previews. Nothing is shown before the caller's first UpdateView.
std::unique_ptr<CmPreview> CreatePcPreview(HWND control, DriverContext& context, FullDevmode& devmode, DialogKind kind);

}  // namespace vms
