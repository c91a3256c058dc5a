#pragma once

#include <string>

#include "platform/windows.h"

namespace vms {

/// Checks the maker's signature over a .CPI file and the modules that it names. S_OK when it is good, else the
/// CryptoAPI's error or E_FAIL. The answer is only shown to the user; an add-in is loaded whatever it is.
HRESULT VerifyAddinSignature(const std::wstring& cpiPath);

}  // namespace vms
