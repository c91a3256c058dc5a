#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/config_record_file.h"
#include "tools/compiler/tagged_image.h"

namespace vms::test {

/// Builds a configuration record file, sound or not:
///
///     TestPrinter printer(sample, {.configuration = ConfigImage().Number(ConfigRecordId::CustomCode, 7).Build()});
class ConfigImage {
public:
    explicit ConfigImage(std::string_view headerName = "Tests") : headerName_(headerName) {}

    ConfigImage& Block(ConfigRecordId id, ByteView bytes);
    ConfigImage& Number(ConfigRecordId id, uint32_t number);
    ConfigImage& Text(ConfigRecordId id, std::string_view text);
    ConfigImage& Text(ConfigRecordId id, std::wstring_view text);
    /// Any tag, and the bytes that it owns in the data area.
    ConfigImage& Tag(uint16_t tag, ByteView data = {});

    Bytes Build() const;

private:
    ConfigImage& Record(ConfigRecordId id, ConfigRecordType type, ByteView data);

    std::string headerName_;
    TaggedImage image_;
};

}  // namespace vms::test
