/*
 * Puts a device's picture together from its tables: the fitted parts in row order, then the mark
 * of the chosen tray and the areas that can be clicked, all moved together at the end.
 */
#include "preview/device/compact_device.h"

namespace vms {

DevicePicture ComposeForMainPage(const CompactDevice& device, const Equipment& equipment, BinId chosen) {
    DevicePicture picture;
    if (!equipment.known) return picture;

    for (const CompactPart& part : device.parts) {
        if (part.fitted(equipment)) picture.bitmaps.push_back(part.bitmap);
    }
    for (const auto& [clickable, tray, mark, marked] : device.trays) {
        if (tray.bin == chosen && marked(equipment)) picture.bitmaps.push_back({mark, tray.area.left, tray.area.top});
        if (clickable(equipment)) picture.trays.push_back(tray);
    }
    const POINT offset = device.offset(equipment);
    picture.MoveBy(offset.x, offset.y);
    return picture;
}

DevicePicture ComposeForDevicePage(const CompactDevice& device, const Equipment& equipment) {
    // No tray row has the bin None, so this page shows no mark.
    DevicePicture picture = ComposeForMainPage(device, equipment, BinId::None);
    picture.MoveBy(0, -device.devicePageLift);
    return picture;
}

}  // namespace vms
