#pragma once

#include <span>

#include "preview/device/device_picture.h"

// A production printer: a line of units, too long for the preview of a main page.

namespace vms {

/// One unit or one tray. Its x values count from a running x, which the fitted rows advance from left to right.
struct DevicePictureRow {
    Fitted fitted = Always;
    int width = 0;  ///< how far it advances the running x
    PlacedBitmap unit = {};
    /// How far the units to its left move up to it, because part of its width hangs over them.
    int overlap = 0;
    TrayArea tray = {};
    PlacedBitmap mark = {};  ///< shown while the tray is the chosen source
};

/// A unit that is drawn to the left of the first row's.
struct LeadingUnit {
    Fitted fitted;
    int width;        ///< where the running x starts
    int windowWidth;  ///< what the pop-up window grows by
};

struct LineDevice {
    std::span<const DevicePictureRow> rows;
    PlacedBitmap icon;  ///< what the main pages show instead
    std::span<const LeadingUnit> leadingUnits = {};
    int shift = 0;       ///< of all rows
    int popupShift = 0;  ///< in the pop-up window, on top of that
};

/// Centred on the device settings page, whose preview is that wide.
DevicePicture ComposeForDevicePage(const LineDevice& device, const Equipment& equipment, int windowWidth);
/// Centred in the pop-up window, with the chosen source marked.
DevicePicture ComposeForPopup(const LineDevice& device, const Equipment& equipment, BinId chosen, int windowWidth);
int GetPopupWidth(const LineDevice& device, const Equipment& equipment);

extern const LineDevice kModelF;
extern const LineDevice kModelH_PRXD;
extern const LineDevice kModelH_Ofc;
extern const LineDevice kModelL;
extern const LineDevice kModelT;
extern const LineDevice kModelU;

}  // namespace vms
