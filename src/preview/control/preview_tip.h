#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms {

/// The content of a tip.
struct PreviewTipBuffer {
    static constexpr size_t kMaxLines = 10;
    static constexpr size_t kMaxLineLength = 287;

    LOGFONTW font = {};
    std::vector<std::wstring> lines;

    /// Cuts the lines to the limits above. The first empty line ends them.
    void Trim();
};

struct PreviewTipRequest {
    POINT position = {};  ///< on the screen
    SIZE size = {};
    PreviewTipBuffer content;
};

/// The size of the window that shows the content.
SIZE MeasureTipText(HWND window, const PreviewTipBuffer& content);
void PaintTipText(HDC dc, const PreviewTipBuffer& content);

}  // namespace vms
