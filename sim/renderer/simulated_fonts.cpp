#include "sim/renderer/simulated_fonts.h"

#include <utility>

namespace vms::simulated_fonts {
namespace {

std::vector<std::wstring> residentFonts;
HDC printerContext = nullptr;

}  // namespace

void SetResidentFonts(std::vector<std::wstring> names) {
    residentFonts = std::move(names);
}

HDC WINAPI CreateContext(LPCWSTR, LPCWSTR, LPCWSTR, const DEVMODEW*) {
    return printerContext = CreateCompatibleDC(nullptr);
}

int WINAPI EnumerateFamilies(HDC dc, LPCWSTR family, FONTENUMPROCW callback, LPARAM parameter) {
    if (dc != printerContext) return EnumFontFamiliesW(dc, family, callback, parameter);

    for (const std::wstring& name : residentFonts) {
        ENUMLOGFONTW font{};
        name.copy(font.elfLogFont.lfFaceName, LF_FACESIZE - 1);
        name.copy(font.elfFullName, LF_FULLFACESIZE - 1);
        if (family && std::wstring_view(family) != font.elfLogFont.lfFaceName) continue;
        const TEXTMETRICW metrics{};
        if (!callback(&font.elfLogFont, &metrics, DEVICE_FONTTYPE, parameter)) return FALSE;
    }
    return TRUE;
}

}  // namespace vms::simulated_fonts
