/*
 * Shows a small pop-up that draws its own background and leaves the content to a callback. The
 * constructor registers the class, creates the window, ties it to the object through the window's
 * user data, opens the theme and paints; from then on messages reach the object through
 * WindowProc. Theme functions are looked up in uxtheme.dll at run time, and system colours stand
 * in when there is no theme.
 */
#include "context/ui/tooltip_window.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

#include "platform/activation_context.h"
#include "platform/library.h"

namespace vms {
namespace {

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

}  // namespace

RECT GetVirtualScreen() {
    // Negative when a monitor stands to the left of the primary one.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The lower bound is applied last, so it wins for a window larger than the screen. On a screen
// from 0 to 1920, a width of 300 at 1800 moves to 1620, and a width of 2000 goes to 0.
POINT ClampToVirtualScreen(POINT position, SIZE size, const RECT& screen) {
    return {std::max(std::min(position.x, screen.right - size.cx), screen.left),
            std::max(std::min(position.y, screen.bottom - size.cy), screen.top)};
}

TooltipWindow::TooltipWindow(HWND owner, TooltipStyle style, POINT position, SIZE size, Painter paint)
    : style_(style), paint_(std::move(paint)) {
    // The class is registered only while a window needs it, so that none outlives the DLL.
    const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc, .hInstance = GetDriverModule(), .lpszClassName = ClassName()};
    // Fails when another live tip has registered the same name; that class then serves this window
    // too.
    RegisterClassW(&windowClass);

    const bool plain = style == TooltipStyle::Plain;
    if (!plain) position = ClampToVirtualScreen(position, size);
    window_.Reset(CreateWindowExW(plain ? 0 : WS_EX_TOPMOST, ClassName(), nullptr,
                                  WS_POPUP | WS_DISABLED | (plain ? WS_BORDER : 0), position.x, position.y, size.cx,
                                  size.cy, owner, nullptr, GetDriverModule(), nullptr));
    if (!window_) return;
    // Messages sent during creation arrive before this and find no object, so WindowProc gives
    // them the default handling.
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Comes before showing, so that the first paint has the theme and the window its shape.
    OpenTheme();
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    // Paints at once, so the painter already runs inside the constructor.
    UpdateWindow(Handle());
}

TooltipWindow::~TooltipWindow() {
    CloseTheme();
    // The window must go before its class, which cannot be unregistered while a window uses it.
    window_.Reset();
    UnregisterClassW(ClassName(), GetDriverModule());
}

LRESULT CALLBACK TooltipWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* self = reinterpret_cast<TooltipWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        switch (message) {
            case WM_PAINT: self->Paint(); return 0;
            case WM_THEMECHANGED:
                // Theme handles go stale when the theme changes, and the new theme may shape the
                // window differently.
                self->CloseTheme();
                self->OpenTheme();
                break;
            // The owner takes its pop-ups with it.
            case WM_NCDESTROY: static_cast<void>(self->window_.Release()); break;
            default: break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* TooltipWindow::ClassName() const {
    return style_ == TooltipStyle::Preview ? L"UTLTOOLTIPWIN" : L"CMUITOOLTIPWIN";
}

void TooltipWindow::OpenTheme() {
    if (style_ == TooltipStyle::Plain) return;
    if (!themes_) themes_ = LoadSystemLibrary(L"uxtheme.dll");
    auto* isAppThemed = GetExport<decltype(IsAppThemed)>(themes_.Get(), "IsAppThemed");
    auto* openTheme = GetExport<decltype(OpenThemeData)>(themes_.Get(), "OpenThemeData");
    auto* getRegion = GetExport<decltype(GetThemeBackgroundRegion)>(themes_.Get(), "GetThemeBackgroundRegion");
    if (isAppThemed && openTheme && isAppThemed()) theme_ = openTheme(Handle(), VSCLASS_TOOLTIP);

    const RECT area = ClientRect(Handle());
    // Stays null without a theme, and setting a null region gives the window back its full
    // rectangle.
    UniqueRegion region;
    if (theme_ && getRegion) getRegion(theme_, nullptr, TTP_STANDARD, TTSS_NORMAL, &area, region.Put());
    // The window owns the region that it accepts.
    if (SetWindowRgn(Handle(), region.Get(), TRUE)) static_cast<void>(region.Release());
}

void TooltipWindow::CloseTheme() {
    auto* closeTheme = GetExport<decltype(CloseThemeData)>(themes_.Get(), "CloseThemeData");
    // Clearing the handle first makes a second call harmless.
    if (HANDLE theme = std::exchange(theme_, nullptr); theme && closeTheme) closeTheme(theme);
}

void TooltipWindow::Paint() noexcept {
    const ScopedPaint paint(Handle());
    const RECT area = ClientRect(Handle());
    DrawBackground(paint.Dc(), area);
    SetTextColor(paint.Dc(), GetSysColor(COLOR_INFOTEXT));
    SetBkMode(paint.Dc(), TRANSPARENT);
    // An exception must not pass through the system code that calls WindowProc.
    try {
        paint_(paint.Dc(), area);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): an empty tip is all that the failure costs.
    }
}

void TooltipWindow::DrawBackground(HDC dc, const RECT& area) const {
    auto* draw = GetExport<decltype(DrawThemeBackground)>(themes_.Get(), "DrawThemeBackground");
    if (theme_ && draw && SUCCEEDED(draw(theme_, dc, TTP_STANDARD, TTSS_NORMAL, &area, nullptr))) return;
    FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
    // A plain tip already has its border from WS_BORDER.
    if (style_ != TooltipStyle::Plain) FrameRect(dc, &area, GetSysColorBrush(COLOR_WINDOWFRAME));
}

}  // namespace vms
