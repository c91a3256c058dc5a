#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

/// Stands in for the rendering half where it tells a printer's own fonts. Under Wine an information context belongs to
/// Wine's driver, so the host puts these two functions in place of the driver's CreateICW and EnumFontFamiliesW.
namespace vms::simulated_fonts {

void SetResidentFonts(std::vector<std::wstring> names);

HDC WINAPI CreateContext(LPCWSTR driver, LPCWSTR printer, LPCWSTR port, const DEVMODEW* devmode);
/// On the context made last, each resident font is a family of its own; any other context is left to Windows.
int WINAPI EnumerateFamilies(HDC dc, LPCWSTR family, FONTENUMPROCW callback, LPARAM parameter);

}  // namespace vms::simulated_fonts
