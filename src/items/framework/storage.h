#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "items/framework/item_value.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

class CmSv;

/// Where an item's value is kept: an integer field of up to four bytes, or some of its bits.
/// Made by the IN_ macros below and refined by chaining: `IN_DEVMODE(finisher.flags).Bits(FinisherFlag::Punch)`.
class Storage {
public:
    /// Nowhere: nothing is loaded or stored.
    constexpr Storage() = default;

    /// A field of the record that `FindRecord(item, devmode)` points to. That may answer null.
    template <auto FindRecord, class Field>
    static constexpr Storage Of(size_t offset) {
        static_assert(sizeof(Field) <= sizeof(std::uint32_t) && std::is_trivially_copyable_v<Field>);
        Storage storage;
        storage.findRecord_ = [](const CmSv& item, FullDevmode& devmode) -> void* { return FindRecord(item, devmode); };
        storage.offset_ = static_cast<std::uint32_t>(offset);
        storage.width_ = sizeof(Field);
        storage.signed_ = std::is_signed_v<Field>;
        return storage;
    }

    /// Only these bits, not shifted. A switch is on when any of them is set, and stores all or none.
    constexpr Storage Bits(ItemValue mask) const {
        Storage refined = *this;
        refined.mask_ = static_cast<std::uint32_t>(static_cast<int>(mask));
        return refined;
    }

    /// For a switch that is on only at exactly `on`. Without this, any value but 0 is on, and 1 and 0 are stored.
    constexpr Storage OnOff(ItemValue on, ItemValue off) const {
        Storage refined = *this;
        refined.on_ = on;
        refined.off_ = off;
        return refined;
    }

    /// The field holds the value plus `bias`.
    constexpr Storage Plus(int bias) const {
        Storage refined = *this;
        refined.bias_ = bias;
        return refined;
    }

    /// The field holds the value with its sign turned.
    constexpr Storage Negated() const {
        Storage refined = Signed();
        refined.sign_ = -1;
        return refined;
    }

    /// For a signed number in a field that is declared unsigned.
    constexpr Storage Signed() const {
        Storage refined = *this;
        refined.signed_ = true;
        return refined;
    }

    /// Nothing when there is no field.
    std::optional<int> Read(const CmSv& item, const FullDevmode& devmode) const;
    bool Write(const CmSv& item, FullDevmode& devmode, int value) const;
    std::optional<bool> ReadSwitch(const CmSv& item, const FullDevmode& devmode) const;
    bool WriteSwitch(const CmSv& item, FullDevmode& devmode, bool on) const;

    /// Whether the field would hold the same for both, which compares no more bits than it has.
    bool Equal(int a, int b) const;

private:
    static constexpr std::uint32_t kAllBits = ~0u;

    std::byte* FindField(const CmSv& item, FullDevmode& devmode) const;
    std::uint32_t Encode(int value) const;

    void* (*findRecord_)(const CmSv&, FullDevmode&) = nullptr;
    std::uint32_t offset_ = 0;
    std::uint8_t width_ = sizeof(std::uint32_t);
    bool signed_ = false;
    std::int8_t sign_ = 1;
    std::uint32_t mask_ = kAllBits;
    int bias_ = 0;
    std::optional<int> on_;
    int off_ = 0;
};

namespace records {

inline FullDevmode* GivenDevmode(const CmSv&, FullDevmode& devmode) {
    return &devmode;
}
CoreDataRecord* WorkingCoreData(const CmSv& item, FullDevmode& devmode);

template <auto FindRecord>
using FoundBy = std::remove_pointer_t<std::invoke_result_t<decltype(FindRecord), const CmSv&, FullDevmode&>>;

}  // namespace records
}  // namespace vms

// Macros, because nothing else can name a nested member such as `model.rows[2].flags` as a constant.

/// A member of the record that a function `Record* (const CmSv&, FullDevmode&)` finds.
#define IN_RECORD(findRecord, member)                                                                                \
    ::vms::Storage::Of<                                                                                              \
        findRecord, std::remove_reference_t<decltype(std::declval<::vms::records::FoundBy<findRecord>&>().member)>>( \
        offsetof(::vms::records::FoundBy<findRecord>, member))

#define IN_DEVMODE(member) IN_RECORD(::vms::records::GivenDevmode, member)

/// In the printer's working core data or its installed options, whichever DEVMODE is being loaded or stored.
#define IN_CORE_DATA(member) IN_RECORD(::vms::records::WorkingCoreData, member)
#define IN_OPTIONS(member) IN_CORE_DATA(options.member)
