#pragma once

#include "support/import_hook.h"

namespace vms::test {

/// While it lives, a dialog template of the test program goes before the language DLL's of the same id.
class TestTemplates {
public:
    TestTemplates();

private:
    ImportHook find_;
    ImportHook load_;
};

}  // namespace vms::test
