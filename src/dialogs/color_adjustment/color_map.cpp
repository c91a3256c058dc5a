/*
 * Subclasses the map's window, turns its mouse messages into a thumb drag, and paints the map when
 * the page asks. A drag is running exactly while drag_ holds a ThumbDrag. Painting then takes the
 * thumb's place and values from it, and otherwise from state_, which Show replaces. A step of the
 * drag redraws the map and then notifies the parent window. The map does not write dragged values
 * to state_ itself, so a dropped thumb keeps its new place only if Show brings those values back.
 */
#include "dialogs/color_adjustment/color_map.h"

#include <windowsx.h>

#include "context/crash_report.h"
#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/draw_tools.h"
#include "resources/color_adjustment/ids.h"

namespace vms {
namespace {

using CmDrawTools::DrawColumn;
using CmDrawTools::DrawRow;

constexpr COLORREF kPaperWhite = RGB(255, 255, 255);
constexpr COLORREF kNeutralMark = RGB(0, 0, 255);
constexpr int kThumbBorder = 3;

/// Edges included.
bool IsInSquare(POINT point, POINT corner, int size) {
    // PtInRect leaves out the right and bottom sides, and the extra 1 takes them in: for the map,
    // coordinates 0 to 181 count as inside.
    const RECT square{corner.x, corner.y, corner.x + size + 1, corner.y + size + 1};
    return PtInRect(&square, point);
}

bool IsOverMap(POINT point) {
    return IsInSquare(point, {}, kMapSize);
}

// The bottom and right sides are drawn last, so they win the two corners they share with the top
// and left.
void DrawEdges(HDC dc, POINT corner, int size, COLORREF topLeft, COLORREF bottomRight) {
    const PixelRect square{corner.x, corner.y, size, size};
    DrawRow(dc, square.y, square.x, square.Right(), topLeft);
    DrawColumn(dc, square.x, square.y, square.Bottom(), topLeft);
    DrawRow(dc, square.Bottom() - 1, square.x, square.Right(), bottomRight);
    DrawColumn(dc, square.Right() - 1, square.y, square.Bottom(), bottomRight);
}

/// Paints every other pixel over.
void Veil(HDC dc, POINT corner, int size, COLORREF colour) {
    // The first pass blackens the pixels under the pattern's 0 bits, which take the text colour,
    // and ANDs the rest with white, which leaves them alone. The second ORs the colour into the
    // blackened pixels and 0 into the rest. Without the first pass the colour would mix with what
    // was there.
    constexpr DWORD kAndPattern = 0x00A000C9;
    constexpr DWORD kOrPattern = 0x00FA0089;
    const UniqueBrush checker = CmDrawTools::CreateBitsBrush(CmDrawTools::GetCheckerPattern());
    const ScopedDcState state(dc);
    SelectObject(dc, checker.Get());
    SetTextColor(dc, 0);
    SetBkColor(dc, kPaperWhite);
    PatBlt(dc, corner.x, corner.y, size, size, kAndPattern);
    SetTextColor(dc, colour);
    SetBkColor(dc, 0);
    PatBlt(dc, corner.x, corner.y, size, size, kOrPattern);
}

}  // namespace

CmColorAdjustMap::CmColorAdjustMap(HWND window, DriverContext& context, const SamplePainter& painter)
    : window_(window), context_(context), painter_(painter) {
    // The window keeps a raw pointer to this object, so the object must not move, and the
    // destructor takes the subclass off.
    SetWindowSubclass(window_, WindowProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

CmColorAdjustMap::~CmColorAdjustMap() {
    RemoveWindowSubclass(window_, WindowProc, 0);
    ReleaseMouse();
}

void CmColorAdjustMap::Show(const State& state) {
    state_ = state;
    // A drag outlives a new state as long as that is usable. An unusable one drops it without a
    // final notice to the page.
    if (!state.usable) drag_.reset();
    Redraw();
}

void CmColorAdjustMap::ReleaseMouse() const {
    if (GetCapture() == window_) ReleaseCapture();
}

void CmColorAdjustMap::Redraw() const {
    // RDW_UPDATENOW paints before the call returns, so the thumb keeps up even while mouse
    // messages keep arriving.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- The mouse

LRESULT CALLBACK CmColorAdjustMap::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self) {
    // GetActiveWindow is null while this thread has no active window, and the map then ignores the
    // mouse. The message goes on to the static either way.
    if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK && GetActiveWindow()) {
        RunGuarded(L"CmColorAdjustMap::WindowProc", [&] {
            // These macros keep the sign: under capture, a point left of or above the window has
            // negative coordinates.
            reinterpret_cast<CmColorAdjustMap*>(self)->OnMouse(message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                                               wParam);
        });
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void CmColorAdjustMap::OnMouse(UINT message, POINT mouse, WPARAM keys) {
    // The map holds the mouse whenever that is over it, which keeps the system from setting the cursor back.
    if (IsOverMap(mouse) && GetCapture() != window_) SetCapture(window_);

    // Read before the message is handled, so that the cursor choice at the end can tell a drag
    // that just ended from none at all.
    const bool wasDragging = drag_.has_value();
    if (!drag_) {
        if (message == WM_LBUTTONDOWN && state_.usable && IsOverMap(mouse)) {
            drag_.emplace(mouse, state_.values);
            focusBeforeDrag_ = SetFocus(window_);
            // The press itself counts as a step, so the page hears of the drag before the mouse
            // moves.
            DragTo(mouse, keys);
        }
    } else if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) {
        // The release may be at a new point, so the thumb goes there before the final values are
        // taken.
        DragTo(mouse, keys);
        EndDrag();
        const bool overGrid = IsInSquare(mouse, {kMapInnerStart, kMapInnerStart}, kMapInnerEnd - kMapInnerStart);
        if (message == WM_RBUTTONUP || !overGrid) ReleaseMouse();
    } else if (message == WM_MOUSEMOVE) {
        // The button may have been released while another window had the mouse.
        keys& MK_LBUTTON ? DragTo(mouse, keys) : EndDrag();
    }

    // During a drag the capture stays even outside the map, so that the release is heard there
    // too.
    if (!drag_ && !IsOverMap(mouse)) ReleaseMouse();
    ShowCursorFor(mouse, wasDragging && !drag_);
}

// Both do nothing without a drag: Show ends one when the map becomes unusable, and the page that hears of a drag may
// show a new state.
void CmColorAdjustMap::DragTo(POINT mouse, WPARAM keys) {
    if (!drag_) return;
    drag_->DragTo(mouse, keys & MK_SHIFT);
    Redraw();
    SendPrivateNotify(GetParent(window_), window_, ColorMapNotice{{PrivateNotifyCode::ColorMap}, drag_->Values()});
}

void CmColorAdjustMap::EndDrag() {
    if (!drag_) return;
    // The notice takes its values from the drag, so it is built before the reset. The reset comes
    // before the focus change and the notice, so that code running inside those calls finds
    // IsDragging false.
    const ColorMapNotice notice{{PrivateNotifyCode::ColorMap}, drag_->Values(), true};
    drag_.reset();
    if (focusBeforeDrag_) SetFocus(focusBeforeDrag_);
    SendPrivateNotify(GetParent(window_), window_, notice);
}

// The thumb just let go keeps its cursor until the mouse moves on, though it may have snapped away from the mouse.
void CmColorAdjustMap::ShowCursorFor(POINT mouse, bool dropped) const {
    const ResourceChooser& resources = context_.Resources();
    if (drag_) {
        SetCursor(resources.LoadResourceCursor(IsOverMap(mouse) ? IDCUR_THUMB_DRAG : IDCUR_THUMB_OUTSIDE));
    } else if (state_.usable && (dropped || IsInSquare(mouse, RestingThumbOf(state_.values), kThumbSize))) {
        SetCursor(resources.LoadResourceCursor(IDCUR_THUMB_GRAB));
    } else {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
}

// ---- Painting

void CmColorAdjustMap::Paint(HDC dc) const {
    const ScopedDcState state(dc);
    painter_.UsePalette(dc);
    const OffscreenBitmap buffer(dc, {kMapSize, kMapSize});
    if (!buffer) return;
    painter_.UsePalette(buffer.Dc());

    DrawBackground(buffer.Dc());
    // With Shift held the thumb is drawn at its snapped place, while its values still follow from
    // the unsnapped one.
    DrawThumb(buffer.Dc(), drag_ ? drag_->Thumb() : RestingThumbOf(state_.values),
              drag_ ? drag_->Values() : state_.values);
    BitBlt(dc, 0, 0, kMapSize, kMapSize, buffer.Dc(), 0, 0, SRCCOPY);
}

void CmColorAdjustMap::DrawBackground(HDC dc) const {
    // The grid lines run from 2 in steps of 11 to 178, and the picture's 176 pixels reach from the
    // first to just before the last.
    constexpr int kGridSize = kMapInnerEnd - kMapInnerStart - 1;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    CmDrawTools::Fill(dc, {0, 0, kMapSize, kMapSize}, GetSysColor(COLOR_BTNFACE));
    if (state_.usable) {
        DrawResourceDib(context_, dc, kMapInnerStart, kMapInnerStart, kGridSize, kGridSize, IDB_COLOR_MAP,
                        painter_.Palette());
    }
    for (int line = kMapInnerStart; line < kMapInnerEnd; line += kMapGridStep) {
        DrawRow(dc, line, kMapInnerStart, kMapInnerEnd, kPaperWhite);
        DrawColumn(dc, line, kMapInnerStart, kMapInnerEnd, kPaperWhite);
    }
    DrawEdges(dc, {}, kMapSize, shadow, GetSysColor(COLOR_BTNHIGHLIGHT));
    const COLORREF mark = state_.usable ? kNeutralMark : shadow;
    // Marks where the thumb rests at zero. The thumb is painted later and hides the mark when it
    // rests there.
    DrawEdges(dc, RestingThumbOf({}), kThumbSize, mark, mark);
}

void CmColorAdjustMap::DrawThumb(HDC dc, POINT corner, const AdjustmentValues& values) const {
    CmDrawTools::Fill(dc, {corner.x, corner.y, kThumbSize, kThumbSize}, kPaperWhite);
    DrawEdges(dc, corner, kThumbSize, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW));
    // The picture is drawn at its own size, and 67 - 2 * 3 = 61 pixels fit between the borders.
    painter_.DrawSample(dc, {corner.x + kThumbBorder, corner.y + kThumbBorder}, state_.thumbBitmap, values,
                        state_.grey);
    if (!state_.usable) Veil(dc, corner, kThumbSize, GetSysColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace vms
