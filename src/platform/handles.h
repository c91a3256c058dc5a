// Scoped owners of Windows handles, locks and GDI selections.
#pragma once

#include <bit>
#include <utility>

#include "platform/windows.h"

namespace vms {

// Owns a handle that `Close` releases. Null and INVALID_HANDLE_VALUE both mean "none".
template <typename Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(IsInvalid(handle) ? Handle{} : handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    // For an out parameter: releases the present handle and answers where the new one goes.
    Handle* Put() {
        Reset();
        return &handle_;
    }

    [[nodiscard]] Handle Release() { return std::exchange(handle_, Handle{}); }

    // Keeps the thread's last error, so that cleaning up after a failure does not hide its cause.
    void Reset(Handle handle = {}) {
        if (Handle old = std::exchange(handle_, IsInvalid(handle) ? Handle{} : handle)) {
            const DWORD error = GetLastError();
            Close(old);
            SetLastError(error);
        }
    }

private:
    static bool IsInvalid(Handle handle) { return std::bit_cast<INT_PTR>(handle) == -1; }

    Handle handle_ = {};
};

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;  // file, event, token, mapping, thread
using UniqueFind = UniqueHandle<HANDLE, FindClose>;
using UniquePrinter = UniqueHandle<HANDLE, ClosePrinter>;
using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;
using UniqueModule = UniqueHandle<HMODULE, FreeLibrary>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueLocal = UniqueHandle<HLOCAL, LocalFree>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageList_Destroy>;
using UniqueDc = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, DeleteObject>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;

// The base of objects that stay where they were made.
class Immovable {
public:
    Immovable(const Immovable&) = delete;
    Immovable& operator=(const Immovable&) = delete;

protected:
    Immovable() = default;
    ~Immovable() = default;
};

// Runs an action when the scope ends.
template <typename Action>
class [[nodiscard]] ScopeExit : Immovable {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// The device context of a window's client area, or of the screen for a null window.
class WindowDc : Immovable {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }

    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint.
class [[nodiscard]] ScopedPaint : Immovable {
public:
    explicit ScopedPaint(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
    ~ScopedPaint() { EndPaint(window_, &paint_); }

    HDC Dc() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// Selects a pen, brush, font or bitmap and puts the previous one back.
class [[nodiscard]] ScopedSelect : Immovable {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Restores everything that was selected or set in a device context.
class [[nodiscard]] ScopedDcState : Immovable {
public:
    explicit ScopedDcState(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~ScopedDcState() {
        if (state_) RestoreDC(dc_, state_);
    }

private:
    HDC dc_;
    int state_;
};

class [[nodiscard]] ScopedLock : Immovable {
public:
    explicit ScopedLock(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
    ~ScopedLock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION& section_;
};

}  // namespace vms
