#include "device/record/device_info_record.h"

#include <algorithm>
#include <functional>

#include "base/byte_reader.h"
#include "base/text.h"

namespace vms {
namespace {

using wire::Attribute;
using wire::List;

constexpr std::size_t kMaxUnits = 16;
constexpr std::size_t kMaxUnitValues = 4;
constexpr std::size_t kMaxShortList = 8;
constexpr std::size_t kMaxUnitGroups = 6;
constexpr std::size_t kMaxGroupUnits = 10;
constexpr std::size_t kMaxDuplexModes = 10;
constexpr std::size_t kMaxResolutions = 3;
constexpr std::size_t kMaxJobReasons = 2;
constexpr std::size_t kMaxRowNameLength = 64;
constexpr std::size_t kMaxProfileNameLength = 127;
constexpr std::size_t kMaxLongTextLength = 255;

template <typename T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

/// The first items of a list, each converted.
template <typename T, typename Count, typename Convert = std::identity>
auto Take(const List<T, Count>& list, std::size_t limit, Convert convert = {}) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Convert, const T&>>> items;
    for (const T& item : list.Items().first(std::min(limit, list.Items().size()))) {
        items.push_back(std::invoke(convert, item));
    }
    return items;
}

UnitEntry ReadUnit(const wire::Unit& unit, std::uint32_t capacity) {
    return {unit.kind, ReadDeviceText(unit.name.Items()), unit.type, Take(unit.positions, kMaxUnitValues), capacity};
}

template <typename Shape, typename Last>
std::vector<UnitEntry> ReadUnits(const void* value, Last Shape::* last) {
    return Take(As<List<Shape>>(value), kMaxUnits, [&](const Shape& item) { return ReadUnit(item.unit, item.*last); });
}

DataEntry ReadDataEntry(const wire::DataEntry& value) {
    DataEntry entry{value.kind, ReadDeviceText(value.name.Items()), std::to_array(value.words), value.state,
                    value.type};
    // What lies beyond the eight bytes reads as 0.
    ByteReader reader(value.data);
    for (std::uint32_t& number : entry.data) {
        if (value.type == wire::DataType::Bytes) number = reader.Read<std::uint8_t>();
        if (value.type == wire::DataType::Words) number = reader.Read<std::uint16_t>();
        if (value.type == wire::DataType::Numbers) number = reader.Read<std::uint32_t>();
    }
    return entry;
}

NamedValueEntry ReadNamedValue(const wire::NamedValue& value) {
    return {ReadDeviceText(value.name.Items()), {value.first, value.second, value.third}};
}

FinishingUnitEntry ReadFinishingUnit(const wire::FinishingUnit& unit) {
    return {ReadDeviceText(unit.name.Items()), unit.type, Take(unit.functions, kMaxUnits),
            Take(unit.positions, kMaxUnitValues)};
}

UnitGroupEntry ReadUnitGroup(const wire::UnitGroup& group) {
    return {group.kind, Take(group.units, kMaxGroupUnits, [](const wire::GroupUnit& unit) {
                return GroupUnitEntry{unit.kind, ReadDeviceText(unit.name.Items()),
                                      Take(unit.abilities, kMaxUnitValues)};
            })};
}

SourceGroupEntry ReadSourceGroup(const wire::SourceGroup& group) {
    return {group.type,
            group.name.state,
            ReadDeviceText(group.name.Items(), kMaxLongTextLength),
            {group.first, group.second},
            Take(group.sources, kMaxShortList)};
}

PunchDieEntry ReadPunchDie(const wire::TextRecord& die) {
    return {die.kind, die.level, die.state, die.name.state, ReadDeviceText(die.name.Items(), kMaxLongTextLength)};
}

std::vector<DeviceOptionAttribute> ReadBlobs(const List<wire::Blob>& blobs) {
    return Take(blobs, kMaxUnitValues, [](const wire::Blob& blob) {
        return DeviceOptionAttribute{blob.kind, Take(blob.data, blob.data.count)};
    });
}

/// In the order of a SYSTEMTIME.
DeviceTimeStamp ReadDateTime(const wire::DateTime& time) {
    const auto bits = [&](int shift, std::uint32_t mask) {
        return static_cast<std::uint16_t>(time.date >> shift & mask);
    };
    return {bits(20, 0xFFF),
            bits(16, 0xF),
            bits(8, 0x7),
            bits(11, 0x1F),
            time.hour,
            time.minute,
            static_cast<std::uint16_t>(time.milliseconds / 1000),
            static_cast<std::uint16_t>(time.milliseconds % 1000)};
}

template <typename Row>
void StoreName(Row& row, const wire::CountedText& name) {
    row.name = ReadDeviceText(name.Items(), kMaxRowNameLength);
    row.nameState = name.state;
}

void StoreDeviceAttribute(DeviceInfoRecord& record, Attribute attribute, const void* value) {
    switch (attribute) {
        using enum Attribute;
        case ProductName: record.productName = ReadDeviceText(As<wire::CountedText>(value).Items()); break;
        case Version: record.version = As<wire::VersionValue>(value); break;
        case Identity: record.identity = As<wire::IdentityValue>(value); break;
        case JobCapabilities: record.jobCapabilities = ReadCapabilityLists(As<wire::ThreeLists>(value)); break;
        case DataEntries:
            record.dataEntries = Take(As<List<wire::DataEntry, std::uint16_t>>(value), kMaxShortList, ReadDataEntry);
            break;
        case DuplexModes: record.duplexModes = Take(As<List<wire::BytePair>>(value), kMaxDuplexModes); break;
        case Resolutions: record.resolutions = Take(As<List<wire::ResolutionValue>>(value), kMaxResolutions); break;
        case SecurityFunctions: record.securityFunctions = Take(As<wire::ByteList>(value), kMaxUnits); break;
        case Authentication: record.authentication = As<std::uint8_t>(value); break;
        case SecureWatermark: record.secureWatermark = As<wire::WatermarkState>(value); break;
        case ColorPriority: record.colorPriority = As<std::uint8_t>(value); break;
        case SourceUnits: record.sourceUnits = ReadUnits(value, &wire::SourceUnit::capacity); break;
        case SourceStatus: record.sourceStatus = Take(As<List<wire::SourceStatus>>(value), kMaxUnits); break;
        case SourceGroups:
            record.sourceGroups = Take(As<List<wire::SourceGroup>>(value), kMaxShortList, ReadSourceGroup);
            break;
        case InstalledOptions: record.installedOptions = ReadUnits(value, &wire::OptionUnit::state); break;
        case OutputUnits: record.outputUnits = ReadUnits(value, &wire::OutputUnit::capacity); break;
        case UnitGroups:
            record.unitGroups = Take(As<List<wire::UnitGroup>>(value), kMaxUnitGroups, ReadUnitGroup);
            break;
        case FinishingUnits:
            record.finishingUnits = Take(As<List<wire::FinishingUnit>>(value), kMaxUnits, ReadFinishingUnit);
            break;
        case FinishingFunctions:
            record.finishingFunctions =
                Take(As<List<wire::FinishingFunction>>(value), kMaxShortList, &wire::FinishingFunction::function);
            break;
        case PunchDie: record.punchDie = ReadPunchDie(As<wire::TextRecord>(value)); break;
        case NamedValues:
            record.namedValues = Take(As<List<wire::NamedValue>>(value), kMaxUnits, ReadNamedValue);
            break;
        case CarriedUnitStates: record.unitStates = Take(As<List<wire::UnitState>>(value), kMaxUnits); break;
        case CarriedUnit: record.carriedUnit = ReadUnit(As<wire::Unit>(value), 0); break;
        default: break;
    }
}

void Store(MailboxRow& row, Attribute attribute, const void* value) {
    if (attribute == Attribute::BoxName) StoreName(row, As<wire::CountedText>(value));
    if (attribute == Attribute::BoxNumber) row.number = As<std::uint16_t>(value);
    if (attribute == Attribute::BoxPurpose) row.purpose = As<std::uint8_t>(value);
}

void Store(FormRow& row, Attribute attribute, const void* value) {
    if (attribute == Attribute::FormName) StoreName(row, As<wire::CountedText>(value));
    if (attribute == Attribute::FormTime) row.stamp = ReadDateTime(As<wire::DateTime>(value));
}

void Store(ProfileRow& row, Attribute attribute, const void* value) {
    switch (attribute) {
        using enum Attribute;
        case ProfileName: row.name = ReadDeviceText(As<wire::CountedText>(value).Items(), kMaxProfileNameLength); break;
        case ProfileClass: row.profileClass = As<std::uint8_t>(value); break;
        case ProfileColorSpace: row.colorSpace = As<std::uint8_t>(value); break;
        case Format: row.format = As<std::uint8_t>(value); break;
        case Kind: row.kind = As<std::uint8_t>(value); break;
        case ProfileFlags: row.flags = As<wire::ProfileFlags>(value); break;
        default: break;
    }
}

void Store(JobRow& row, Attribute attribute, const void* value) {
    if (attribute == Attribute::JobKind) row.kind = As<std::uint8_t>(value);
    if (attribute == Attribute::JobState) row.state = As<std::uint8_t>(value);
    if (attribute == Attribute::JobReasons) row.reasons = Take(As<List<wire::BytePair>>(value), kMaxJobReasons);
}

void Store(CalibrationRow& row, Attribute attribute, const void* value) {
    switch (attribute) {
        using enum Attribute;
        case Kind: row.kind = As<std::uint8_t>(value); break;
        case Modified: row.stamp = ReadDateTime(As<wire::DateTime>(value)); break;
        case HalftoneType: row.id = As<std::uint8_t>(value); break;
        case CalibrationTexts: row.texts = ReadBlobs(As<List<wire::Blob>>(value)); break;
        case CalibrationValues: row.values = ReadBlobs(As<List<wire::Blob>>(value)); break;
        case CalibrationSummary: {
            const auto& summary = As<wire::CalibrationSummary>(value);
            row.id = summary.halftoneType;
            row.texts = ReadBlobs({std::extent_v<decltype(summary.texts)>, summary.texts});
            break;
        }
        case CalibrationResolution: {
            const auto& resolution = As<wire::CalibrationResolution>(value);
            row.resolution = {resolution.bits, resolution.x, resolution.y};
            break;
        }
        case DensityCharacteristic: row.density = As<std::uint8_t>(value); break;
        case TargetMedium: row.targetMedium = As<std::uint8_t>(value); break;
        case InputDepth: row.inputDepth = As<std::uint8_t>(value); break;
        case OutputDepth: row.outputDepth = As<std::uint8_t>(value); break;
        case HalftoneOutputDepth: row.halftoneOutputDepth = As<std::uint8_t>(value); break;
        default: break;
    }
}

/// Whether the object has a row.
template <typename Row>
bool StoreInRow(std::vector<Row>& rows, wire::ObjectId object, Attribute attribute, const void* value) {
    const auto row = std::ranges::find(rows, object, &Row::object);
    if (row != rows.end()) Store(*row, attribute, value);
    return row != rows.end();
}

}  // namespace

std::string ReadDeviceText(std::span<const char> text, std::size_t maxLength) {
    return std::string(FieldText(text).substr(0, maxLength));
}

std::array<Bytes, 3> ReadCapabilityLists(const wire::ThreeLists& value) {
    std::array<Bytes, 3> lists;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (value.lists[i].count > kMaxShortList) return {};
        lists[i] = Take(value.lists[i], kMaxShortList);
    }
    return lists;
}

void StoreAttribute(DeviceInfoRecord& record, Attribute attribute, const void* value,
                    std::optional<wire::ObjectId> object) {
    if (!value) return;
    StoreDeviceAttribute(record, attribute, value);
    if (!object) return;

    StoreInRow(record.mailboxes, *object, attribute, value);
    StoreInRow(record.forms, *object, attribute, value);
    StoreInRow(record.jobs, *object, attribute, value);
    // Profiles and calibrations both have a kind.
    const bool isProfile = StoreInRow(record.profiles, *object, attribute, value);
    if (!isProfile || attribute != Attribute::Kind) StoreInRow(record.calibrations, *object, attribute, value);
}

void StoreAttributeAnswers(DeviceInfoRecord& record, const Answers<wire::AnswerList>& answers) {
    for (const wire::AnswerList& answer : answers) {
        for (const wire::ObjectAnswer& object : answer.objects.Items()) {
            for (const auto& entry : object.Items()) StoreAttribute(record, entry.id, entry.value, object.id);
        }
    }
}

void StoreAttributeLists(DeviceInfoRecord& record, const Answers<wire::AttributeList>& answers) {
    for (const wire::AttributeList& answer : answers) {
        for (const auto& entry : answer.entries.Items()) StoreAttribute(record, entry.id, entry.value);
    }
}

void StoreAttributeTables(DeviceInfoRecord& record, const Answers<wire::AttributeTable>& answers) {
    for (const wire::AttributeTable& table : answers) {
        for (const wire::TableRow& row : wire::ItemsOf(table.rows, table.rowCount)) {
            if (row.id == 0) continue;
            for (const auto& cell : wire::ItemsOf(row.cells, table.columnCount)) {
                StoreAttribute(record, cell.id, cell.value, row.id);
            }
        }
    }
}

}  // namespace vms
