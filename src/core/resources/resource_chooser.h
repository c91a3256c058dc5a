#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

class CoreInstance;

/// Loads each resource from the language DLL or from the instance's own resource module, as the model decides.
/// Every operation answers null or empty for a resource that is missing. Menus, bitmaps and image lists are the
/// caller's to destroy.
class ResourceChooser {
public:
    /// Loads the language DLL, which stays loaded as long as the instance lives.
    explicit ResourceChooser(CoreInstance& core);

    std::wstring LoadResourceString(UINT id) const;
    HMENU LoadResourceMenu(UINT id) const;
    HBITMAP LoadResourceBitmap(UINT id) const;
    HICON LoadResourceIcon(UINT id) const;
    HCURSOR LoadResourceCursor(UINT id) const;
    ByteView LoadResourceData(UINT id, const wchar_t* type) const;
    HIMAGELIST LoadImageList(UINT id, int width, int grow, COLORREF mask) const;

    /// The module that a resource of that RT_ type comes from.
    HMODULE Choose(UINT id, const wchar_t* type) const;

private:
    CoreInstance& core_;
    HMODULE languageModule_ = nullptr;
};

/// The language DLL of a driver file: VMS30MUI.DLL and 0x40C give VMS30MU40c.DLL. Empty without a file name.
std::wstring BuildResourceModuleName(std::wstring_view driverFileName, uint32_t language);

std::wstring LoadModuleString(HMODULE module, UINT id);
/// Valid while the module is loaded.
ByteView LoadModuleData(HMODULE module, UINT id, const wchar_t* type);

}  // namespace vms
