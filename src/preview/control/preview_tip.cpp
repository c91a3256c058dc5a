/*
 * Limits, measures and paints the text of a tip. Measuring and painting use the same font, padding
 * and line steps, so a change to one must be made to the other, or the text will not fit its
 * window.
 */
#include "preview/control/preview_tip.h"

#include <algorithm>

#include "platform/handles.h"

namespace vms {
namespace {

constexpr int kPadding = 2;

SIZE ExtentOf(HDC dc, const std::wstring& line) {
    SIZE extent = {};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    return extent;
}

}  // namespace

void PreviewTipBuffer::Trim() {
    // Without an empty line nothing is erased; an empty first line leaves no tip at all.
    lines.erase(std::ranges::find(lines, std::wstring()), lines.end());
    if (lines.size() > kMaxLines) lines.resize(kMaxLines);
    for (std::wstring& line : lines) line.resize(std::min(line.size(), kMaxLineLength));
}

SIZE MeasureTipText(HWND window, const PreviewTipBuffer& content) {
    const WindowDc dc(window);
    const UniqueFont font(CreateFontIndirectW(&content.font));
    // A zero size reports the failure.
    if (!dc || !font) return {};
    const ScopedSelect selection(dc.Get(), font.Get());

    // Two lines of 50 by 13 give a width of 54 and a height of 2 + 15 + 15 = 32.
    SIZE size = {2 * kPadding, kPadding};
    for (const std::wstring& line : content.lines) {
        const SIZE extent = ExtentOf(dc.Get(), line);
        size = {std::max(size.cx, extent.cx + 2 * kPadding), size.cy + extent.cy + kPadding};
    }
    return size;
}

void PaintTipText(HDC dc, const PreviewTipBuffer& content) {
    const UniqueFont font(CreateFontIndirectW(&content.font));
    const ScopedSelect selection(dc, font.Get());
    int y = kPadding;
    for (const std::wstring& line : content.lines) {
        TextOutW(dc, kPadding, y, line.c_str(), static_cast<int>(line.size()));
        y += ExtentOf(dc, line).cy + kPadding;
    }
}

}  // namespace vms
