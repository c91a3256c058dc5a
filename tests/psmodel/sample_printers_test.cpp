// The sample printers' sources and the model's tables describe the same machines.

#include "support/core/sample_printers.h"

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "core/config/config_record_file.h"
#include "psmodel/media/media_table.h"
#include "psmodel/options/option_block.h"
#include "psmodel/options/output_abilities.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

PsOptionBlock FittedOptions(SamplePrinter printer) {
    const DeviceDescription& description = SampleDescription(printer);
    const ConfigRecordFile records = ConfigRecordFile::Open(FilesOf(printer).configuration).value();
    const CoreDataRecord shipped =
        ReadAt<CoreDataRecord>(records.GetRecord(ConfigRecordId::DefaultCoreData), 0).value();

    PsOptionBlock options = MakeDefaultPsOptionBlock(description, true);
    ConvertPsOptionBlock(options, BytesOf(shipped.options), shipped.header.optionBlockTag, description.ModelNumber(),
                         true);
    return options;
}

TEST(SamplePrinterTables, TheFittedOptionsAndMediaAreUsable) {
    for (const SamplePrinter printer : kSamplePrinters) {
        if (FilesOf(printer).configuration.empty()) continue;
        SCOPED_TRACE(static_cast<int>(printer));
        const DeviceDescription& description = SampleDescription(printer);
        const PsOptionBlock options = FittedOptions(printer);
        for (const MediaEntry& medium : description.features.mediaTypes) {
            EXPECT_TRUE(IsMediaAllowed(options.availableMedia, medium.id)) << medium.name;
        }

        const Flags<OutputAbility> abilities = GetOutputAbilities(description, options).value();
        const bool isPress = printer != SamplePrinter::Colour;
        EXPECT_TRUE(abilities.Has(OutputAbility::Staple));
        EXPECT_EQ(abilities.Has(OutputAbility::SaddleFold), isPress);
        EXPECT_EQ(abilities.Has(OutputAbility::Punch), isPress);
        EXPECT_EQ(options.functions.Has(DeviceFunction::PerfectBinding), isPress);
        EXPECT_LT(options.version, FunctionVersion::V10);
    }
}

}  // namespace
}  // namespace vms::test
