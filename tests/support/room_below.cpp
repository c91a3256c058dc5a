#include "support/room_below.h"

namespace vms::test {
namespace {

RECT PlaceOf(const desktop::Window& control) {
    RECT place{};
    GetWindowRect(control.Handle(), &place);
    return place;
}

}  // namespace

LONG RoomBelow(const desktop::Window& dialog, int above, int below) {
    const RECT upper = PlaceOf(dialog.Control(above));
    const RECT lower = PlaceOf(dialog.Control(below));
    return (lower.top >= upper.bottom ? lower.top : lower.bottom) - upper.bottom;
}

LONG UnitsDown(const desktop::Window& dialog, int units) {
    RECT room{.bottom = units};
    MapDialogRect(dialog.Handle(), &room);
    return room.bottom;
}

}  // namespace vms::test
