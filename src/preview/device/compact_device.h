#pragma once

#include <span>

#include "preview/device/device_picture.h"

// An office machine or desktop printer, whose picture fits into the preview of a main page.

namespace vms {

struct CompactPart {
    Fitted fitted;
    PlacedBitmap bitmap;
};

/// The chosen source is marked even when its unit is not fitted.
struct CompactTray {
    Fitted clickable;
    TrayArea tray;
    UINT mark;  ///< drawn at the area's top left corner
    /// A source whose place depends on how its unit is fitted has a row for each place, marked only in its own case.
    Fitted marked = Always;
};

struct CompactDevice {
    std::span<const CompactPart> parts;
    std::span<const CompactTray> trays;
    /// Keeps the picture in the middle as it grows.
    POINT (*offset)(const Equipment&);
    int devicePageLift = 0;  ///< how much higher it stands on the device settings page
};

/// With the chosen source marked. Both are empty when the equipment is not known.
DevicePicture ComposeForMainPage(const CompactDevice& device, const Equipment& equipment, BinId chosen);
DevicePicture ComposeForDevicePage(const CompactDevice& device, const Equipment& equipment);

extern const CompactDevice kModelA;
extern const CompactDevice kModelB;
extern const CompactDevice kModelC;
extern const CompactDevice kModelD;
extern const CompactDevice kModelE;
extern const CompactDevice kModelG;
extern const CompactDevice kModelJ;
extern const CompactDevice kModelK;
extern const CompactDevice kModelM;
extern const CompactDevice kModelN;
extern const CompactDevice kModelP;
extern const CompactDevice kModelQ;
extern const CompactDevice kModelR;
extern const CompactDevice kModelS;
extern const CompactDevice kModelV;
extern const CompactDevice kModelW;
extern const CompactDevice kModelX;

}  // namespace vms
