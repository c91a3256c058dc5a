// The commands of the host. Each answers the program's exit code, or throws a Failure.
#pragma once

#include <span>
#include <string>

namespace vms::host {

class Printer;

using Arguments = std::span<const std::wstring>;

int ShowPreferences(Printer& printer, Arguments arguments);
int ShowProperties(Printer& printer, Arguments arguments);
int PrintJob(Printer& printer, Arguments arguments);
int ListCapabilities(Printer& printer, Arguments arguments);
int TakeShots(Printer& printer, Arguments arguments);
int ExecuteProgram(Printer& printer, Arguments arguments);
int GetSetting(Printer& printer, Arguments arguments);
int SetSetting(Printer& printer, Arguments arguments);

}  // namespace vms::host
