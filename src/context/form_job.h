#pragma once

#include "context/driver_context.h"
#include "vocabulary/full_devmode.h"

namespace vms {

/// The job only writes an overlay form to a file on this computer, and never reaches the printer.
inline bool CreatesFormFile(const DriverContext& context) {
    const FullDevmode* devmode = context.GetDevmode();
    return devmode && devmode->overlay.mode == OverlayMode::CreateForm &&
           devmode->model.form.createLocation == FormLocation::Host;
}

}  // namespace vms
