#pragma once

#include <optional>

#include "context/private_notify.h"
#include "dialogs/color_adjustment/sample_painter.h"
#include "dialogs/color_adjustment/thumb_drag.h"

namespace vms {

/// What the map sends its page, with the code ColorMap, at every step of a drag.
struct ColorMapNotice : PrivateNotifyRecord {
    AdjustmentValues values;
    bool final = false;  ///< The user let go: these are the values now.
};

/// Makes an owner-drawn static a square of colour casts, on which the user drags a thumb that shows the sample with
/// the cast beneath it. The keyboard works the page's direction buttons instead.
class CmColorAdjustMap : Immovable {
public:
    struct State {
        AdjustmentValues values;
        UINT thumbBitmap = 0;
        bool grey = false;
        bool usable = false;
    };

    CmColorAdjustMap(HWND window, DriverContext& context, const SamplePainter& painter);
    ~CmColorAdjustMap();

    void Show(const State& state);
    /// The page passes its WM_DRAWITEM on.
    void Paint(HDC dc) const;
    bool IsDragging() const { return drag_.has_value(); }
    void ReleaseMouse() const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    void OnMouse(UINT message, POINT mouse, WPARAM keys);
    void DragTo(POINT mouse, WPARAM keys);
    void EndDrag();
    /// `dropped` when this message ended a drag.
    void ShowCursorFor(POINT mouse, bool dropped) const;
    void Redraw() const;
    void DrawBackground(HDC dc) const;
    void DrawThumb(HDC dc, POINT corner, const AdjustmentValues& values) const;

    HWND window_;
    DriverContext& context_;
    const SamplePainter& painter_;
    State state_;
    std::optional<ThumbDrag> drag_;
    HWND focusBeforeDrag_ = nullptr;
};

}  // namespace vms
