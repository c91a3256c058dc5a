// The driver's exports hide a crash from their caller and report it to the event log. So that no test passes over
// one, every report fails the running test unless an ExpectedCrashReports object takes it.
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"

namespace vms::test {

struct CrashReport {
    WORD type = 0;
    DWORD eventId = 0;
    std::vector<std::wstring> strings;
};

class ExpectedCrashReports : Immovable {
public:
    ExpectedCrashReports();
    ~ExpectedCrashReports();

    std::vector<CrashReport> reports;
};

// Takes over the event log for every module of the process, loaded or still to be loaded.
void WatchCrashReports();

}  // namespace vms::test
