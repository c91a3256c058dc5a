// Whatever the driver asks of its language DLL must be there: a string, picture, menu or template that the DLL lacks
// fails the running test. A test that asks for one on purpose holds an ExpectedMissingResources object, which takes
// them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/handles.h"

namespace vms::test {

class ImportHook;

/// Watches the driver's code that is linked into this program, from now on.
void WatchMissingResources();

/// Watches a loaded driver module for as long as the object lives.
class MissingResources : Immovable {
public:
    explicit MissingResources(HMODULE driver);
    ~MissingResources();

private:
    std::vector<std::unique_ptr<ImportHook>> hooks_;
};

class ExpectedMissingResources : Immovable {
public:
    ExpectedMissingResources();
    ~ExpectedMissingResources();

    /// One line for each, such as "string 4512" or "bitmap 17010", in the order asked.
    std::vector<std::string> found;
};

}  // namespace vms::test
