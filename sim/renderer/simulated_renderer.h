#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "vocabulary/job_start_record.h"

namespace vms {

/// Stands in for the rendering half of the driver during one job. It prints nothing: it hands out a job record and
/// remembers what the user interface sends back. Under Wine no printer device context leads to a driver of ours, so
/// the host and the tests put Escape in place of the driver's ExtEscape and pass Dc() as the device context.
class SimulatedRenderer {
public:
    struct Answer {
        PrivateEscape escape;
        JobStartRecord record;
    };

    HDC Dc() { return reinterpret_cast<HDC>(this); }
    static int WINAPI Escape(HDC dc, int escape, int inputSize, LPCSTR input, int outputSize, LPSTR output);

    JobStartRecord job = {};
    /// Escapes that an older renderer would not know.
    std::vector<PrivateEscape> unsupported;

    /// The settings of the device context that the job ran on, as the driver handed them to GDI.
    std::vector<uint8_t> devmode;
    std::vector<Answer> answers;
    std::optional<std::wstring> outputName;
    Flags<JobFlag> flags;
    /// How often the flags were written.
    int flagWrites = 0;

private:
    bool Supports(PrivateEscape escape) const;
};

}  // namespace vms
