#pragma once

// Settings by id, for tables and for requests from outside. Code that knows its setting uses the FullDevmode member.
// Every function also takes a legacy id cast to SettingId, and fails for a block that the printer does not use.

#include <cstdint>

#include "base/bytes.h"
#include "vocabulary/setting_id.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// A number goes into a buffer of 1, 2 or 4 bytes, whatever its own width; anything else needs room for all of it.
bool GetPrivateSetting(const FullDevmode& devmode, SettingId id, ByteSpan buffer);

/// A record must come in exactly its size, and a text may not be longer than its field. A number of two or four bytes
/// that comes in another size is accepted and not written. With `core`, a new paper id also renews the name code.
bool SetPrivateSetting(CoreInstance* core, FullDevmode& devmode, SettingId id, ByteView data);

/// A number, widened by its signedness; 0 for anything else.
std::uint32_t GetSettingValue(const FullDevmode& devmode, SettingId id);
/// Stores as much of the number as the field holds; false for what is no number.
bool SetSettingValue(CoreInstance* core, FullDevmode& devmode, SettingId id, std::uint32_t value);

/// The block that holds a setting. Where the DEVMODE lacks it, a model may ask for the core's default block instead;
/// otherwise empty.
ByteView GetPrivateBlock(CoreInstance* core, const FullDevmode* devmode, SettingId id);

/// Stores a number at the width of the buffer, which must be 1, 2 or 4.
bool StoreNumber(std::uint32_t number, ByteSpan buffer);

}  // namespace vms
