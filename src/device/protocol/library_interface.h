// What the driver exchanges with the device-information library and with the USB device module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/protocol/attribute_values.h"

namespace vms::wire {

inline constexpr std::uint32_t kInterfaceVersion = 1040;

// The library wants these option words with every request.
inline constexpr std::uint16_t kUsualOption = 480;
inline constexpr std::uint16_t kDirectOption = 512;

enum class Phase : std::uint8_t { First = 1, Continue = 3 };

// Requests.

struct AttributesRequest {
    std::uint16_t reserved0 = 0;
    std::uint16_t option = kUsualOption;
    Phase phase = Phase::First;
    ObjectId object = 0;
    std::uint16_t attributeCount = 0;
    const Attribute* attributes = nullptr;
    std::uint64_t reserved24[3]{};
};

struct ObjectAttributesRequest {
    std::uint16_t option = kUsualOption;
    std::uint64_t reserved8 = 0;
    List<ObjectId, std::uint16_t> objects{};
    List<Attribute, std::uint16_t> attributes{};
    std::uint64_t reserved48[3]{};
};

struct IdListRequest {
    std::uint16_t resumeMark = 0;
    std::uint16_t option = kUsualOption;
    Phase phase = Phase::First;
    std::uint32_t first = 0;
    std::uint32_t reserved12 = 0;
    std::uint16_t second = 0;
    std::uint16_t itemTotal = 0;
};

struct ObjectIdsRequest {
    std::uint16_t resumeMark = 0;
    std::uint16_t option = kUsualOption;
    Phase phase = Phase::First;
    std::uint16_t objectClass = 0;
    std::uint32_t reserved8 = 0;
    std::uint32_t parameter = 0;
    std::uint32_t reserved16 = 0;
    std::uint16_t itemTotal = 0;
};

struct TypedListsRequest {
    std::uint16_t resumeMark = 0;
    std::uint16_t option = kUsualOption;
    Phase phase = Phase::First;
    std::uint64_t reserved8 = 0;
    ObjectId object = 0;
    std::uint16_t type = 0;
    std::uint16_t itemTotal = 0;
    std::uint64_t reserved24[3]{};
};

struct CountsRequest {
    std::uint16_t resumeMark = 0;
    std::uint16_t option = kUsualOption;
    Phase phase = Phase::First;
    std::uint16_t code = 0;
    std::uint64_t reserved8 = 0;
};

struct AttributeTableRequest {
    List<ObjectId, std::uint16_t> objects{};
    List<Attribute, std::uint16_t> attributes{};
    std::uint64_t reserved32[3]{};
};

struct ValueRequest {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t reserved8[2]{};
};

/// Both the request and the reply.
struct Packet {
    ObjectId object = 0;
    Operation operation{};
    const std::uint8_t* data = nullptr;
    std::uint16_t length = 0;
    std::uint64_t reserved24[3]{};
};

// Answers. They belong to the library and are good only during the callback.

struct AttributeEntry {
    Attribute id;
    std::uint16_t status;  ///< not 0: there is no value
    const void* value;
};

struct ObjectAnswer {
    ObjectId id;
    std::uint16_t count;
    const AttributeEntry* entries;

    std::span<const AttributeEntry> Items() const { return ItemsOf(entries, count); }
};

struct AnswerList {
    List<ObjectAnswer, std::uint16_t> objects;
    std::uint64_t reserved16[3];
};

struct AttributeList {
    std::uint64_t reserved0;
    List<AttributeEntry, std::uint16_t> entries;
    std::uint64_t reserved24[3];
};

struct TableRow {
    ObjectId id;
    const AttributeEntry* cells;
};

struct AttributeTable {
    std::uint16_t rowCount;
    std::uint16_t columnCount;
    const TableRow* rows;
    std::uint64_t reserved16[3];
};

struct IdList {
    std::uint16_t resumeMark;
    std::uint8_t reserved2[12];
    std::uint16_t count;
    const std::uint32_t* items;
    std::uint64_t reserved24[3];
};

struct CountList {
    std::uint16_t resumeMark;
    std::uint8_t reserved2[8];
    std::uint16_t count;
    const std::uint32_t* items;
    std::uint64_t reserved24[3];
};

struct ObjectIds {
    std::uint16_t resumeMark;
    std::uint8_t reserved2[14];
    std::uint16_t count;
    const ObjectId* items;
    std::uint64_t reserved32[3];
};

struct TypedList {
    std::uint16_t resumeMark;
    std::uint8_t reserved2[6];
    ListType type;
    std::uint16_t reserved12;
    std::uint16_t count;
    const void* const* items;
    std::uint64_t reserved24[3];
};

struct Value {
    std::uint32_t number;
    std::uint8_t kind;
    std::int8_t verdict;
};

struct IdentityAnswer {
    std::uint16_t reserved0[6];
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint16_t reserved16[44];
};

/// The start of a calibration's data.
struct CalibrationHeader {
    std::uint32_t words[2];
    std::uint32_t id;
    std::uint32_t present;
    std::uint32_t size;
    std::uint32_t offset;  ///< from the start of this header
};
inline constexpr std::uint32_t kCalibrationBufferSize = 33000;

using Session = void*;
/// May come on any thread, once for each accepted request.
using Callback = void(void* context, std::uint64_t, std::uint64_t, std::int32_t status, const void* answer);
/// Answers a negative code when it refuses at once.
template <typename Record>
using Request = std::int32_t(Session, Callback*, std::uint64_t* cookie, const Record*, void* context);

/// What info class kVersionInfoClass answers: a head that points at its elements, which follow it in the buffer.
struct InfoElement {
    std::uint32_t reserved0;
    std::uint8_t version[4];  ///< most significant first
    std::uint8_t reserved8[24];
    std::uint16_t type;  ///< kFirmwareInfo or kControllerInfo for a version that the driver reports
    std::uint16_t reserved34;
    std::uint32_t reserved36;
};
static_assert(offsetof(InfoElement, version) == 4 && offsetof(InfoElement, type) == 32 && sizeof(InfoElement) == 40);

struct InfoList {
    std::uint8_t reserved0[16];
    std::uint32_t count;
    std::uint32_t reserved20;
    const InfoElement* elements;
};
static_assert(offsetof(InfoList, count) == 16 && offsetof(InfoList, elements) == 24 && sizeof(InfoList) == 32);

inline constexpr std::uint32_t kVersionInfoClass = 10;
inline constexpr std::uint16_t kFirmwareInfo = 6;
inline constexpr std::uint16_t kControllerInfo = 17;

using OpenInfo = std::int32_t(const char* name, void** handle);
using CloseInfo = std::int32_t(void* handle);
using GetInfo = std::int32_t(void* handle, std::uint32_t infoClass, void* buffer, std::uint32_t size,
                             std::uint32_t* needed);

struct DeviceInfoInterface {
    void* reserved0;
    std::int32_t (*initialize)();
    std::int32_t (*terminate)();
    void* reserved3[2];
    std::int32_t (*probeDevice)(const char* address, std::uint32_t);
    void* reserved6[2];
    OpenInfo* openInfo;
    CloseInfo* closeInfo;
    GetInfo* getInfo;
    void* reserved11;
    std::int32_t (*closeDevice)(Session);
    std::int32_t (*getCalibrationData)(Session, std::uint32_t, std::uint32_t id, std::uint32_t, void* buffer,
                                       std::uint32_t size, std::uint32_t* filled);
    void* reserved14[3];
    Request<AttributesRequest>* getAttributes;
    Request<Packet>* exchangePacket;
    Request<AttributeTableRequest>* getAttributeTable;
    Request<IdListRequest>* getIdList;
    Request<ValueRequest>* getValue;
    Request<CountsRequest>* getCounts;
    void* reserved23;
    Request<ObjectAttributesRequest>* getObjectAttributes;
    Request<ObjectIdsRequest>* getObjectIds;
    Request<TypedListsRequest>* getTypedLists;
    void* reserved27;
    std::int32_t (*openDevice)(const char* address, std::uint32_t withIpAddress, Session*);
    std::int32_t (*getDeviceIdentity)(const char* address, std::uint32_t, std::uint32_t withIpAddress, IdentityAnswer*);
};
using GetInterface = const DeviceInfoInterface*(std::uint32_t version);

/// Where another edition of the library keeps the three information operations.
struct SecondInfoInterface {
    void* reserved0[10];
    OpenInfo* openInfo;
    CloseInfo* closeInfo;
    GetInfo* getInfo;
};

/// The exports of the USB device module, whose calls are synchronous. Those that answer a number fail with 0.
struct LmFunctions {
    std::int32_t (*openPrinter)(const wchar_t* printerName, void** handle);
    std::int32_t (*closePrinter)(void* handle);
    const AnswerList* (*get)(void* handle, std::uint64_t* context, const ObjectAttributesRequest*);
    void (*freeAnswer)(const AnswerList*);
    std::int32_t (*getCalibrationData)(void* handle, std::uint32_t id, void* buffer, std::uint32_t size,
                                       std::uint32_t* filled);
};

VMS_PIN(AttributesRequest, attributeCount, 12);
VMS_PIN(ObjectAttributesRequest, attributes, 32);
VMS_PIN(IdListRequest, itemTotal, 18);
VMS_PIN(ObjectIdsRequest, objectClass, 6);
VMS_PIN(ObjectIdsRequest, itemTotal, 20);
VMS_PIN(TypedListsRequest, itemTotal, 22);
VMS_PIN(CountsRequest, code, 6);
VMS_PIN(Packet, length, 16);
VMS_PIN(IdList, count, 14);
VMS_PIN(CountList, count, 10);
VMS_PIN(ObjectIds, items, 24);
VMS_PIN(TypedList, count, 14);
VMS_PIN(DeviceInfoInterface, openInfo, 8 * 8);
VMS_PIN(DeviceInfoInterface, closeDevice, 12 * 8);
VMS_PIN(DeviceInfoInterface, getAttributes, 17 * 8);
VMS_PIN(DeviceInfoInterface, getDeviceIdentity, 29 * 8);
static_assert(sizeof(AttributesRequest) == 48 && sizeof(ObjectAttributesRequest) == 72 && sizeof(IdListRequest) == 20);
static_assert(sizeof(ObjectIdsRequest) == 24 && sizeof(TypedListsRequest) == 48 && sizeof(CountsRequest) == 16);
static_assert(sizeof(AttributeTableRequest) == 56 && sizeof(Packet) == 48 && sizeof(AnswerList) == 40);
static_assert(sizeof(AttributeList) == 48 && sizeof(AttributeTable) == 40 && sizeof(IdList) == 48);
static_assert(sizeof(CountList) == 48 && sizeof(ObjectIds) == 56 && sizeof(TypedList) == 48 && sizeof(Value) == 8);
static_assert(sizeof(IdentityAnswer) == 104);

}  // namespace vms::wire
