#include "psmodel/features/model_traits.h"

#include <algorithm>
#include <cwctype>

#include "base/flags.h"
#include "core/instance/core_instance.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr wchar_t kIrregularPaperValue[] = L"IrregularPaper";

}  // namespace

bool MatchesVariantStringHook(CoreInstance& core, Variant variant) {
    return IsSameVariantString(core.LoadResourceString(kVariantInForceString), core.LoadResourceString(ToRaw(variant)));
}

DWORD GetIrregularPaperFlag(HANDLE printer) {
    return printer ? SpoolGetPrinterDataDword(printer, kIrregularPaperValue, 0) : 0;
}

bool SetIrregularPaperFlag(HANDLE printer, DWORD value) {
    return printer && SpoolSetPrinterDataDword(printer, kIrregularPaperValue, value);
}

bool AreAllDigits(std::wstring_view text) {
    return std::ranges::all_of(text, [](wchar_t c) { return std::iswdigit(c) != 0; });
}

}  // namespace vms
