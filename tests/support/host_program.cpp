#include "support/host_program.h"

#include <cstdio>

#include "base/path.h"
#include "tools/install/printer_installer.h"

namespace vms::test {

std::pair<int, std::string> RunHostProgram(const std::wstring& arguments) {
    std::FILE* pipe = _wpopen((JoinPath(BuildFolder(), L"vmshost.exe") + L' ' + arguments + L" 2>&1").c_str(), L"rb");
    std::string output;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    return {_pclose(pipe), output};
}

}  // namespace vms::test
