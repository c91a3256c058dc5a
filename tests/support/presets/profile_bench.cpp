/*
 * Makes profile records that a test can recognise, reads them back through the sheet's profile
 * list, and can make one chosen write fail. For the latter, two import hooks lead registry and
 * printer data writes through one shared countdown.
 */
#include "support/presets/profile_bench.h"

#include <gtest/gtest.h>

#include "presets/profile_members.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

// Writes still to let through before the refusal; negative when none is due.
int writesBeforeRefusal = -1;

template <typename Result, typename... Arguments>
Result Write(const wchar_t* module, const char* name, Arguments... arguments) {
    // With 2, two writes pass as the count falls to 0; the third is refused and leaves -1, so
    // later ones pass again.
    if (writesBeforeRefusal-- == 0) return ERROR_ACCESS_DENIED;
    // Looked up in the DLL itself, so the call does not come back through the hooked import.
    const auto real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name));
    return reinterpret_cast<Result(WINAPI*)(Arguments...)>(real)(arguments...);
}

LSTATUS WINAPI WriteRegistry(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return Write<LSTATUS>(L"advapi32.dll", "RegSetValueExW", key, name, reserved, type, data, size);
}

DWORD WINAPI WritePrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
    return Write<DWORD>(L"winspool.drv", "SetPrinterDataW", printer, name, type, data, size);
}

}  // namespace

ProfileBench::ProfileBench(const TestPrinter& printer, const ContextCreateRecord& record)
    : TestContext(printer, record, CreateProfileMembers) {}

ProfileRecord ProfileBench::Record(const std::wstring& name, ProfileKind kind, short copies) {
    ProfileRecord record{{name, kind, 3}, L"About " + name};
    const auto settings = std::make_unique<FullDevmode>(Settings());
    settings->pub.dmCopies = copies;
    EXPECT_TRUE(Profiles().PackSettings(*settings, record));
    return record;
}

std::vector<std::wstring> ProfileBench::AddedNames() {
    std::vector<std::wstring> names;
    for (const ProfileRecord& node : Profiles().GetNodeList()) {
        if (node.kind != ProfileKind::BuiltIn) names.push_back(node.name);
    }
    return names;
}

std::unique_ptr<FullDevmode> ProfileBench::SettingsOf(const std::wstring& name) {
    for (const ProfileRecord& node : Profiles().GetNodeList()) {
        if (node.name == name) return Profiles().ExpandSettings(node);
    }
    return nullptr;
}

RefusedWrite::RefusedWrite(int number)
    : registry_(nullptr, "RegSetValueExW", WriteRegistry), printerData_(nullptr, "SetPrinterDataW", WritePrinterData) {
    // Registry and printer data writes count together, from this point on.
    writesBeforeRefusal = number;
}

bool RefusedWrite::Happened() const {
    // The refusal itself takes the count below 0, so this holds from then on.
    return writesBeforeRefusal < 0;
}

}  // namespace vms::test
