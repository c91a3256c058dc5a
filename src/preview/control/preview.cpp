/*
 * Subclasses the control and leads its messages to the virtual handlers. Painting goes straight to
 * OnPaint; commands, capture changes and mouse messages pass through HandleWindowMessage, and what
 * that does not handle goes on to the control. The subclass stays until Detach, at WM_NCDESTROY or
 * in the destructor, whichever is first.
 */
#include "preview/control/preview.h"

#include "context/crash_report.h"

namespace vms {
namespace {

constexpr bool IsTrackedMouseMessage(UINT message) {
    // Covers moves and the left and right buttons, but not the middle button or the wheel.
    return message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK;
}

}  // namespace

CmPreview::CmPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : context_(context), settings_(settings), window_(window), parent_(GetParent(window)), kind_(kind) {
    SetWindowSubclass(window_, PreviewSubclassProc, reinterpret_cast<UINT_PTR>(this), 0);
}

CmPreview::~CmPreview() {
    Detach();
}

void CmPreview::Detach() {
    if (window_) RemoveWindowSubclass(window_, PreviewSubclassProc, reinterpret_cast<UINT_PTR>(this));
    // Makes a second call harmless, as when the window is destroyed before the preview.
    window_ = nullptr;
}

LRESULT CALLBACK CmPreview::PreviewSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                                DWORD_PTR /*data*/) {
    constexpr wchar_t kName[] = L"PreviewSubclassProc";
    auto& preview = *reinterpret_cast<CmPreview*>(self);
    if (message == WM_PAINT) {
        // The window is validated whatever becomes of the picture, or the message would come back for ever.
        const ScopedPaint paint(window);
        RunGuarded(kName, [&] { preview.OnPaint(paint.Dc()); });
        return TRUE;
    }
    if (message == WM_NCDESTROY) preview.Detach();

    bool handled = false;
    if (message == WM_COMMAND || message == WM_CAPTURECHANGED || IsTrackedMouseMessage(message)) {
        RunGuarded(kName, [&] { handled = preview.HandleWindowMessage(message, wParam, lParam); });
    }
    return handled ? TRUE : DefSubclassProc(window, message, wParam, lParam);
}

bool CmPreview::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return OnCommand(LOWORD(wParam));
    if (message == WM_CAPTURECHANGED) {
        // Taking the capture again for the same window is no loss.
        if (reinterpret_cast<HWND>(lParam) != window_) OnCaptureLost();
        return false;
    }
    // A sheet in the background must not take the mouse.
    if (!GetActiveWindow()) return false;
    // The casts keep the sign: left of the window, 0xFFFF must become -1.
    return OnMouse(message, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
}

}  // namespace vms
