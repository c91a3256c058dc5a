// Message boxes whose texts are strings of the resource module. Both answer the button that was pressed.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/windows.h"

namespace vms {

class DriverContext;

/// A text that the caller made, under a title of the resource module.
int ShowMessageBoxText(DriverContext& context, HWND owner, const std::wstring& text, UINT titleId, UINT style);

int ShowMessageBox(DriverContext& context, HWND owner, UINT textId, UINT titleId, UINT style);

/// The text holds one %s or one number format, to suit the argument. IDCANCEL, and no box, when it does not, or when
/// the result is too long.
int ShowMessageBoxFormatted(DriverContext& context, HWND owner, UINT textId,
                            const std::variant<std::wstring, int32_t>& argument, UINT titleId, UINT style);

}  // namespace vms
