// The shapes of attribute values and list elements, as the device-information library lays them out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "device/protocol/device_codes.h"
#include "vocabulary/stored_field.h"

namespace vms::wire {

/// A list without a pointer is empty whatever its count.
template <typename T>
std::span<const T> ItemsOf(const T* items, std::size_t count) {
    return {items, items ? count : 0};
}

template <typename T, typename Count = std::uint8_t>
struct List {
    Count count;
    const T* items;

    std::span<const T> Items() const { return ItemsOf(items, count); }
};
using ByteList = List<std::uint8_t>;

struct CountedText {
    std::uint16_t state;
    std::uint8_t length;
    const char* text;  ///< not terminated

    std::span<const char> Items() const { return ItemsOf(text, length); }
};

struct BytePair {
    std::uint8_t first;
    std::uint8_t second;

    bool operator==(const BytePair&) const = default;
};

struct ResolutionValue {
    std::uint8_t kind;
    std::uint16_t x;
    std::uint16_t y;
    std::uint8_t available;
};

struct UnitState {
    std::uint8_t unit;
    std::uint8_t state;
    std::uint32_t value;
};

struct SourceStatus {
    std::uint8_t reserved0[2];
    std::uint8_t media;
    std::uint16_t paper;
    std::uint8_t reserved6[11];
    std::uint8_t feed;
    std::uint8_t level;
};

struct FinishingFunction {
    std::uint8_t function;
    std::uint8_t reserved[23];
};

struct ThreeLists {
    ByteList lists[3];
};

struct DataEntry {
    DataKind kind;
    CountedText name;
    std::uint16_t words[3];
    std::uint8_t state;
    std::uint8_t reserved31;
    DataType type;
    std::uint8_t reserved33[3];
    std::uint8_t data[8];
};

struct SystemEntry {
    std::uint8_t kind;
    CountedText name;
    std::uint8_t reserved24[24];
    ByteList values;
};

struct NamedValue {
    std::uint8_t kind;
    List<char> name;
    std::uint8_t first;
    std::uint8_t reserved25[47];
    std::uint8_t second;
    ByteList values;
    std::uint8_t reserved96;
    std::uint8_t third;
};

struct Unit {
    std::uint8_t kind;
    CountedText name;
    SourceType type;
    List<Position> positions;
};

struct SourceUnit {
    Unit unit;
    std::uint32_t reserved48;
    std::uint32_t capacity;  ///< sheets
};

struct OutputUnit {
    Unit unit;
    std::uint8_t reserved48[16];
    std::uint32_t capacity;
};

struct OptionUnit {
    Unit unit;
    std::uint8_t state;
};

struct FinishingUnit {
    std::uint8_t kind;
    CountedText name;
    std::uint8_t type;
    std::uint8_t reserved25[23];
    ByteList functions;
    ByteList positions;
};

struct UnitAbility {
    UnitFunction function;
    std::uint32_t value;
};

struct GroupUnit {
    UnitKind kind;
    CountedText name;
    List<UnitAbility> abilities;
};

struct UnitGroup {
    std::uint8_t kind;
    List<GroupUnit> units;
};

struct SourceGroup {
    std::uint8_t type;
    CountedText name;
    std::uint8_t first;
    std::uint8_t second;
    ByteList sources;  ///< the kinds of its source units
};

struct TextRecord {
    std::uint16_t kind;
    std::int8_t level;
    std::uint8_t state;
    CountedText name;
};

struct Blob {
    std::uint8_t kind;
    ByteList data;
};

struct CalibrationResolution {
    std::uint8_t bits;
    std::uint16_t x;
    std::uint16_t y;
};

struct CalibrationSummary {
    std::uint8_t halftoneType;
    Blob texts[4];
};

struct VersionValue {
    std::uint32_t words[4];
    std::uint16_t functionVersion;
};

struct IdentityValue {
    std::uint32_t id;
    std::int16_t values[12];
};

struct DateTime {
    std::uint32_t date;          ///< from the top: year 12 bits, month 4, day 5, day of the week 3
    std::uint16_t milliseconds;  ///< within the minute
    std::uint8_t minute;
    std::uint8_t hour;
};

struct ProfileFlags {
    std::uint32_t words[2];
};

// The elements of typed lists. In form A the values are bytes that pair up big-endian, in form B they are words.

struct IdEntryItem {
    std::uint32_t words[3];
    std::uint8_t flag;
};

struct IdEntry {
    std::uint32_t words[4];
    List<IdEntryItem> items;
};

template <typename Value>
struct MediaElement {
    std::uint16_t brandId;
    std::uint16_t media;
    std::uint8_t reserved4[6];
    std::uint8_t length;
    const char* text;
    List<Value> values;
};

template <typename Value>
struct SourceMediaElement {
    std::uint8_t source;
    MediaElement<Value> medium;
};

VMS_PIN(CountedText, length, 2);
VMS_PIN(ResolutionValue, available, 6);
VMS_PIN(SourceStatus, paper, 4);
VMS_PIN(SourceStatus, feed, 17);
VMS_PIN(DataEntry, state, 30);
VMS_PIN(DataEntry, data, 36);
VMS_PIN(SystemEntry, values, 48);
VMS_PIN(NamedValue, second, 72);
VMS_PIN(NamedValue, third, 97);
VMS_PIN(Unit, positions, 32);
VMS_PIN(SourceUnit, capacity, 52);
VMS_PIN(OutputUnit, capacity, 64);
VMS_PIN(FinishingUnit, functions, 48);
VMS_PIN(SourceGroup, sources, 32);
VMS_PIN(MediaElement<std::uint8_t>, length, 10);
VMS_PIN(MediaElement<std::uint8_t>, values, 24);
static_assert(sizeof(ResolutionValue) == 8 && sizeof(UnitState) == 8 && sizeof(SourceStatus) == 20);
static_assert(sizeof(DataEntry) == 48 && sizeof(SystemEntry) == 64 && sizeof(NamedValue) == 104);
static_assert(sizeof(SourceUnit) == 56 && sizeof(OptionUnit) == 56 && sizeof(OutputUnit) == 72);
static_assert(sizeof(FinishingUnit) == 80 && sizeof(UnitGroup) == 24 && sizeof(GroupUnit) == 40);
static_assert(sizeof(SourceGroup) == 48 && sizeof(TextRecord) == 24 && sizeof(Blob) == 24);
static_assert(sizeof(CalibrationResolution) == 6 && sizeof(CalibrationSummary) == 104 && sizeof(VersionValue) == 20);
static_assert(sizeof(IdentityValue) == 28 && sizeof(DateTime) == 8 && sizeof(IdEntry) == 32);
static_assert(sizeof(IdEntryItem) == 16 && sizeof(SourceMediaElement<std::uint16_t>) == 48);

}  // namespace vms::wire
