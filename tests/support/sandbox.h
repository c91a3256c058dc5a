// Places of a test's own, empty at its start and gone at its end.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/handles.h"

namespace vms::test {

// A name that no other test, earlier or running, has used.
std::wstring UniqueName(std::wstring_view prefix);

// While it lives, HKEY_CURRENT_USER is an empty key for this whole process.
class PrivateUserRegistry : Immovable {
public:
    PrivateUserRegistry();
    ~PrivateUserRegistry();

private:
    std::wstring path_;
    UniqueKey user_;
    UniqueKey key_;
};

// A printer with no printer data whose driver is not ours: for code that needs only a real handle.
class PrivatePrinter : Immovable {
public:
    PrivatePrinter();
    ~PrivatePrinter();

    HANDLE Handle() const { return printer_.Get(); }
    const std::wstring& Name() const { return name_; }

private:
    std::wstring name_;
    UniquePrinter printer_;
};

class TempFolder : Immovable {
public:
    TempFolder();
    ~TempFolder();

    const std::wstring& Path() const { return path_; }
    // Answers the file's full path.
    std::wstring Write(std::wstring_view fileName, ByteView content) const;

private:
    std::wstring path_;
};

}  // namespace vms::test
