// Drawing the bitmaps of the resource module. A missing bitmap draws nothing, and the device context is left as it
// was found.
#pragma once

#include "platform/windows.h"

namespace vms {

class DriverContext;

/// The colour that stands for "nothing here" in our bitmaps.
inline constexpr COLORREF kTransparentColor = RGB(255, 0, 255);

/// At the bitmap's own size.
void DrawResourceBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId);

/// The image shows where the mask is black. Unless `systemColor` is 0, that COLOR_ shows where the mask is white.
void DrawMaskedBitmap(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, int systemColor);
void DrawMaskedBitmapDefault(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId);
/// The same with a palette for screens of 256 colours; it may be null.
void DrawMaskedBitmapEx(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, HPALETTE palette);

/// Pixels of the key colour leave the background as it is.
void DrawMonoBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, COLORREF key = kTransparentColor);

/// Straight from the resource's own pixels, stretched. The palette, which may be null, serves screens of 256 colours.
void DrawResourceDib(DriverContext& context, HDC dc, int x, int y, int width, int height, UINT bitmapId,
                     HPALETTE palette);
void DrawResourceBitmapAsDib(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, HPALETTE palette);

}  // namespace vms
