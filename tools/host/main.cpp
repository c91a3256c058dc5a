// Uses the driver as Windows and applications do: through the spooler and the exports.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "tools/host/commands.h"
#include "tools/host/console.h"
#include "tools/host/printer.h"
#include "tools/host/sample_printers.h"
#include "tools/install/printer_installer.h"

namespace vms::host {
namespace {

// As an upper limit, it lets any number of arguments through.
constexpr size_t kAny = SIZE_MAX;

// One row of the command table. Parse checks the argument count against the two limits before
// `run` is called, so a command may rely on it, as ExecuteProgram does when it takes the first
// argument. `arguments` is the text for the help and for the refusal of a wrong count.
struct Command {
    std::wstring_view name;
    const wchar_t* arguments;
    const wchar_t* summary;
    int (*run)(Printer&, Arguments);
    size_t fewestArguments = 0;
    size_t mostArguments = 0;
    /// Everything behind the first argument is somebody else's, options included.
    bool passesOn = false;
};

// The first is the default.
constexpr Command kCommands[] = {
    {L"preferences", L"", L"Printing Preferences; OK keeps the result as your default", ShowPreferences},
    {L"properties", L"", L"the printer's device settings", ShowProperties},
    {L"print", L"[PROMPT...]", L"start a job and show what the renderer receives", PrintJob, 0, kAny},
    {L"caps", L"", L"the capabilities that applications are told", ListCapabilities},
    {L"shots", L"DIR", L"save pictures of the printer's dialogs and of all templates, and check their layout",
     TakeShots, 1, 1},
    {L"get", L"ID", L"ask for a setting by its request number, as another program does (0x10000 and up)", GetSetting, 1,
     1},
    {L"set", L"ID VALUE", L"change a setting by its request number in the printer's default settings", SetSetting, 2,
     2},
    {L"exec", L"PROGRAM [ARGS]", L"run a Windows program, such as notepad, with the printer as its default",
     ExecuteProgram, 1, kAny, true},
};

// The result of Parse. With `help` set, the other members stay empty and `command` is null;
// otherwise `command` points into kCommands. An empty `printer` means that no --printer was given.
struct Invocation {
    bool help = false;
    std::wstring printer;
    const Command* command = nullptr;
    std::vector<std::wstring> arguments;
};

[[noreturn]] void Refuse(const std::wstring& problem) {
    throw Failure{problem + L" (see ./run --help)", kUsageError};
}

const Command& FindCommand(const std::wstring& name) {
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) Refuse(L"There is no command \"" + name + L"\"");
    return *found;
}

Invocation Parse(Arguments words) {
    Invocation invocation;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::wstring& word = words[i];
        // True from the second argument of such a command on. In "exec notepad --help" the option
        // goes to notepad, while "exec --help" still shows the host's own help, because no
        // argument has been stored yet.
        const bool passedOn = invocation.command && invocation.command->passesOn && !invocation.arguments.empty();
        if (!passedOn && (word == L"--help" || word == L"-h")) {
            // Help wins at once: words already read are dropped and later ones are not checked.
            return {.help = true};
        } else if (!passedOn && word == L"--printer") {
            // Steps on to the name, so that the loop does not read it as a command or an argument.
            // The name is taken as it is, even if it starts with dashes.
            if (++i == words.size()) Refuse(L"--printer needs a printer's name");
            invocation.printer = words[i];
        } else if (!passedOn && word.starts_with(L"--")) {
            Refuse(L"There is no option " + word);
        } else if (invocation.command) {
            invocation.arguments.push_back(word);
        } else {
            // The first word that is no option names the command; the branch above stores the
            // later ones as its arguments.
            invocation.command = &FindCommand(word);
        }
    }

    if (!invocation.command) invocation.command = &kCommands[0];
    const Command& command = *invocation.command;
    const size_t count = invocation.arguments.size();
    // Checked after the loop, because options may stand between the arguments. "shots" without a
    // directory has 0 where 1 is the fewest, and is refused with "shots takes DIR".
    if (count < command.fewestArguments || count > command.mostArguments) {
        Refuse(std::wstring(command.name) + L" takes " + (command.mostArguments ? command.arguments : L"no arguments"));
    }
    return invocation;
}

void PrintHelp() {
    const auto printRow = [](const std::wstring& usage, const wchar_t* summary) {
        PrintLine(FormatText(L"  %-22s%s", usage.c_str(), summary));
    };
    PrintLine(L"Usage: ./run [COMMAND] [--printer NAME]\n\nCommands (the first is the default):");
    for (const Command& command : kCommands)
        printRow(std::wstring(command.name) + L' ' + command.arguments, command.summary);
    printRow(L"bench", L"how long the driver's work takes");
    PrintLine(L"\nPROMPT is mailbox, hold, secured, department, user or none. Without one, the job asks for all.");
    PrintLine(L"\nPrinters (the first is the default):");
    for (const SamplePrinterPackage& sample : ListSamplePrinters()) PrintLine(L"  " + sample.printerName);
    PrintLine(L"\nWithout a display, the windows are saved as pictures in build/shots.");
}

int Run(Arguments words) {
    const Invocation invocation = Parse(words);
    if (invocation.help) {
        PrintHelp();
        return 0;
    }
    // Comes after parsing and help, so a wrong command line installs nothing.
    Printer printer(InstallSamplePrinters(invocation.printer));
    const int exitCode = invocation.command->run(printer, invocation.arguments);
    // A crash in the driver turns a success into 1, while a command's own error code is kept.
    return exitCode == 0 && DriverHasCrashed() ? 1 : exitCode;
}

}  // namespace
}  // namespace vms::host

int wmain(int count, wchar_t** words) {
    using namespace vms::host;
    // The reader is a Unix terminal or pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    // In text mode the C run-time would write each line end as a carriage return and a line feed.
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        // Skips the program's name. The vector is a temporary that lives until Run returns, which
        // keeps the span over it valid.
        return Run(std::vector<std::wstring>(words + 1, words + count));
    } catch (const Failure& failure) {
        // Failure does not derive from std::exception, so it needs a handler of its own. It
        // carries its exit code, 2 for a wrong argument; other exceptions end in 1.
        PrintLine(failure.message, stderr);
        return failure.exitCode;
    } catch (const std::exception& error) {
        PrintLine(vms::AnsiToWideACP(error.what()), stderr);
        return 1;
    }
}
