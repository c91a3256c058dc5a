/*
 * Replaces a module's imports of eight resource functions, so that failed loads from the language
 * DLL are noticed. Each replacement calls the original, then gives the result to NoteResource,
 * which drops what does not concern the language DLL. Report hands the rest to the current
 * ExpectedMissingResources object, or fails the test when there is none. The originals are kept
 * apart for the program and for a loaded driver, and the hooks last as long as the vector that
 * owns them.
 */
#include "support/missing_resources.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <mutex>

#include "base/path.h"
#include "base/text.h"
#include "platform/library.h"
#include "support/import_hook.h"

namespace vms::test {
namespace {

constexpr wchar_t kLanguageModule[] = L"VMS30MU409.DLL";

// Guards both the pointer below and the list of lines in the object that it points to.
std::mutex lock;
// There is one collector at a time: a newer object takes the place of an older one, and the end of
// either leaves none.
ExpectedMissingResources* expected = nullptr;

void Report(const std::string& line) {
    const std::scoped_lock guard(lock);
    if (expected) {
        expected->found.push_back(line);
    } else {
        ADD_FAILURE() << "The driver asked for " << line << ", which is not there.";
    }
}

/// A resource that the language DLL lacks. Other modules answer for themselves: the rendering driver, say, need not
/// have a version text.
void NoteResource(HMODULE module, const char* kind, LPCWSTR id, bool loaded) {
    // A null module means the system's own pictures, such as the standard cursors. Resources asked
    // for by name are passed over too, since a report needs a number.
    if (loaded || !module || !IS_INTRESOURCE(id)) return;
    if (!EqualsIgnoringCase(FileNameOf(GetModulePath(module)), kLanguageModule)) return;
    Report(std::string(kind) + " " + std::to_string(LOWORD(reinterpret_cast<ULONG_PTR>(id))));
}

const char* TypeName(LPCWSTR type) {
    // The RT_ constants are small numbers cast to pointers, so comparing pointers is enough. A
    // type passed as a string ends up as "resource".
    if (type == RT_DIALOG) return "template";
    if (type == RT_BITMAP) return "bitmap";
    if (type == RT_GROUP_ICON || type == RT_ICON) return "icon";
    if (type == RT_GROUP_CURSOR || type == RT_CURSOR) return "cursor";
    if (type == RT_MENU) return "menu";
    return "resource";
}

/// The replacements, each passing the call on to the function that it replaced in that module: the program (0) or
/// a loaded driver (1).
template <int Module>
struct Hooks {
    // The original functions, which Hook fills in. Each Module value has its own set, so hooking a
    // driver does not overwrite what the program's replacements call.
    static inline decltype(&LoadStringW) loadString;
    static inline decltype(&FindResourceW) findResource;
    static inline decltype(&LoadIconW) loadIcon;
    static inline decltype(&LoadBitmapW) loadBitmap;
    static inline decltype(&LoadCursorW) loadCursor;
    static inline decltype(&LoadImageW) loadImage;
    static inline decltype(&LoadMenuW) loadMenu;
    static inline decltype(&ImageList_LoadImageW) loadImageList;

    static int WINAPI LoadString(HINSTANCE module, UINT id, LPWSTR buffer, int size) {
        const int length = loadString(module, id, buffer, size);
        // LoadStringW returns 0 for a string that is missing and for one that is empty, so both
        // are reported.
        NoteResource(module, "string", MAKEINTRESOURCEW(id), length > 0);
        return length;
    }
    static HRSRC WINAPI FindResource(HMODULE module, LPCWSTR id, LPCWSTR type) {
        const HRSRC resource = findResource(module, id, type);
        NoteResource(module, TypeName(type), id, resource);
        return resource;
    }
    static HICON WINAPI LoadIcon(HINSTANCE module, LPCWSTR id) {
        const HICON icon = loadIcon(module, id);
        NoteResource(module, "icon", id, icon);
        return icon;
    }
    static HBITMAP WINAPI LoadBitmap(HINSTANCE module, LPCWSTR id) {
        const HBITMAP bitmap = loadBitmap(module, id);
        NoteResource(module, "bitmap", id, bitmap);
        return bitmap;
    }
    static HCURSOR WINAPI LoadCursor(HINSTANCE module, LPCWSTR id) {
        const HCURSOR cursor = loadCursor(module, id);
        NoteResource(module, "cursor", id, cursor);
        return cursor;
    }
    static HANDLE WINAPI LoadImage(HINSTANCE module, LPCWSTR id, UINT type, int cx, int cy, UINT flags) {
        const HANDLE image = loadImage(module, id, type, cx, cy, flags);
        // Any type other than bitmap or icon is reported as a cursor.
        NoteResource(module, type == IMAGE_BITMAP ? "bitmap" : type == IMAGE_ICON ? "icon" : "cursor", id, image);
        return image;
    }
    static HMENU WINAPI LoadMenu(HINSTANCE module, LPCWSTR id) {
        const HMENU menu = loadMenu(module, id);
        NoteResource(module, "menu", id, menu);
        return menu;
    }
    static HIMAGELIST WINAPI LoadImageList(HINSTANCE module, LPCWSTR id, int cx, int grow, COLORREF mask, UINT type,
                                           UINT flags) {
        const HIMAGELIST list = loadImageList(module, id, cx, grow, mask, type, flags);
        // Reported as a bitmap whatever the type argument says.
        NoteResource(module, "bitmap", id, list);
        return list;
    }
};

// Installs one hook and stores the function that it replaced. On a second watch of the same driver
// the import may already point to the replacement; storing that as the original would make the
// replacement call itself without end. A null original is not stored either.
template <typename Function>
std::unique_ptr<ImportHook> Hook(HMODULE module, const char* name, Function* replacement, Function*& original) {
    auto hook = std::make_unique<ImportHook>(module, name, replacement);
    // A module that is watched twice keeps the function that the first watch replaced.
    if (Function* replaced = hook->template Original<Function>(); replaced && replaced != replacement)
        original = replaced;
    return hook;
}

// Each line must pair an import's name with the replacement and the pointer of the same signature,
// because the name is what the hook is looked up by.
template <int Module>
std::vector<std::unique_ptr<ImportHook>> HookAll(HMODULE module) {
    using H = Hooks<Module>;
    std::vector<std::unique_ptr<ImportHook>> hooks;
    hooks.push_back(Hook(module, "LoadStringW", &H::LoadString, H::loadString));
    hooks.push_back(Hook(module, "FindResourceW", &H::FindResource, H::findResource));
    hooks.push_back(Hook(module, "LoadIconW", &H::LoadIcon, H::loadIcon));
    hooks.push_back(Hook(module, "LoadBitmapW", &H::LoadBitmap, H::loadBitmap));
    hooks.push_back(Hook(module, "LoadCursorW", &H::LoadCursor, H::loadCursor));
    hooks.push_back(Hook(module, "LoadImageW", &H::LoadImage, H::loadImage));
    hooks.push_back(Hook(module, "LoadMenuW", &H::LoadMenu, H::loadMenu));
    hooks.push_back(Hook(module, "ImageList_LoadImageW", &H::LoadImageList, H::loadImageList));
    return hooks;
}

}  // namespace

void WatchMissingResources() {
    // Being static, the hooks are installed by the first call only and stay until the program
    // ends.
    static const std::vector<std::unique_ptr<ImportHook>> hooks = HookAll<0>(nullptr);
}

MissingResources::MissingResources(HMODULE driver) : hooks_(HookAll<1>(driver)) {}

// Defined here because destroying the hooks needs the complete ImportHook, which the header only
// declares.
MissingResources::~MissingResources() = default;

ExpectedMissingResources::ExpectedMissingResources() {
    const std::scoped_lock guard(lock);
    expected = this;
}

ExpectedMissingResources::~ExpectedMissingResources() {
    // Runs before the member list is destroyed, so a load on another thread cannot add a line to a
    // list that is going away.
    const std::scoped_lock guard(lock);
    expected = nullptr;
}

}  // namespace vms::test
