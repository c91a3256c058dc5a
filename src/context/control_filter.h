#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/config_record_file.h"
#include "platform/driver_interface.h"

namespace vms {

enum class FilterMode : uint32_t { Allowed = 0, Barred = 1 };

/// What another program passes behind a DOCUMENTPROPERTYHEADER to restrict a sheet.
struct ControlFilterBlock {
    std::byte builderData[12];
    FilterMode mode;
    uint16_t codes[1];  ///< As many as the builder likes, ended by 0.
};
static_assert(offsetof(ControlFilterBlock, mode) == 12 && offsetof(ControlFilterBlock, codes) == 16);

/// The header of a program of the driver's family that restricts the sheet. Its cbSize covers the pointer.
struct FilteredDocumentHeader {
    DOCUMENTPROPERTYHEADER header;
    const ControlFilterBlock* filter;
};
static_assert(sizeof(FilteredDocumentHeader) == 56);

/// The features that a caller or the configuration file takes away from the user, by their filter codes.
struct ControlFilterList {
    FilterMode mode = FilterMode::Barred;
    bool fromConfiguration = false;
    std::vector<uint16_t> codes;

    static ControlFilterList FromBlock(const ControlFilterBlock& block);
    /// The codes of both records, barred. Nothing when there are none.
    static std::optional<ControlFilterList> FromRecords(const ConfigRecordFile& records, ConfigRecordId first,
                                                        std::optional<ConfigRecordId> second);

    bool Contains(uint16_t code) const;
    bool Allows(uint16_t code) const;
};

}  // namespace vms
