#pragma once

#include <cstdint>
#include <string>

#include "platform/windows.h"

namespace vms {

class CoreInstance;

enum class FormResult : uint32_t {
    Done = 1,  ///< From Add it means that the add failed and a form of that name exists all the same.
    Failed = 2,
    NoSuchForm = 3,  ///< From Add it means that there was none, and the form is now added.
    ListedUserForm = 4,
    SystemForm = 5,  ///< Built in, or owned by a printer.
    UnlistedUserForm = 6,
};

/// Adds, changes and deletes the spooler forms that stand for custom paper sizes. Sizes are in 0.1 mm.
class FormChecker {
public:
    explicit FormChecker(CoreInstance& core);

    /// What bears that name. Reloads the instance's paper list when it is a user form.
    FormResult Check(const std::wstring& name);
    FormResult Add(const std::wstring& name, SIZE size);
    FormResult Change(const std::wstring& name, SIZE size);
    FormResult Delete(const std::wstring& name);

private:
    FORM_INFO_1W MakeForm(const std::wstring& name, SIZE size) const;
    DWORD FormRecordSize(const std::wstring& name) const;

    CoreInstance& core_;
    HANDLE printer_ = nullptr;
};

}  // namespace vms
