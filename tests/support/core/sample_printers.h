// The sample printers as the build compiled them, and descriptions of other models made from them.
#pragma once

#include <string>

#include "base/bytes.h"
#include "core/description/device_description.h"
#include "vocabulary/model_number.h"

namespace vms::test {

enum class SamplePrinter { Mono = 1057, Colour = 1017, Production = 1001, ColourProduction = 1036 };

inline constexpr SamplePrinter kSamplePrinters[] = {SamplePrinter::Colour, SamplePrinter::Mono,
                                                    SamplePrinter::Production, SamplePrinter::ColourProduction};

struct SampleFiles {
    std::wstring printerName;
    std::wstring driverName;
    // Full paths. Mono has no configuration record file.
    std::wstring description;
    std::wstring configuration;
};

SampleFiles FilesOf(SamplePrinter printer);

// Valid for the life of the process.
const DeviceDescription& SampleDescription(SamplePrinter printer = SamplePrinter::Colour);

// The printer's joined rule text, wherever its description keeps it.
std::string SampleRules(SamplePrinter printer);

// A sample printer under another model number, for the test to change further. It holds its rules itself and names no
// configuration record file, so a printer installed from it has no options fitted.
DeviceDescription DescriptionForModel(ModelNumber model, SamplePrinter base = SamplePrinter::Colour);

// The content of a .XPD file. Texts must be ASCII.
Bytes DescriptionImage(const DeviceDescription& description);
void WriteDescriptionFile(const DeviceDescription& description, const std::wstring& path);

}  // namespace vms::test
