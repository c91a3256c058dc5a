// The building blocks of the preview's pictures. They keep no state, leave the device context as they found it, and
// draw nothing for a bitmap that is missing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/handles.h"
#include "preview/drawing/layout_metrics.h"
#include "preview/drawing/pixel_rect.h"

namespace vms {

class DriverContext;

enum class LineStyle { Dash = 0, Dot = 1, DashDot = 2, DashDotDot = 3 };
enum class LineDirection { Horizontal, Vertical };
/// From the first colour to the second.
enum class GradientDirection { TopToBottom, RightToLeft };

/// A one-bit pattern of 32 by 12 pixels.
using PatternBits = std::array<std::uint8_t, 48>;

/// Narrows the clip, and restores it and all else that was set in the device context.
class [[nodiscard]] ScopedClip : Immovable {
public:
    ScopedClip(HDC dc, const RECT& area) : state_(dc) {
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    }

private:
    ScopedDcState state_;
};

/// A memory device context with a bitmap of its own, both compatible with `like`.
class OffscreenBitmap : Immovable {
public:
    OffscreenBitmap(HDC like, SIZE size);

    explicit operator bool() const { return bitmap_ && dc_; }
    HDC Dc() const { return dc_.Get(); }

private:
    UniqueBitmap bitmap_;
    UniqueDc dc_;
    ScopedSelect selection_;
};

namespace CmDrawTools {

/// The pen width that leaves out an outline.
inline constexpr int kNoOutline = -1;

void Fill(HDC dc, const PixelRect& area, COLORREF colour);
/// One pixel thick, from `begin` up to but not including `end`.
void DrawRow(HDC dc, int y, int begin, int end, COLORREF colour);
void DrawColumn(HDC dc, int x, int begin, int end, COLORREF colour);

/// A grey line of `length` + 1 pixels. Its gaps are painted white, or else left alone.
void DrawPatternLine(HDC dc, POINT start, int length, LineStyle style, LineDirection direction, bool whiteGaps = true);

const PatternBits& GetCheckerPattern();
const PatternBits& GetHatchPattern();
/// Clear bits are painted in the text colour and set bits in the background colour.
UniqueBrush CreateBitsBrush(const PatternBits& bits);
/// Mixes two colours half and half. The outline has the foreground colour.
void FillPatternRect(HDC dc, const PixelRect& area, COLORREF foreground, COLORREF background,
                     int penWidth = kNoOutline);

/// Two greys give a ramp; other colours a sweep through the hues, meant to run from red to blue.
std::vector<COLORREF> GetGradientBands(COLORREF first, COLORREF last, int bands);
void FillGradientRect(HDC dc, const PixelRect& area, COLORREF first, COLORREF last, int bands,
                      GradientDirection direction);

COLORREF ToGrey(COLORREF colour);
/// Bits per pixel.
int GetScreenColourDepth();
/// Whether the screen behind a window's or a memory device context has 256 colours or fewer.
bool IsPaletteDisplay(HDC dc);
/// The font of dialogs when the window has none of its own.
LOGFONTW GetWindowLogFont(HWND window);

/// The face, frame, separators and work area of a preview of that size.
void DrawPanelBackground(HDC dc, SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics);
void DrawSunkenFrame(HDC dc, const PixelRect& frame);
/// Paints the work area again where it lies inside `area`.
void FillBackgroundInRect(HDC dc, const PixelRect& area, const PreviewLayoutMetrics& metrics);

/// Zero for a bitmap that is missing.
SIZE GetBitmapSize(DriverContext& context, UINT bitmapId);
/// Of the first `entries` colours of the bitmap's table, or of as many as it has.
UniquePalette CreatePaletteFromResource(DriverContext& context, UINT bitmapId, int entries);

// These draw only bitmaps of 8 bits a pixel. The palette, which may be null, serves screens of 256 colours.
void DrawGreyBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, HPALETTE palette);
void DrawGreyBitmapSized(DriverContext& context, HDC dc, const PixelRect& area, UINT bitmapId, HPALETTE palette);
/// The image shows where the mask is black.
void DrawMaskedGreyBitmap(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, HPALETTE palette);

}  // namespace CmDrawTools
}  // namespace vms
