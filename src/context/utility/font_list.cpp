#include "context/utility/font_list.h"

#include <algorithm>
#include <new>

#include "base/text.h"
#include "platform/handles.h"

namespace vms {
namespace {

// A system may name a family once for each of its character sets; the first stands for it.
int CALLBACK CollectFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
    const std::wstring_view face = FieldText(font->lfFaceName);
    if ((type & TRUETYPE_FONTTYPE) == 0 || face == L"Symbol") return TRUE;
    auto& fonts = *reinterpret_cast<std::vector<LOGFONTW>*>(list);
    if (std::ranges::any_of(fonts, [&](const LOGFONTW& known) { return FieldText(known.lfFaceName) == face; }))
        return TRUE;
    try {
        fonts.push_back(*font);
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

}  // namespace

std::span<const LOGFONTW> CmFontList::GetFonts() {
    if (!fonts_) {
        fonts_.emplace();
        const WindowDc screen(nullptr);
        if (screen) EnumFontFamiliesW(screen.Get(), nullptr, CollectFont, reinterpret_cast<LPARAM>(&*fonts_));
        std::ranges::reverse(*fonts_);
    }
    return *fonts_;
}

const LOGFONTW* CmFontList::FindByName(std::wstring_view face) {
    const auto fonts = GetFonts();
    const auto font = std::ranges::find(fonts, face, [](const LOGFONTW& each) { return FieldText(each.lfFaceName); });
    return font == fonts.end() ? nullptr : &*font;
}

const LOGFONTW* CmFontList::GetFallback() {
    const auto fonts = GetFonts();
    return fonts.empty() ? nullptr : &fonts.back();
}

}  // namespace vms
