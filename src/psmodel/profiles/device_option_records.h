#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

#include "base/bytes.h"

// The objects in which a printer reports its calibration, and the record that is made of two of them.

namespace vms {

/// The time of an object's last change; all zero when there was none.
using DeviceTimeStamp = std::array<std::uint16_t, 8>;

/// What identifies such an object. The device configuration's rows derive from it.
struct DeviceOptionEntry {
    std::uint32_t kind = 0;
    DeviceTimeStamp stamp{};
    std::uint32_t id = 0;  ///< the object's type within its kind
};

inline constexpr std::uint32_t kCalibrationKind = 3;
inline constexpr std::uint32_t kFirstCalibrationId = 1;
/// The kind of option data that the device configuration asks a PostScript printer for.
inline constexpr std::int32_t kPostScriptOptionDataKind = 5;

/// The first entry of that kind and id in a range of DeviceOptionEntry or of derived rows, or null.
template <std::ranges::contiguous_range Entries>
const std::ranges::range_value_t<Entries>* FindDeviceOptionEntry(const Entries& entries, std::uint32_t kind,
                                                                 std::uint32_t id) {
    const auto found = std::ranges::find_if(
        entries, [&](const DeviceOptionEntry& entry) { return entry.kind == kind && entry.id == id; });
    return found == std::ranges::end(entries) ? nullptr : &*found;
}

/// Whether the device has ever been calibrated.
template <std::ranges::contiguous_range Entries>
bool HasCalibrationEntry(const Entries& entries) {
    const DeviceOptionEntry* entry = FindDeviceOptionEntry(entries, kCalibrationKind, kFirstCalibrationId);
    return entry && entry->stamp != DeviceTimeStamp{};
}

struct DeviceOptionAttribute {
    std::uint32_t id = 0;
    Bytes data;
};

/// Null when there is none.
const DeviceOptionAttribute* FindLastAttribute(std::span<const DeviceOptionAttribute> attributes, std::uint32_t id);

/// What the device answered about one object. Only the first four attributes of each list count.
struct DeviceAnswerRecord {
    DeviceTimeStamp stamp{};
    std::vector<DeviceOptionAttribute> texts;
    std::vector<DeviceOptionAttribute> values;
};

/// An object's attributes for cyan, magenta, yellow and black.
struct OptionDetailRecord {
    DeviceTimeStamp stamp{};
    std::array<std::array<std::uint8_t, 20>, 4> texts{};
    std::array<std::uint8_t, 4> values{};

    bool operator==(const OptionDetailRecord&) const = default;
};

using OptionDetailPair = std::array<OptionDetailRecord, 2>;

/// Replaces the record of the pair that `position` stands for in option data of that kind; a position that the kind
/// does not have changes nothing.
void FillDeviceOptionEntry(OptionDetailPair& pair, const DeviceAnswerRecord& answer, int position, std::int32_t kind);

}  // namespace vms
