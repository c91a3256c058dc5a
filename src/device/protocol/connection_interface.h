// The connection interface that the query kinds work with. Whoever runs one brings it.
#pragma once

#include <array>
#include <cstdint>

#include "device/protocol/library_interface.h"

namespace vms::wire {

using AddressBlock = std::array<std::uint8_t, 72>;

struct DeviceConnectionParams {
    std::uint32_t flags;
    std::uint32_t hasAddress;
    const AddressBlock* address;
    const char* host;  ///< null or empty: this computer
};

enum class ItemKind : std::uint16_t { Number = 1, Text = 2, List = 3 };

struct StatusItem {
    ItemKind kind;
    std::uint16_t length;  ///< of the data
    std::uint32_t tag;
    std::uint32_t number;
    const std::uint8_t* data;
};

/// What the device says about one status code, attribute or name.
struct StatusEntry {
    std::uint32_t code;
    std::uint32_t state;
    List<StatusItem, std::uint32_t> items;
};

struct BoxItem {
    ObjectId id;
    std::uint32_t number;
    List<char> name;
};

struct FormItem {
    ObjectId id;
    std::array<std::uint16_t, 8> stamp;
    List<char> name;
};

using LogEntry = std::array<std::uint8_t, 144>;

enum class ConnectionAnswerKind : std::uint32_t { Status = 1, BoxItems = 2, FormItems = 51, LogEntries = 2001 };

/// What the callbacks of this interface get: entries of the kind's type.
struct ConnectionAnswer {
    ConnectionAnswerKind kind;
    std::uint32_t count;
    const void* entries;
};

struct NamedRequest {
    struct Text {
        ItemKind kind;
        std::uint16_t size;  ///< with the terminator
        const char* text;
    };
    std::uint32_t reserved0;
    std::uint32_t count;
    Text texts[2];
};

using ValueArea = std::array<std::uint8_t, 256>;

struct ConnectionInterface {
    void* reserved0[14];
    std::int32_t (*open)(const char* host, AddressBlock*, std::uint32_t, std::uint32_t, std::uint32_t flags, Session*);
    std::int32_t (*close)(Session);
    void* reserved16[2];
    std::int32_t (*setOption)(Session, std::uint32_t option, std::uint32_t, const void* value, std::uint32_t size);
    void* reserved19[8];
    std::int32_t (*getStatus)(Session, std::uint32_t count, const std::uint32_t* codes, Callback*, void* context);
    void* reserved28;
    std::int32_t (*getAttributes)(Session, ObjectId, std::uint32_t, std::uint32_t count,
                                  const std::uint32_t* attributes, Callback*, void* context);
    std::int32_t (*getValue)(Session, std::uint32_t first, std::uint32_t second, std::uint32_t* value, ValueArea*);
    void* reserved31[4];
    std::int32_t (*requestNamed)(Session, ObjectId, Operation, std::uint32_t count, const NamedRequest*, Callback*,
                                 void* context);
    std::int32_t (*list)(Session, std::uint32_t listParameter, std::uint32_t parameter, std::uint32_t objectClass,
                         std::uint32_t startParameter, std::uint32_t first, std::uint32_t count, Callback*,
                         void* context);
    void* reserved37[2];
    std::int32_t (*getValuePair)(Session, std::uint32_t* first, std::uint32_t* second);
    void* reserved40;
    std::int32_t (*getLog)(Session, std::uint32_t, std::uint32_t, std::uint32_t, Callback*, void* context);
    std::int32_t (*getDataBlock)(Session, std::uint32_t, std::uint32_t id, std::uint32_t, void* buffer,
                                 std::uint32_t size, std::uint32_t* filled);
};
VMS_PIN(ConnectionInterface, setOption, 18 * 8);
VMS_PIN(ConnectionInterface, getStatus, 27 * 8);
VMS_PIN(ConnectionInterface, requestNamed, 35 * 8);
VMS_PIN(ConnectionInterface, getDataBlock, 42 * 8);

}  // namespace vms::wire
