#pragma once

#include "base/memory_pool.h"
#include "platform/handles.h"
#include "preview/control/preview_modes.h"
#include "vocabulary/dialog_kind.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// A preview as its page sees it. It takes over a static control, which needs SS_NOTIFY, and gives it back when it is
/// deleted. It changes no setting: a click reaches the parent as a PrivateNotifyRecord or as a WM_COMMAND.
class CmPreview : public PoolObject, Immovable {
public:
    /// The context and the DEVMODE must outlive the preview. The window need not.
    CmPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);
    virtual ~CmPreview();

    /// Shows the settings as they are now. Nothing is painted before the first call.
    virtual void UpdateView() = 0;
    /// Closes the tip and lets go of the mouse, as before a message box.
    virtual void CancelTracking() = 0;

    virtual void SetDisplayMode(DisplayMode mode) = 0;
    virtual void SetViewMode(ViewMode mode) = 0;
    virtual DisplayMode GetDisplayMode() const = 0;
    virtual ViewMode GetViewMode() const = 0;

    /// For the page's WM_QUERYNEWPALETTE and WM_PALETTECHANGED. True when the preview realized its palette.
    virtual bool OnQueryNewPalette() = 0;
    virtual bool OnPaletteChanged(HWND changer) = 0;

    DialogKind GetKind() const { return kind_; }

protected:
    // A message that is answered with false goes on to the static control.
    virtual bool OnCommand(UINT id) = 0;
    virtual bool OnMouse(UINT message, POINT point) = 0;
    virtual void OnPaint(HDC dc) = 0;
    /// Another window took the mouse.
    virtual void OnCaptureLost() = 0;

    HWND Window() const { return window_; }
    HWND Parent() const { return parent_; }
    DriverContext& Context() const { return context_; }
    FullDevmode& Settings() const { return settings_; }

private:
    static LRESULT CALLBACK PreviewSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                                DWORD_PTR data);
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    DriverContext& context_;
    FullDevmode& settings_;
    HWND window_;
    HWND parent_;
    DialogKind kind_;
};

}  // namespace vms
