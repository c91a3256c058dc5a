#pragma once

#include <string>
#include <vector>

#include "presets/profiles/profile.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"

namespace vms::test {

inline const ContextCreateRecord kDocumentSheet{.mode = ContextMode::DocumentSheetInit};
inline const ContextCreateRecord kDeviceSheet{
    .kind = ContextKind::DeviceSheets, .mode = ContextMode::DeviceSheetInit, .pageSet = PageSet::Device};

/// An open sheet with its profiles and print purposes.
class ProfileBench : public TestContext {
public:
    explicit ProfileBench(const TestPrinter& printer, const ContextCreateRecord& record = kDocumentSheet);

    Profile& Profiles() { return *User().GetProfile(); }
    /// The sheet's settings with that many copies, by which a test knows them again.
    ProfileRecord Record(const std::wstring& name, ProfileKind kind = ProfileKind::PerUser, short copies = 1);
    /// Of the listed profiles that are not built in.
    std::vector<std::wstring> AddedNames();
    /// Null when no listed profile has the name.
    std::unique_ptr<FullDevmode> SettingsOf(const std::wstring& name);
};

/// While it lives, the write with that number (from 0) to the registry or a printer's data is refused.
class RefusedWrite : Immovable {
public:
    explicit RefusedWrite(int number);
    bool Happened() const;

private:
    ImportHook registry_;
    ImportHook printerData_;
};

}  // namespace vms::test
