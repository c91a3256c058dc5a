// The program behind ./run, started from a test as a user starts it.
#pragma once

#include <string>
#include <utility>

namespace vms::test {

/// Runs the build's host program with the arguments, and answers its exit code and all that it printed.
std::pair<int, std::string> RunHostProgram(const std::wstring& arguments);

}  // namespace vms::test
