/*
 * Lays out a line of units by walking its rows with a running x: a fitted row is placed at that x
 * plus its own offset, and then moves it on by its width. The two Compose functions centre the
 * line by the width that has built up, while GetPopupWidth adds up the same rows to tell how wide
 * the window must be.
 */
#include "preview/device/line_device.h"

namespace vms {
namespace {

struct Line {
    DevicePicture picture;
    int width = 0;
};

Line ComposeDevice(const LineDevice& device, const Equipment& equipment, BinId chosen) {
    Line line;
    for (const LeadingUnit& unit : device.leadingUnits) {
        if (unit.fitted(equipment)) line.width += unit.width;
    }

    std::vector<PlacedBitmap>& bitmaps = line.picture.bitmaps;
    std::vector<PlacedBitmap> marks;
    for (const DevicePictureRow& row : device.rows) {
        if (!row.fitted(equipment)) continue;
        const int x = line.width + device.shift;
        // Only bitmaps move here, not trays or marks, so a row with an overlap has to come before
        // the first row with a tray.
        for (PlacedBitmap& earlier : bitmaps) earlier.x += row.overlap;
        if (row.unit.id != 0) bitmaps.push_back({row.unit.id, x + row.unit.x, row.unit.y});
        if (row.tray.bin != BinId::None) {
            OffsetRect(&line.picture.trays.emplace_back(row.tray).area, x, 0);
            if (row.tray.bin == chosen) marks.push_back({row.mark.id, x + row.mark.x, row.mark.y});
        }
        line.width += row.width;
    }
    bitmaps.insert(bitmaps.end(), marks.begin(), marks.end());
    return line;
}

}  // namespace

DevicePicture ComposeForDevicePage(const LineDevice& device, const Equipment& equipment, int windowWidth) {
    constexpr int kFrameWidth = 36;
    constexpr int kInset = 6;
    Line line = ComposeDevice(device, equipment, BinId::None);
    // A window of 336 and a line of 100 give 150 - 50 + 6 = 106 pixels to the right.
    line.picture.MoveBy((windowWidth - kFrameWidth) / 2 - line.width / 2 + kInset, kInset);
    return line.picture;
}

DevicePicture ComposeForPopup(const LineDevice& device, const Equipment& equipment, BinId chosen, int windowWidth) {
    constexpr int kTop = 13;
    Line line = ComposeDevice(device, equipment, chosen);
    line.picture.MoveBy(windowWidth / 2 - line.width / 2 + device.popupShift, kTop);
    return line.picture;
}

int GetPopupWidth(const LineDevice& device, const Equipment& equipment) {
    // The engine, whose rows have no width on most models, and a margin.
    constexpr int kLeastWidth = 170;
    int width = kLeastWidth;
    for (const DevicePictureRow& row : device.rows) {
        if (row.fitted(equipment)) width += row.width;
    }
    // On ModelF a Staple unit and a Trimmer give 170 + 42 + 50 = 262.
    for (const LeadingUnit& unit : device.leadingUnits) {
        if (unit.fitted(equipment)) width += unit.windowWidth;
    }
    return width;
}

}  // namespace vms
