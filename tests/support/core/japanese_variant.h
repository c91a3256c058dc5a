#pragma once

#include "core/resources/string_cache.h"
#include "support/import_hook.h"
#include "vocabulary/variant.h"

namespace vms::test {

/// While it lives, the language DLL is of the Japanese variant and of no other.
class JapaneseVariant {
public:
    JapaneseVariant() { ReleaseStringCache(); }
    ~JapaneseVariant() { ReleaseStringCache(); }

private:
    static int WINAPI Load(HINSTANCE module, UINT id, LPWSTR text, int size) {
        const auto real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "LoadStringW"));
        const UINT wanted = id == kVariantInForceString ? static_cast<UINT>(Variant::Japan) : id;
        return reinterpret_cast<decltype(&LoadStringW)>(real)(module, wanted, text, size);
    }

    ImportHook hook_{nullptr, "LoadStringW", &Load};
};

}  // namespace vms::test
