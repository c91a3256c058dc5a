/*
 * Turns a medium's numeric form, surface and color codes into string resource ids by using each
 * code as an index into a table. The public functions differ only in the table they hand to
 * TextAt, which does the bounds check for them.
 */
#include "psmodel/media/media_texts.h"

#include <span>

#include "resources/inserts/ids.h"
#include "resources/media_library/ids.h"
#include "resources/postscript/ids.h"

namespace vms {
namespace {

// An entry's position is its code, so the order must follow the numeric values of MediaForm. The
// two tables below depend on their enums in the same way.
constexpr UINT kFormTexts[] = {IDS_MEDIA_FORM_NONE,     IDS_NORMAL,
                               IDS_INDEX_PAPER,         IDS_MEDIA_FORM_PREPUNCHED,
                               IDS_MEDIA_FORM_ENVELOPE, IDS_MEDIA_FORM_LETTERHEAD};

constexpr UINT kSurfaceTexts[] = {
    IDS_MEDIA_SURFACE_NONE,
    IDS_MEDIA_SURFACE_UNCOATED,
    IDS_MEDIA_SURFACE_COATED_ONE_SIDE,
    IDS_MEDIA_SURFACE_COATED_TWO_SIDES,
    IDS_MEDIA_SURFACE_RECYCLED,
    IDS_MEDIA_SURFACE_EMBOSSED,
    IDS_MEDIA_SURFACE_TRANSPARENCY,
    IDS_MEDIA_SURFACE_LABEL,
    IDS_MEDIA_SURFACE_POSTCARD,
    IDS_MEDIA_SURFACE_VELLUM,
    IDS_MEDIA_SURFACE_COTTON,
    IDS_MEDIA_SURFACE_CARBONLESS,
};

constexpr UINT kColorTexts[] = {
    IDS_MEDIA_COLOR_NONE,   IDS_MEDIA_COLOR_WHITE, IDS_MEDIA_COLOR_COLORED, IDS_MEDIA_COLOR_BLUE,
    IDS_MEDIA_COLOR_CREAM,  IDS_MEDIA_COLOR_GOLD,  IDS_MEDIA_COLOR_GRAY,    IDS_MEDIA_COLOR_GREEN,
    IDS_MEDIA_COLOR_ORANGE, IDS_MEDIA_COLOR_PINK,  IDS_MEDIA_COLOR_RED,     IDS_MEDIA_COLOR_YELLOW,
    IDS_MEDIA_COLOR_CLEAR,
};

template <class Code>
UINT TextAt(std::span<const UINT> texts, Code code, UINT otherwise) {
    // A negative code would wrap to a huge index, so the single upper bound rejects it too. Of the
    // 13 colors, code 12 gives IDS_MEDIA_COLOR_CLEAR and code 13 gives `otherwise`.
    const auto index = static_cast<std::size_t>(code);
    return index < texts.size() ? texts[index] : otherwise;
}

}  // namespace

UINT MediaFormText(MediaForm form, UINT otherwise) {
    return TextAt(kFormTexts, form, otherwise);
}

UINT MediaSurfaceText(MediaSurface surface, UINT otherwise) {
    return TextAt(kSurfaceTexts, surface, otherwise);
}

UINT MediaColorText(MediaColor color, UINT otherwise) {
    return TextAt(kColorTexts, color, otherwise);
}

}  // namespace vms
