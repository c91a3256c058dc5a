#pragma once

#include <functional>

#include "base/memory_pool.h"
#include "platform/handles.h"

namespace vms {

/// The rectangle around all monitors.
RECT GetVirtualScreen();
/// Where a window of that size goes so that it stays within `screen`, or else shows its top left corner.
POINT ClampToVirtualScreen(POINT position, SIZE size, const RECT& screen = GetVirtualScreen());

enum class TooltipStyle {
    Themed,   ///< Topmost, kept on the screen, and in the desktop's theme when there is one.
    Plain,    ///< A bordered rectangle exactly where it is asked for.
    Preview,  ///< As Themed, for a preview's tip.
};

/// A pop-up that is shown, without taking the focus, for as long as the object lives.
class TooltipWindow : public PoolObject, Immovable {
public:
    /// Draws the content of the client area. The background is drawn already, and the text colour and mode are set.
    using Painter = std::function<void(HDC dc, RECT area)>;

    /// In screen coordinates.
    TooltipWindow(HWND owner, TooltipStyle style, POINT position, SIZE size, Painter paint);
    ~TooltipWindow();

    /// Null when the window could not be created.
    HWND Handle() const { return window_.Get(); }
    bool IsThemed() const { return theme_ != nullptr; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    const wchar_t* ClassName() const;
    void OpenTheme();
    void CloseTheme();
    void Paint() noexcept;
    void DrawBackground(HDC dc, const RECT& area) const;

    TooltipStyle style_;
    Painter paint_;
    UniqueModule themes_;
    HANDLE theme_ = nullptr;
    UniqueWindow window_;
};

}  // namespace vms
