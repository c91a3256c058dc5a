/*
 * Runs a program and passes on its exit code. The arguments are quoted into one command line that
 * the program's C run-time can split into the same words. The program shares the host's standard
 * handles, and the host waits for it without a time limit.
 */
#include "tools/host/commands.h"
#include "tools/host/printer.h"

namespace vms::host {
namespace {

// As the C run-time splits a command line: backslashes count double only before a quotation mark.
std::wstring Quote(const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\"") == word.npos) return word;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t letter : word) {
        // The backslashes before the mark are already copied once; this doubles them and adds one
        // for the mark. So \" becomes \\\".
        if (letter == L'"') quoted.append(backslashes + 1, L'\\');
        backslashes = letter == L'\\' ? backslashes + 1 : 0;
        quoted += letter;
    }
    // Doubled, or the last backslash would escape the closing mark.
    return quoted.append(backslashes, L'\\') + L'"';
}

}  // namespace

int ExecuteProgram(Printer&, Arguments arguments) {
    std::wstring commandLine = Quote(arguments.front());
    for (const std::wstring& word : arguments.subspan(1)) commandLine += L' ' + Quote(word);

    STARTUPINFOW startup{.cb = sizeof startup,
                         .dwFlags = STARTF_USESTDHANDLES,
                         .hStdInput = GetStdHandle(STD_INPUT_HANDLE),
                         .hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE),
                         .hStdError = GetStdHandle(STD_ERROR_HANDLE)};
    PROCESS_INFORMATION started;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        // Read before the message is built, since other calls can change it.
        const DWORD error = GetLastError();
        throw SystemFailure(L"Cannot start " + arguments.front(), error);
    }
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);

    DWORD exitCode = 1;
    WaitForSingleObject(process.Get(), INFINITE);
    GetExitCodeProcess(process.Get(), &exitCode);
    return static_cast<int>(exitCode);
}

}  // namespace vms::host
