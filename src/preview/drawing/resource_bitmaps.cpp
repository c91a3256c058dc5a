// The drawing tools that read a bitmap resource's own header and colour table.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "context/driver_context.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"

namespace vms::CmDrawTools {
namespace {

constexpr int kIndexedDepth = 8;
constexpr size_t kMaxColours = 256;

// Laid out as a BITMAPINFO.
struct IndexedInfo {
    BITMAPINFOHEADER header = {};
    RGBQUAD colours[kMaxColours] = {};
};

struct ResourceDib {
    IndexedInfo info;
    size_t colourCount = 0;
    ByteView pixels;

    SIZE Size() const { return {info.header.biWidth, std::abs(info.header.biHeight)}; }
};

std::optional<ResourceDib> ReadDib(DriverContext& context, UINT bitmapId) {
    const ByteView bytes = context.Resources().LoadResourceData(bitmapId, RT_BITMAP);
    ResourceDib dib;
    BITMAPINFOHEADER& header = dib.info.header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);

    if (header.biBitCount <= kIndexedDepth) {
        dib.colourCount = header.biClrUsed != 0 ? header.biClrUsed : size_t{1} << header.biBitCount;
    }
    const size_t tableSize = dib.colourCount * sizeof(RGBQUAD);
    if (dib.colourCount > kMaxColours || header.biSize + tableSize > bytes.size()) return std::nullopt;
    std::memcpy(dib.info.colours, bytes.data() + header.biSize, tableSize);
    dib.pixels = bytes.subspan(header.biSize + tableSize);
    header.biSize = sizeof header;
    return dib;
}

bool CanBeGreyed(const ResourceDib& dib) {
    return dib.info.header.biBitCount == kIndexedDepth;
}

}  // namespace

SIZE GetBitmapSize(DriverContext& context, UINT bitmapId) {
    const auto dib = ReadDib(context, bitmapId);
    return dib ? dib->Size() : SIZE{};
}

UniquePalette CreatePaletteFromResource(DriverContext& context, UINT bitmapId, int entries) {
    const auto dib = ReadDib(context, bitmapId);
    if (!dib || dib->colourCount == 0 || entries <= 0) return {};

    // Laid out as a LOGPALETTE.
    struct {
        WORD version = 0x300;
        WORD count = 0;
        PALETTEENTRY entries[kMaxColours] = {};
    } palette;
    palette.count = static_cast<WORD>(std::min<size_t>(entries, dib->colourCount));
    for (WORD i = 0; i < palette.count; ++i) {
        const RGBQUAD& colour = dib->info.colours[i];
        palette.entries[i] = {colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    }
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

void DrawGreyBitmap(DriverContext& context, HDC dc, int x, int y, UINT bitmapId, HPALETTE palette) {
    const SIZE size = GetBitmapSize(context, bitmapId);
    DrawGreyBitmapSized(context, dc, {x, y, size.cx, size.cy}, bitmapId, palette);
}

void DrawGreyBitmapSized(DriverContext& context, HDC dc, const PixelRect& area, UINT bitmapId, HPALETTE palette) {
    auto dib = ReadDib(context, bitmapId);
    if (!dib || !CanBeGreyed(*dib)) return;
    for (RGBQUAD& colour : std::span(dib->info.colours, dib->colourCount)) {
        const BYTE level = GetRValue(ToGrey(RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue)));
        colour = {level, level, level, 0};
    }

    const ScopedDcState state(dc);
    if (palette && IsPaletteDisplay(dc) && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    StretchDIBits(dc, area.x, area.y, area.width, area.height, 0, 0, dib->Size().cx, dib->Size().cy, dib->pixels.data(),
                  reinterpret_cast<const BITMAPINFO*>(&dib->info), DIB_RGB_COLORS, SRCCOPY);
}

void DrawMaskedGreyBitmap(DriverContext& context, HDC dc, int x, int y, UINT imageId, UINT maskId, HPALETTE palette) {
    const auto dib = ReadDib(context, imageId);
    if (!dib || !CanBeGreyed(*dib)) return;
    const SIZE size = dib->Size();
    const OffscreenBitmap image(dc, size);
    const UniqueBitmap mask(context.Resources().LoadResourceBitmap(maskId));
    const UniqueDc maskDc(CreateCompatibleDC(dc));
    if (!image || !mask || !maskDc) return;
    const ScopedSelect maskSelection(maskDc.Get(), mask.Get());
    DrawGreyBitmap(context, image.Dc(), 0, 0, imageId, palette);

    // Where the mask is white the two inversions cancel; where it is black only the second remains.
    const ScopedDcState state(dc);
    SetBkColor(dc, colours::kWhite);
    SetTextColor(dc, colours::kBlack);
    BitBlt(dc, x, y, size.cx, size.cy, image.Dc(), 0, 0, SRCINVERT);
    BitBlt(dc, x, y, size.cx, size.cy, maskDc.Get(), 0, 0, SRCAND);
    BitBlt(dc, x, y, size.cx, size.cy, image.Dc(), 0, 0, SRCINVERT);
}

}  // namespace vms::CmDrawTools
