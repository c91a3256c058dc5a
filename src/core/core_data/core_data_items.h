#pragma once

// Core-data items by id. Code that knows its item uses the CoreDataRecord member.

#include <optional>

#include "base/bytes.h"
#include "vocabulary/core_data.h"

namespace vms {

/// An item of a record in any stored form; 16-bit items widen with their sign. The two older forms answer only what
/// leads to their option block.
std::optional<std::uint32_t> GetCoreDataValue(ByteView record, CoreDataItem item);

/// The same into a buffer of 1, 2 or 4 bytes. The extension's items of the two older forms succeed without writing it.
bool GetCoreDataItem(ByteView record, CoreDataItem item, ByteSpan buffer);

/// False for an item that only the core writes.
bool SetCoreDataValue(CoreDataRecord& record, CoreDataItem item, std::uint32_t value);

/// Data of another size than the item's are accepted and not written.
bool SetCoreDataItem(CoreDataRecord& record, CoreDataItem item, ByteView data);

}  // namespace vms
