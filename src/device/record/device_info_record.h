#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "device/query/answers.h"
#include "device/query/packets.h"
#include "psmodel/profiles/device_option_records.h"

namespace vms {

struct UnitEntry {
    std::uint8_t kind = 0;
    std::string name;
    wire::SourceType type{};
    std::vector<wire::Position> positions;
    std::uint32_t capacity = 0;  ///< sheets; for an installed option, its state
};

struct DataEntry {
    wire::DataKind kind{};
    std::string name;
    std::array<std::uint16_t, 3> words{};
    std::uint8_t state = 0;
    wire::DataType type{};
    std::array<std::uint32_t, 8> data{};
};

struct NamedValueEntry {
    std::string name;
    std::array<std::uint8_t, 3> values{};
};

struct FinishingUnitEntry {
    std::string name;
    std::uint8_t type = 0;
    Bytes functions;
    Bytes positions;
};

struct GroupUnitEntry {
    wire::UnitKind kind{};
    std::string name;
    std::vector<wire::UnitAbility> abilities;
};

struct UnitGroupEntry {
    std::uint8_t kind = 0;
    std::vector<GroupUnitEntry> units;
};

struct SourceGroupEntry {
    std::uint8_t type = 0;
    std::uint16_t nameState = 0;
    std::string name;
    wire::BytePair values{};
    Bytes sources;
};

struct PunchDieEntry {
    std::uint16_t kind = 0;
    std::int8_t level = 0;
    std::uint8_t state = 0;
    std::uint16_t nameState = 0;
    std::string name;
};

// A row for each listed object.

struct MailboxRow {
    wire::ObjectId object = 0;
    std::uint32_t number = 0;
    std::string name;
    std::uint16_t nameState = 0;
    std::uint8_t purpose = 0;
};

struct FormRow {
    wire::ObjectId object = 0;
    DeviceTimeStamp stamp{};
    std::string name;
    std::uint16_t nameState = 0;
};

struct ProfileRow {
    wire::ObjectId object = 0;
    std::string name;
    std::uint8_t profileClass = 0;
    std::uint8_t colorSpace = 0;
    std::uint8_t format = 0;
    std::uint8_t kind = 0;
    wire::ProfileFlags flags{};
};

struct JobRow {
    wire::ObjectId object = 0;
    std::uint8_t kind = 0;
    std::uint8_t state = 0;
    std::vector<wire::BytePair> reasons;
};

/// The base's `id` is the halftone type.
struct CalibrationRow : DeviceOptionEntry {
    wire::ObjectId object = 0;
    std::vector<DeviceOptionAttribute> texts;
    std::vector<DeviceOptionAttribute> values;
    std::array<std::uint32_t, 3> resolution{};  ///< bits, x, y
    std::uint8_t density = 0;
    std::uint8_t targetMedium = 0;
    std::uint8_t inputDepth = 0;
    std::uint8_t outputDepth = 0;
    std::uint8_t halftoneOutputDepth = 0;
};

/// What a device has told about itself. Texts are in its 8-bit code, and texts and lists are cut to what a device can
/// mean by them.
struct DeviceInfoRecord {
    std::string productName;
    wire::VersionValue version{};
    std::optional<wire::IdentityValue> identity;
    std::array<Bytes, 3> jobCapabilities;
    std::vector<DataEntry> dataEntries;
    std::vector<wire::BytePair> duplexModes;
    std::vector<wire::ResolutionValue> resolutions;
    Bytes securityFunctions;
    std::uint8_t authentication = 0;
    wire::WatermarkState secureWatermark{};
    std::uint8_t colorPriority = 0;
    bool hasMailboxStorage = false;

    // The two lists are in the same order.
    std::vector<UnitEntry> sourceUnits;
    std::vector<wire::SourceStatus> sourceStatus;
    std::vector<SourceGroupEntry> sourceGroups;
    SourceNames sourceNames;

    std::vector<UnitEntry> installedOptions;
    std::vector<UnitEntry> outputUnits;
    std::vector<UnitGroupEntry> unitGroups;
    std::vector<FinishingUnitEntry> finishingUnits;
    Bytes finishingFunctions;
    PunchDieEntry punchDie;

    std::vector<NamedValueEntry> namedValues;
    std::vector<wire::UnitState> unitStates;
    UnitEntry carriedUnit;
    std::vector<ItemProperties> itemProperties;
    std::vector<NamePair> namePairs;

    std::vector<MailboxRow> mailboxes;
    std::vector<FormRow> forms;
    std::vector<ProfileRow> profiles;
    std::vector<JobRow> jobs;
    std::vector<CalibrationRow> calibrations;
};

/// Takes a value of the attribute's shape. An attribute of a listed object needs that object's row to be there; without
/// it, without a value, and for an attribute that the record has no place for, nothing changes.
void StoreAttribute(DeviceInfoRecord& record, wire::Attribute attribute, const void* value,
                    std::optional<wire::ObjectId> object = {});

void StoreAttributeAnswers(DeviceInfoRecord& record, const Answers<wire::AnswerList>& answers);
/// These answers do not say which object they are about, so they reach no row.
void StoreAttributeLists(DeviceInfoRecord& record, const Answers<wire::AttributeList>& answers);
void StoreAttributeTables(DeviceInfoRecord& record, const Answers<wire::AttributeTable>& answers);

/// Up to the first NUL.
std::string ReadDeviceText(std::span<const char> text, std::size_t maxLength = 63);
/// All three are empty when one has more than eight values.
std::array<Bytes, 3> ReadCapabilityLists(const wire::ThreeLists& value);

}  // namespace vms
