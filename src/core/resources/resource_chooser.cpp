/*
 * Picks a module for each resource and loads the resource from it. Every loader passes its id and
 * type through Choose, so one model hook decides for strings, menus, pictures and raw data alike.
 * The free functions work on a given module and need no instance, and the name builder derives a
 * language DLL's file name from the driver's.
 */
#include "core/resources/resource_chooser.h"

#include "base/text.h"
#include "core/instance/core_instance.h"

namespace vms {

ResourceChooser::ResourceChooser(CoreInstance& core) : core_(core), languageModule_(core.LoadResourceModule()) {}

HMODULE ResourceChooser::Choose(UINT id, const wchar_t* type) const {
    // The hook is asked only when a language module was loaded; otherwise everything comes from
    // the instance's own module.
    if (languageModule_ && core_.GetHooks().UsesLanguageModule(core_, id, type)) return languageModule_;
    return core_.GetCreateRecord().resourceModule;
}

std::wstring ResourceChooser::LoadResourceString(UINT id) const {
    return LoadModuleString(Choose(id, RT_STRING), id);
}

HMENU ResourceChooser::LoadResourceMenu(UINT id) const {
    return LoadMenuW(Choose(id, RT_MENU), MAKEINTRESOURCEW(id));
}

HBITMAP ResourceChooser::LoadResourceBitmap(UINT id) const {
    return LoadBitmapW(Choose(id, RT_BITMAP), MAKEINTRESOURCEW(id));
}

// LoadIconW hands out a shared icon, which the caller must not destroy.
HICON ResourceChooser::LoadResourceIcon(UINT id) const {
    return LoadIconW(Choose(id, RT_ICON), MAKEINTRESOURCEW(id));
}

HCURSOR ResourceChooser::LoadResourceCursor(UINT id) const {
    return LoadCursorW(Choose(id, RT_CURSOR), MAKEINTRESOURCEW(id));
}

ByteView ResourceChooser::LoadResourceData(UINT id, const wchar_t* type) const {
    return LoadModuleData(Choose(id, type), id, type);
}

HIMAGELIST ResourceChooser::LoadImageList(UINT id, int width, int grow, COLORREF mask) const {
    // Without a DIB section the list may keep only 16 colours.
    return ImageList_LoadImageW(Choose(id, RT_BITMAP), MAKEINTRESOURCEW(id), width, grow, mask, IMAGE_BITMAP,
                                LR_CREATEDIBSECTION);
}

std::wstring BuildResourceModuleName(std::wstring_view driverFileName, uint32_t language) {
    if (driverFileName.empty()) return {};

    std::wstring_view stem;
    std::wstring_view ending = L".DLL";
    if (const size_t dot = driverFileName.rfind(L'.'); dot != std::wstring_view::npos) {
        stem = driverFileName.substr(0, dot);
        // A debug build, NAME_D.DLL, has language DLLs of its own.
        for (size_t i = dot; i-- > 1;) {
            if (driverFileName[i] != L'_' || (driverFileName[i + 1] != L'D' && driverFileName[i + 1] != L'd')) continue;
            stem = driverFileName.substr(0, i);
            ending = driverFileName.substr(i);
            break;
        }
    }

    // The stem's last character gives way to the language number. Upper-casing comes before the
    // number is added, so its hex digits stay lower case.
    std::wstring name(stem.substr(0, stem.empty() ? 0 : stem.size() - 1));
    for (wchar_t& character : name) {
        if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
    }
    return name.append(FormatText(L"%x", language)).append(ending);
}

std::wstring LoadModuleString(HMODULE module, UINT id) {
    // With a length of 0 Windows answers where the text lies in the module, unterminated.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    // The returned length is the only bound of the text, so it must go into the copy.
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

// Each step runs only if the one before succeeded, and the view points into the module rather than
// at a copy.
ByteView LoadModuleData(HMODULE module, UINT id, const wchar_t* type) {
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const uint8_t*>(data), SizeofResource(module, resource)};
}

}  // namespace vms
