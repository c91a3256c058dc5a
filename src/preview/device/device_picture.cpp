/*
 * Records what is fitted to a printer and shifts a composed picture together with its tray areas,
 * so that what is drawn and what is clicked stay aligned.
 */
#include "preview/device/device_picture.h"

namespace vms {

Equipment::Equipment(ModelNumber modelNumber, const PsOptionBlock* options)
    : model(modelNumber), known(options != nullptr) {
    if (!options) return;
    feeders = options->feeders;
    finishers = options->finishers;
    punchers = options->punchers;
}

void DevicePicture::MoveBy(int dx, int dy) {
    for (PlacedBitmap& bitmap : bitmaps) {
        bitmap.x += dx;
        bitmap.y += dy;
    }
    for (TrayArea& tray : trays) OffsetRect(&tray.area, dx, dy);
}

void DevicePicture::CentreIn(SIZE designedRoom, SIZE room) {
    const POINT offset = GetGrowthOffset(designedRoom, room);
    MoveBy(offset.x, offset.y);
}

// Half of the growth on each axis, rounded towards zero: a width that grows from 100 to 151 moves
// the picture by 25.
POINT GetGrowthOffset(SIZE designedRoom, SIZE room) {
    return {(room.cx - designedRoom.cx) / 2, (room.cy - designedRoom.cy) / 2};
}

}  // namespace vms
