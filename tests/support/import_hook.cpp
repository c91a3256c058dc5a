#include "support/import_hook.h"

#include "platform/memory.h"

namespace vms::test {
namespace {

// The linker aligns the lookup table to four bytes only.
using LookupEntry [[gnu::aligned(4)]] = ULONGLONG;

void** FindImport(HMODULE module, std::string_view name) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (imports == 0) return nullptr;

    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        auto* slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* entry = reinterpret_cast<LookupEntry*>(base + library->OriginalFirstThunk); *entry;
             ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*entry)) continue;
            if (name == reinterpret_cast<const char*>(base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
                return slot;
        }
    }
    return nullptr;
}

void* Exchange(void** slot, void* function) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    void* previous = InterlockedExchangePointer(slot, function);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

}  // namespace

void ImportHook::Install(HMODULE module, std::string_view name, void* replacement) {
    slot_ = FindImport(module ? module : GetModuleHandleW(nullptr), name);
    if (slot_) original_ = Exchange(slot_, replacement);
}

ImportHook::~ImportHook() {
    // The module may have been unloaded meanwhile.
    if (IsReadableMemory(slot_, sizeof *slot_)) Exchange(slot_, original_);
}

}  // namespace vms::test
