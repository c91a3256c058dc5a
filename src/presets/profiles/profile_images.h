#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace vms {

class DriverContext;

/// The pictures of the profile lists. Each is loaded when it is first drawn; the place is its top left corner.
class ProfileImages {
public:
    static constexpr int kIconSize = 16;
    static constexpr int kMarkWidth = 6;
    /// Where the fixed profile's mark leaves the background.
    static constexpr COLORREF kFixedMarkKey = RGB(0, 255, 255);

    explicit ProfileImages(DriverContext& context) : context_(context) {}

    /// Draws nothing for an index without an icon.
    void DrawIcon(HDC dc, int x, int y, std::uint16_t icon);
    /// What a configured profile has in place of an icon.
    void DrawConfiguredIcon(HDC dc, int x, int y);
    // The marks stand left of the icon.
    /// The user cannot change the profile.
    void DrawFixedMark(HDC dc, int x, int y);
    /// The settings were changed after the profile had been applied.
    void DrawModifiedMark(HDC dc, int x, int y);

private:
    struct Strip;
    void Draw(UniqueImageList& list, const Strip& strip, int index, HDC dc, int x, int y);

    DriverContext& context_;
    UniqueImageList firstIcons_;
    UniqueImageList moreIcons_;
    UniqueImageList fixedMark_;
    UniqueImageList modifiedMark_;
};

}  // namespace vms
