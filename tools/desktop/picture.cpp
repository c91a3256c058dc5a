/*
 * Turns a window or a bitmap into a PNG file. The window overload copies the window's pixels into
 * a bitmap inside Perform, then hands it to the other overload, which encodes it with GDI+ and
 * writes the file. A failed write ends in an exception that names the path.
 */
#include "tools/desktop/picture.h"

#include <stdexcept>

#include "base/text.h"
#include "platform/handles.h"
#include "tools/desktop/drive.h"

// After windows.h, which it needs.
#include <gdiplus.h>

namespace vms::desktop {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

UniqueBitmap Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const SIZE size{bounds.right - bounds.left, bounds.bottom - bounds.top};

    // DCX_WINDOW widens the drawing area from the client area to the whole window, to match the
    // size from GetWindowRect.
    const HDC source = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
    const ScopeExit release([&] { ReleaseDC(window, source); });
    UniqueBitmap bitmap(CreateCompatibleBitmap(source, size.cx, size.cy));
    const UniqueDc memory(CreateCompatibleDC(source));
    const ScopedSelect selection(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    return bitmap;
}

}  // namespace

void SavePicture(const Window& window, const std::wstring& path) {
    UniqueBitmap bitmap;
    Perform([&] { bitmap = Capture(window.Handle()); });
    SavePicture(bitmap.Get(), path);
}

void SavePicture(HBITMAP bitmap, const std::wstring& path) {
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&token, &startup, nullptr);
    // The image below is declared after this guard, so it is destroyed before GDI+ shuts down.
    const ScopeExit shutdown([&] { Gdiplus::GdiplusShutdown(token); });

    Gdiplus::Bitmap image(bitmap, nullptr);
    if (image.Save(path.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error("Cannot write " + WideToAnsi(path, CP_UTF8));
    }
}

}  // namespace vms::desktop
