#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/text.h"

namespace vms::host {

/// Ends the program with one line for the user.
struct Failure {
    std::wstring message;
    int exitCode = 1;
};

/// The exit code for a wrong argument.
inline constexpr int kUsageError = 2;

inline void PrintLine(std::wstring_view text, std::FILE* stream = stdout) {
    std::fprintf(stream, "%s\n", WideToAnsi(text, CP_UTF8).c_str());
    std::fflush(stream);
}

}  // namespace vms::host
