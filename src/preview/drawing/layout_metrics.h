#pragma once

#include <cstdint>

#include "base/flags.h"
#include "platform/windows.h"

namespace vms {

/// What a preview shows around its picture.
enum class DrawingFlag : std::uint16_t {
    ButtonRow = 0x1,  ///< the status icons and the two setting buttons, below it
    Tabs = 0x2,       ///< the choice between sheet and device, above it
    Caption = 0x4,    ///< the line that names the paper, at the bottom
};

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

    constexpr int CaptionTop(Flags<DrawingFlag> parts) const {
        return pageAreaHeight + (parts.Has(DrawingFlag::ButtonRow) ? buttonRowHeight : 0);
    }

    constexpr SIZE GetLogicalSize(Flags<DrawingFlag> parts) const {
        if (parts.Has({DrawingFlag::ButtonRow, DrawingFlag::Caption})) return {controlWidth, controlHeight};
        return {controlWidth, CaptionTop(parts) + (parts.Has(DrawingFlag::Caption) ? captionHeight : 0)};
    }
};

}  // namespace vms
