/*
 * Turns an item's value into the bits of a record field and back. Reads and writes both locate the
 * field through FindField, and a missing record makes them report failure without touching memory.
 * Encode and Read are inverses: sign and bias are applied on the way in and undone on the way out.
 */
#include "items/framework/storage.h"

#include <cstring>

#include "context/user_data.h"
#include "items/framework/item.h"

namespace vms {

CoreDataRecord* records::WorkingCoreData(const CmSv& item, FullDevmode&) {
    return item.User().GetCoreData();
}

std::byte* Storage::FindField(const CmSv& item, FullDevmode& devmode) const {
    void* record = findRecord_ ? findRecord_(item, devmode) : nullptr;
    return record ? static_cast<std::byte*>(record) + offset_ : nullptr;
}

std::uint32_t Storage::Encode(int value) const {
    const std::uint32_t fieldBits = kAllBits >> (32 - 8 * width_);
    // The sum is done in 64 bits so that negating or biasing an extreme int cannot overflow. A
    // two-byte field keeps FFFF, so -1 and 65535 encode alike.
    return static_cast<std::uint32_t>(std::int64_t{value} * sign_ + bias_) & mask_ & fieldBits;
}

bool Storage::Equal(int a, int b) const {
    return Encode(a) == Encode(b);
}

std::optional<int> Storage::Read(const CmSv& item, const FullDevmode& devmode) const {
    // One function finds the record for reading and for writing.
    const std::byte* field = FindField(item, const_cast<FullDevmode&>(devmode));
    if (!field) return std::nullopt;
    std::uint32_t bits = 0;
    std::memcpy(&bits, field, width_);
    const int unused = 32 - 8 * width_;
    // Shifting up and back down copies the field's top bit: a signed byte FE becomes -2, an
    // unsigned one 254.
    const int stored = signed_ ? static_cast<int>((bits & mask_) << unused) >> unused : static_cast<int>(bits & mask_);
    return static_cast<int>((std::int64_t{stored} - bias_) * sign_);
}

bool Storage::Write(const CmSv& item, FullDevmode& devmode, int value) const {
    std::byte* field = FindField(item, devmode);
    if (!field) return false;
    std::uint32_t bits = 0;
    std::memcpy(&bits, field, width_);
    // Bits outside the mask are kept: field 1B with mask 0C and value 4 becomes 17, all in hex.
    bits = (bits & ~mask_) | Encode(value);
    std::memcpy(field, &bits, width_);
    return true;
}

std::optional<bool> Storage::ReadSwitch(const CmSv& item, const FullDevmode& devmode) const {
    const std::optional<int> stored = Read(item, devmode);
    if (!stored) return std::nullopt;
    return on_ ? Equal(*stored, *on_) : *stored != 0;
}

bool Storage::WriteSwitch(const CmSv& item, FullDevmode& devmode, bool on) const {
    // Without an on value, a masked switch stores its whole mask, and an unmasked one stores 1.
    const int onValue = on_.value_or(mask_ == kAllBits ? 1 : static_cast<int>(mask_));
    return Write(item, devmode, on ? onValue : off_);
}

}  // namespace vms
