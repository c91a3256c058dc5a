#pragma once

#include <optional>

#include "base/bytes.h"
#include "context/color_libraries.h"
#include "dialogs/color_adjustment/adjustment.h"

namespace vms {

/// Draws sample pictures as an adjustment would print them. Where the conversion module is missing or fails, it draws
/// them as they are.
class SamplePainter : Immovable {
public:
    explicit SamplePainter(DriverContext& context);
    ~SamplePainter();

    /// A packed DIB of 24 bits a pixel or with a colour table, in the same form. Nothing when it cannot be converted.
    std::optional<Bytes> Convert(ByteView dib, const AdjustmentValues& values, bool grey) const;
    /// At the bitmap's own size. A missing one draws nothing.
    void DrawSample(HDC dc, POINT corner, UINT bitmapId, const AdjustmentValues& values, bool grey) const;

    /// Null unless the screen has a palette.
    HPALETTE Palette() const { return palette_.Get(); }
    /// Selects and realises that palette, if there is one. The caller restores the device context.
    void UsePalette(HDC dc) const;

private:
    /// The conversion module, once it has started a session.
    struct Session {
        ColorConversionLibrary library;
        TnlSession* handle;

        bool ConvertTriples(Bytes& rgb, bool grey) const;
    };

    DriverContext& context_;
    std::optional<Session> session_;
    UniquePalette palette_;
};

}  // namespace vms
