#pragma once

#include <optional>

#include "platform/handles.h"
#include "vocabulary/color_modules.h"

namespace vms {

class DriverContext;

/// The colour-profile module, loaded from the driver directory for as long as this object lives.
struct ColorProfileLibrary {
    /// Nothing when the module, or any of its entry points, is missing.
    static std::optional<ColorProfileLibrary> Load(DriverContext& context);

    UniqueModule module;
    decltype(&KLRDisposeProfileEnumerator) disposeProfileEnumerator = nullptr;
    decltype(&KLRCloseProfile) closeProfile = nullptr;
    decltype(&KLRGetTagText) getTagText = nullptr;
    decltype(&KLRGetProfileInfo) getProfileInfo = nullptr;
    decltype(&KLROpenProfile) openProfile = nullptr;
    decltype(&KLRGetProfileDescriptor) getProfileDescriptor = nullptr;
    decltype(&KLRGetProfileEnumerator) getProfileEnumerator = nullptr;
    decltype(&KLRGetSysProfilePath) getSysProfilePath = nullptr;
    decltype(&KLRInitialize) initialize = nullptr;
    decltype(&KLRTerminate) terminate = nullptr;
};

/// The colour-conversion module, likewise.
struct ColorConversionLibrary {
    static std::optional<ColorConversionLibrary> Load(DriverContext& context);

    UniqueModule module;
    decltype(&TNL_startExt) start = nullptr;
    decltype(&TNL_endExt) end = nullptr;
    decltype(&TNL_SetDefaultForDisplay) setDefaultForDisplay = nullptr;
    decltype(&TNL_SetColor) setColor = nullptr;
    decltype(&TNL_SetLC) setLightnessContrast = nullptr;
    decltype(&TNL_1Line_RGB_S2S) convertRgb = nullptr;
    decltype(&TNL_1Line_GRAY_S2S) convertGray = nullptr;
};

}  // namespace vms
