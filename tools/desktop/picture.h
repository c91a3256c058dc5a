#pragma once

#include <string>

#include "tools/desktop/window.h"

namespace vms::desktop {

// Write a PNG file, or throw std::runtime_error. The window's picture includes its frame.
void SavePicture(const Window& window, const std::wstring& path);
void SavePicture(HBITMAP bitmap, const std::wstring& path);

}  // namespace vms::desktop
