#include "context/ui/bitmap_drawing.h"

#include <cstdlib>
#include <optional>

#include "context/driver_context.h"
#include "platform/handles.h"

namespace vms {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kMaxPaletteDepth = 8;

// A bitmap, selected into a memory device context of its own.
class Canvas {
public:
    Canvas(HDC like, HBITMAP bitmap) : bitmap_(bitmap), dc_(CreateCompatibleDC(like)) {
        if (*this && GetObjectW(bitmap, sizeof info_, &info_)) selection_.emplace(dc_.Get(), bitmap);
    }
    Canvas(DriverContext& context, HDC like, UINT bitmapId)
        : Canvas(like, context.Resources().LoadResourceBitmap(bitmapId)) {}

    explicit operator bool() const { return bitmap_ && dc_; }
    HDC Dc() const { return dc_.Get(); }
    int Width() const { return info_.bmWidth; }
    int Height() const { return info_.bmHeight; }

    void CopyTo(HDC target, int x, int y, DWORD operation) const {
        BitBlt(target, x, y, Width(), Height(), Dc(), 0, 0, operation);
    }

private:
    UniqueBitmap bitmap_;
    UniqueDc dc_;
    std::optional<ScopedSelect> selection_;
    BITMAP info_ = {};
};

void DrawThroughMask(HDC dc, int x, int y, const Canvas& image, const Canvas& mask) {
    // A one-bit source takes the target's background colour for white and its text colour for black. So the image is
    // blackened outside the shape, the target inside it, and the two are laid over each other.
    SetBkColor(image.Dc(), kBlack);
    SetTextColor(image.Dc(), kWhite);
    mask.CopyTo(image.Dc(), 0, 0, SRCAND);

    const ScopedDcState state(dc);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kWhite);
    SetTextColor(dc, kBlack);
    BitBlt(dc, x, y, image.Width(), image.Height(), mask.Dc(), 0, 0, SRCAND);
    image.CopyTo(dc, x, y, SRCPAINT);
}

// A bitmap resource: header, colour table and pixels, one after another.
struct PackedDib {
    const BITMAPINFO* info;
    const uint8_t* pixels;

    int Width() const { return info->bmiHeader.biWidth; }
    int Height() const { return std::abs(info->bmiHeader.biHeight); }
};

std::optional<PackedDib> FindDib(DriverContext& context, UINT bitmapId) {
    const auto bytes = context.Resources().LoadResourceData(bitmapId, RT_BITMAP);
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
    const BITMAPINFOHEADER& header = info->bmiHeader;

    size_t entries = header.biClrUsed;
    if (entries == 0 && header.biBitCount <= kMaxPaletteDepth) entries = size_t{1} << header.biBitCount;
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) entries += 3;  // the channel masks
    const size_t pixelOffset = header.biSize + entries * sizeof(RGBQUAD);
    if (pixelOffset >= bytes.size()) return std::nullopt;
    return PackedDib{info, bytes.data() + pixelOffset};
}

bool NeedsPalette(HDC dc) {
    const WindowDc screen(nullptr);
    return GetDeviceCaps(screen.Get(), BITSPIXEL) * GetDeviceCaps(screen.Get(), PLANES) <= kMaxPaletteDepth &&
           (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}

void DrawDib(HDC dc, int x, int y, int width, int height, const PackedDib& dib, HPALETTE palette) {
    const ScopedDcState state(dc);
    if (palette && NeedsPalette(dc)) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    StretchDIBits(dc, x, y, width, height, 0, 0, dib.Width(), dib.Height(), dib.pixels, dib.info, DIB_RGB_COLORS,
                  SRCCOPY);
}

}  // namespace

void DrawResourceBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId) {
    if (const Canvas image(context, dc, bitmapId); image) image.CopyTo(dc, x, y, SRCCOPY);
}

void DrawMaskedBitmap(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, int systemColor) {
    const Canvas image(context, dc, imageId);
    const Canvas mask(context, dc, maskId);
    if (!image || !mask) return;
    if (systemColor != 0) {
        const RECT area = {x, y, x + image.Width(), y + image.Height()};
        FillRect(dc, &area, GetSysColorBrush(systemColor));
    }
    DrawThroughMask(dc, x, y, image, mask);
}

void DrawMaskedBitmapDefault(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId) {
    DrawMaskedBitmap(context, dc, x, y, imageId, maskId, 0);
}

void DrawMaskedBitmapEx(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, HPALETTE palette) {
    const Canvas image(context, dc, imageId);
    const Canvas mask(context, dc, maskId);
    if (!image || !mask) return;
    DrawResourceBitmapAsDib(context, image.Dc(), 0, 0, imageId, palette);
    DrawThroughMask(dc, x, y, image, mask);
}

void DrawMonoBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, COLORREF key) {
    // A preview draws dozens of these in each paint, and LoadBitmap would take most of its time.
    const auto dib = FindDib(context, bitmapId);
    if (!dib) return;
    const Canvas image(dc, CreateCompatibleBitmap(dc, dib->Width(), dib->Height()));
    if (!image) return;
    DrawDib(image.Dc(), 0, 0, dib->Width(), dib->Height(), *dib, nullptr);
    const Canvas mask(dc, CreateBitmap(image.Width(), image.Height(), 1, 1, nullptr));
    if (!mask) return;
    // Going down to one bit, the source's background colour becomes white and every other colour black.
    SetBkColor(image.Dc(), key);
    image.CopyTo(mask.Dc(), 0, 0, SRCCOPY);
    DrawThroughMask(dc, x, y, image, mask);
}

void DrawResourceDib(DriverContext& context, HDC dc, int x, int y, int width, int height, UINT bitmapId,
                     HPALETTE palette) {
    if (const auto dib = FindDib(context, bitmapId)) DrawDib(dc, x, y, width, height, *dib, palette);
}

void DrawResourceBitmapAsDib(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, HPALETTE palette) {
    if (const auto dib = FindDib(context, bitmapId)) DrawDib(dc, x, y, dib->Width(), dib->Height(), *dib, palette);
}

}  // namespace vms
