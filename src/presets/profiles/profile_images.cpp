#include "presets/profiles/profile_images.h"

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "presets/profiles/profile_record.h"
#include "resources/profiles/ids.h"

namespace vms {

/// A bitmap of images side by side.
struct ProfileImages::Strip {
    UINT bitmapId;
    int width;
    COLORREF background;
};

namespace {

constexpr int kIconsInFirstStrip = 100;
constexpr COLORREF kIconBackground = RGB(128, 0, 128);

}  // namespace

void ProfileImages::Draw(UniqueImageList& list, const Strip& strip, int index, HDC dc, int x, int y) {
    if (!list) list.Reset(context_.Resources().LoadImageList(strip.bitmapId, strip.width, 0, strip.background));
    if (list) ImageList_Draw(list.Get(), index, dc, x, y, ILD_TRANSPARENT);
}

void ProfileImages::DrawIcon(HDC dc, int x, int y, std::uint16_t icon) {
    if (icon < kIconsInFirstStrip) {
        Draw(firstIcons_, {IDB_PROFILE_ICONS, kIconSize, kIconBackground}, icon, dc, x, y);
    } else if (icon < kProfileIconCount) {
        Draw(moreIcons_, {IDB_MORE_PROFILE_ICONS, kIconSize, kIconBackground}, icon - kIconsInFirstStrip, dc, x, y);
    }
}

void ProfileImages::DrawConfiguredIcon(HDC dc, int x, int y) {
    DrawMonoBitmap(context_, dc, x, y, IDB_CONFIGURED_PROFILE);
}

void ProfileImages::DrawFixedMark(HDC dc, int x, int y) {
    Draw(fixedMark_, {IDB_FIXED_PROFILE_MARK, kMarkWidth, kFixedMarkKey}, 0, dc, x, y);
}

void ProfileImages::DrawModifiedMark(HDC dc, int x, int y) {
    Draw(modifiedMark_, {IDB_MODIFIED_PROFILE_MARK, kMarkWidth, kTransparentColor}, 0, dc, x, y);
}

}  // namespace vms
