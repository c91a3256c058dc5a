#include "support/sheets/test_templates.h"

#include "platform/library.h"

namespace vms::test {
namespace {

HRSRC lastOwn = nullptr;

HRSRC WINAPI FindOwnFirst(HMODULE module, LPCWSTR name, LPCWSTR type) {
    lastOwn = type == RT_DIALOG ? FindResourceExW(nullptr, type, name, LANG_NEUTRAL) : nullptr;
    return lastOwn ? lastOwn : FindResourceExW(module, type, name, LANG_NEUTRAL);
}

HGLOBAL WINAPI LoadFromOwner(HMODULE module, HRSRC resource) {
    auto* load = GetExport<decltype(LoadResource)>(GetModuleHandleW(L"kernel32.dll"), "LoadResource");
    return load(resource == lastOwn ? nullptr : module, resource);
}

}  // namespace

TestTemplates::TestTemplates()
    : find_(nullptr, "FindResourceW", FindOwnFirst), load_(nullptr, "LoadResource", LoadFromOwner) {}

}  // namespace vms::test
