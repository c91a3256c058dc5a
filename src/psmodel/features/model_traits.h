#pragma once

#include <string_view>

#include "platform/windows.h"
#include "vocabulary/model_number.h"
#include "vocabulary/variant.h"

namespace vms {

class CoreInstance;

/// Whether pages of a job may have settings of their own.
constexpr bool HasExceptionPages(ModelNumber model) {
    return !IsModel(model, "1011-1013, 1016, 1032, 1039-1040, 1045-1050, 1056-1057");
}

/// Whether two variant strings name the same variant: their first 31 characters are equal. Two missing strings do.
constexpr bool IsSameVariantString(std::wstring_view inForce, std::wstring_view asked) {
    return inForce.substr(0, 31) == asked.substr(0, 31);
}

/// Whether the printer's language DLL is of that variant.
bool MatchesVariantStringHook(CoreInstance& core, Variant variant);

/// The printer's "IrregularPaper" switch; 0 without a handle.
DWORD GetIrregularPaperFlag(HANDLE printer);
bool SetIrregularPaperFlag(HANDLE printer, DWORD value);

/// Whether every character is a decimal digit; true for an empty text.
bool AreAllDigits(std::wstring_view text);

}  // namespace vms
