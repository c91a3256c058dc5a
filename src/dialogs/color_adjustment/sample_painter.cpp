/*
 * Recolours packed DIBs through a colour conversion session and draws them. The constructor tries
 * to start the session, and the destructor ends it. DrawSample loads a bitmap, has Convert
 * recolour a copy, and falls back on the original if that yields nothing. Convert first sets the
 * adjustment on the session, which keeps it as state, then gathers the picture's colours, converts
 * them in one call and puts them back in place. LayoutOf checks the DIB before its table or pixels
 * are read.
 */
#include "dialogs/color_adjustment/sample_painter.h"

#include <algorithm>
#include <vector>

#include "base/byte_reader.h"
#include "base/flags.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"

namespace vms {
namespace {

constexpr size_t kChannels = 3;
constexpr WORD kTrueColourBits = 24;

// Sizes in bytes and pixels of a packed DIB: header, colour table, then rows. With a 40-byte
// header and 256 table entries the rows begin at 40 + 256 * 4 = 1064.
struct DibLayout {
    size_t headerSize;
    size_t tableEntries;
    size_t width;
    size_t height;
    size_t stride;
    bool trueColour;

    size_t BitsOffset() const { return headerSize + (tableEntries * sizeof(RGBQUAD)); }
};

/// Nothing unless all the pixels are there.
std::optional<DibLayout> LayoutOf(ByteView dib) {
    const auto header = ReadAt<BITMAPINFOHEADER>(dib, 0);
    // A negative height would mean rows stored from the top down; such pictures are turned away,
    // as are compressed ones.
    if (!header || header->biCompression != BI_RGB || header->biWidth <= 0 || header->biHeight <= 0 ||
        !IsOneOf(header->biBitCount, {1, 4, 8, kTrueColourBits})) {
        return std::nullopt;
    }
    DibLayout layout{.headerSize = header->biSize,
                     .tableEntries = header->biClrUsed,
                     .width = static_cast<size_t>(header->biWidth),
                     .height = static_cast<size_t>(header->biHeight),
                     .trueColour = header->biBitCount == kTrueColourBits};
    // A count of 0 stands for a full table, so 4 bits a pixel give 16 entries. At 24 bits it means
    // no table.
    if (layout.tableEntries == 0 && !layout.trueColour) layout.tableEntries = size_t{1} << header->biBitCount;
    // Rows are padded to whole DWORDs: 10 pixels of 24 bits take 30 bytes, and (240 + 31) / 32 * 4
    // gives 32.
    layout.stride = (layout.width * header->biBitCount + 31) / 32 * sizeof(DWORD);
    if (layout.BitsOffset() + (layout.stride * layout.height) > dib.size()) return std::nullopt;
    return layout;
}

/// Where each colour of the picture stands, as blue, green and red.
std::vector<size_t> ColourOffsets(const DibLayout& layout) {
    std::vector<size_t> offsets;
    if (layout.trueColour) {
        offsets.reserve(layout.width * layout.height);
        for (size_t y = 0; y < layout.height; ++y) {
            const size_t row = layout.BitsOffset() + (y * layout.stride);
            for (size_t x = 0; x < layout.width; ++x) offsets.push_back(row + (x * kChannels));
        }
    } else {
        for (size_t i = 0; i < layout.tableEntries; ++i) offsets.push_back(layout.headerSize + (i * sizeof(RGBQUAD)));
    }
    return offsets;
}

// The weights add up to 200, so white stays 255. The division rounds down: pure red gives 58 * 255
// / 200 = 73.
std::uint8_t GreyOf(const std::uint8_t* rgb) {
    return static_cast<std::uint8_t>((58 * rgb[0] + 121 * rgb[1] + 21 * rgb[2]) / 200);
}

}  // namespace

SamplePainter::SamplePainter(DriverContext& context) : context_(context) {
    auto library = ColorConversionLibrary::Load(context);
    if (const DeviceDescription* device = context.GetDeviceDescription(); library && device) {
        TnlSession* handle = library->start(WideToAnsiACP(device->identity.modelName).c_str(),
                                            ToRaw(device->identity.pageLanguage.family));
        if (handle) {
            library->setDefaultForDisplay(handle);
            // The library moves in beside its handle, so that it stays available until the
            // destructor has ended the session.
            session_.emplace(Session{std::move(*library), handle});
        }
    }

    const WindowDc screen(nullptr);
    if (GetDeviceCaps(screen.Get(), RASTERCAPS) & RC_PALETTE) palette_.Reset(CreateHalftonePalette(screen.Get()));
}

SamplePainter::~SamplePainter() {
    if (session_) session_->library.end(session_->handle);
}

void SamplePainter::UsePalette(HDC dc) const {
    if (!palette_) return;
    SelectPalette(dc, palette_.Get(), FALSE);
    RealizePalette(dc);
}

// Works in place on red, green, blue triples. For grey it converts one value per triple and writes
// the result to all three channels. After a failure the caller must discard the buffer.
bool SamplePainter::Session::ConvertTriples(Bytes& rgb, bool grey) const {
    const auto count = static_cast<std::uint32_t>(rgb.size() / kChannels);
    if (!grey) return library.convertRgb(handle, rgb.data(), count) != 0;

    Bytes greys(count);
    for (size_t i = 0; i < count; ++i) greys[i] = GreyOf(&rgb[i * kChannels]);
    if (!library.convertGray(handle, greys.data(), count)) return false;
    for (size_t i = 0; i < count; ++i) std::fill_n(&rgb[i * kChannels], kChannels, greys[i]);
    return true;
}

std::optional<Bytes> SamplePainter::Convert(ByteView dib, const AdjustmentValues& values, bool grey) const {
    const auto layout = LayoutOf(dib);
    if (!layout || !session_) return std::nullopt;
    const Session& session = *session_;
    // Set anew for each conversion, because the before and after pictures may share this session
    // with different values.
    if (!session.library.setColor(session.handle, ScaleAdjustment(values.horizontal),
                                  ScaleAdjustment(values.vertical)) ||
        !session.library.setLightnessContrast(session.handle, ScaleAdjustment(values.brightness),
                                              ScaleAdjustment(values.contrast))) {
        return std::nullopt;
    }

    const std::vector<size_t> offsets = ColourOffsets(*layout);
    Bytes rgb(offsets.size() * kChannels);
    for (size_t i = 0; i < offsets.size(); ++i) {
        // A DIB stores blue, green, red, and the conversion takes red, green, blue: bytes 10, 20,
        // 30 become 30, 20, 10. The write-back reverses them again.
        std::ranges::reverse_copy(dib.subspan(offsets[i], kChannels), &rgb[i * kChannels]);
    }
    if (!session.ConvertTriples(rgb, grey)) return std::nullopt;

    // Starting from a full copy carries over the header, pixel indices, row padding and the fourth
    // byte of table entries.
    Bytes converted(dib.begin(), dib.end());
    for (size_t i = 0; i < offsets.size(); ++i) {
        std::ranges::reverse_copy(ByteView(rgb).subspan(i * kChannels, kChannels), &converted[offsets[i]]);
    }
    return converted;
}

void SamplePainter::DrawSample(HDC dc, POINT corner, UINT bitmapId, const AdjustmentValues& values, bool grey) const {
    const ByteView original = context_.Resources().LoadResourceData(bitmapId, RT_BITMAP);
    const auto layout = LayoutOf(original);
    if (!layout) return;
    const auto converted = Convert(original, values, grey);
    const ByteView dib = converted ? ByteView(*converted) : original;

    const ScopedDcState state(dc);
    UsePalette(dc);
    const auto width = static_cast<int>(layout->width);
    const auto height = static_cast<int>(layout->height);
    // The layout of the original serves for the converted copy too, since conversion changes
    // neither size nor offsets.
    StretchDIBits(dc, corner.x, corner.y, width, height, 0, 0, width, height, &dib[layout->BitsOffset()],
                  reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace vms
