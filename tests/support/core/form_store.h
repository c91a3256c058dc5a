#pragma once

#include <list>

#include "core/lists/form_list.h"
#include "support/import_hook.h"

namespace vms::test {

/// Wine's spooler forgets every form that is added. While this lives, a module's form functions work on `forms`, which
/// starts as the built-in ones. A null module is the test program.
class FormStore : Immovable {
public:
    explicit FormStore(HMODULE module = nullptr);
    ~FormStore();

    /// Adds a user form, with the same margin all round. Lengths are in 0.1 mm.
    void Add(const std::wstring& name, int width, int length, int margin = 100);
    PrinterForm* Find(std::wstring_view name);

    FormList forms;
    /// Adding, changing and deleting then fail with ERROR_ACCESS_DENIED.
    bool readOnly = false;

private:
    std::list<ImportHook> hooks_;
};

}  // namespace vms::test
