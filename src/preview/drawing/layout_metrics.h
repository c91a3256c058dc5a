#pragma once

#include <cstdint>

#include "base/flags.h"
#include "platform/windows.h"
#include "preview/drawing/pixel_rect.h"

namespace vms {

/// What a preview shows around its picture.
enum class DrawingFlag : std::uint16_t {
    ButtonRow = 0x1,  ///< the status icons and the two setting buttons, below it
    Tabs = 0x2,       ///< the choice between sheet and device, above it
    Caption = 0x4,    ///< the line that names the paper, at the bottom
};

/// How much denser than 96 dots per inch the screen is. The preview's parts are laid out for 96 and grow by it, so that
/// the picture fills the control that the dialog template sized in dialog units.
struct DisplayScale {
    int percent = 100;

    constexpr int operator()(int pixels) const { return pixels * percent / 100; }
    constexpr PixelRect operator()(const PixelRect& area) const {
        return {(*this)(area.x), (*this)(area.y), (*this)(area.width), (*this)(area.height)};
    }
    /// Of a window's screen.
    static DisplayScale Of(HWND window);
};

/// How far in from the paper area's top and left the work area starts, past the sunken frame and, below the tabs, past
/// their separator; in pixels.
inline constexpr int kWorkAreaInset = 2;

/// The sizes of a preview's parts, in pixels before zooming.
struct PreviewLayoutMetrics {
    // The four bands from top to bottom.
    int tabBandHeight = 19;
    int pictureBandHeight = 162;
    int buttonBandHeight = 61;
    int captionBandHeight = 19;

    int controlWidth = 181;
    int controlHeight = 261;  ///< with the button row and the caption
    int pageAreaWidth = 181;
    int pageAreaHeight = 181;  ///< the tab row lies inside it
    int statusIconSize = 32;
    int buttonRowHeight = 61;
    int tabSeparatorWidth = 181;
    int tabRowHeight = 19;
    int captionWidth = 181;
    int captionHeight = 19;
    int paperAreaWidth = 179;
    int paperAreaHeight = 179;
    int longestPaper = 138;   ///< how long the device's longest paper is drawn
    int shortestPaper = 110;  ///< and its shortest

    /// The metrics that follow from a width and the heights of the four bands.
    static constexpr PreviewLayoutMetrics FromBands(int width, int tabs, int picture, int buttons, int caption) {
        return {.tabBandHeight = tabs,
                .pictureBandHeight = picture,
                .buttonBandHeight = buttons,
                .captionBandHeight = caption,
                .controlWidth = width,
                .controlHeight = tabs + picture + buttons + caption,
                .pageAreaWidth = width,
                .pageAreaHeight = tabs + picture,
                .buttonRowHeight = buttons,
                .tabSeparatorWidth = width,
                .tabRowHeight = tabs,
                .captionWidth = width,
                .captionHeight = caption,
                .paperAreaWidth = width - 2,
                .paperAreaHeight = tabs + picture - 2};
    }

    /// The bands grow by the scale and the rest follows from them as in FromBands; the width is already the window's.
    static constexpr PreviewLayoutMetrics ScaledBands(DisplayScale scale, int width, int tabs, int picture, int buttons,
                                                      int caption) {
        return FromBands(width, scale(tabs), scale(picture), scale(buttons), scale(caption));
    }

    /// Every part grows by the scale, and the parts still add up.
    constexpr PreviewLayoutMetrics ScaledBy(DisplayScale scale) const {
        PreviewLayoutMetrics scaled = FromBands(scale(controlWidth), scale(tabBandHeight), scale(pictureBandHeight),
                                                scale(buttonBandHeight), scale(captionBandHeight));
        scaled.statusIconSize = scale(statusIconSize);
        scaled.longestPaper = scale(longestPaper);
        scaled.shortestPaper = scale(shortestPaper);
        return scaled;
    }

    constexpr int CaptionTop(Flags<DrawingFlag> parts) const {
        return pageAreaHeight + (parts.Has(DrawingFlag::ButtonRow) ? buttonRowHeight : 0);
    }

    constexpr SIZE GetLogicalSize(Flags<DrawingFlag> parts) const {
        if (parts.Has({DrawingFlag::ButtonRow, DrawingFlag::Caption})) return {controlWidth, controlHeight};
        return {controlWidth, CaptionTop(parts) + (parts.Has(DrawingFlag::Caption) ? captionHeight : 0)};
    }
};

}  // namespace vms
