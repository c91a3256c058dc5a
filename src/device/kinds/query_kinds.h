// Questions to a device over a connection that the caller describes, one record for each kind of question.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "device/protocol/connection_interface.h"
#include "device/query/query_status.h"

namespace vms {

struct QueryKindContext {
    const wire::DeviceConnectionParams* parameters = nullptr;
    const wire::ConnectionInterface* connection = nullptr;
    bool extendedItems = false;  ///< stored items have the second name and two numbers

    // The caller's own questions over the open connection. They fail with a negative code.
    std::function<std::int32_t(wire::Session, std::uint32_t listId, ByteSpan, std::uint32_t& size, std::uint32_t flags)>
        list;
    std::function<std::int32_t(wire::Session, std::uint32_t itemId, std::uint32_t parameter, ByteSpan)> storedItem;
    std::function<std::int32_t(wire::Session, std::uint32_t& count)> count;
    std::function<std::int32_t(wire::Session, std::uint32_t& counter)> counter;
};

struct KindQuery {
    std::int32_t result = 0;  ///< the first failure: a code of the connection, or a QueryError
};

struct StatusField {
    std::int32_t number = 0;
    std::string text;
    std::vector<std::pair<std::uint16_t, std::string>> entries;
};

/// Kind 1. Each bit of the selection asks for one status code.
struct DeviceStatusQuery : KindQuery {
    std::array<std::uint32_t, 3> selection{};
    std::array<std::uint32_t, 3> notAvailable{};
    std::map<std::uint32_t, StatusField> fields;  ///< by code; one that is not available holds its code's mark
};

/// Kind 2.
struct StoredListQuery : KindQuery {
    static constexpr std::uint32_t kWholeEntries = 0x4;
    static constexpr std::size_t kEntrySize = 132;

    std::uint32_t mode = 0;  ///< up to 256: one of the lists 1 to 5 of older devices
    std::uint32_t listId = 0;
    std::uint32_t flags = 0;
    Bytes area;  ///< for newer devices, entries that begin with their id
    std::uint32_t count = 0;
    std::uint32_t size = 0;
};

/// Kind 3.
struct StoredItemQuery : KindQuery {
    std::uint32_t itemId = 0;
    std::uint32_t parameter = 0;
    std::uint32_t number = 0;
    std::string name;
    std::array<char, 64> secondName{};
    std::uint16_t state = 0;
    std::uint32_t attributes = 0;
    Bytes data;
    std::uint32_t totalSize = 0;  ///< with a header of 160 bytes
};

/// Kind 4.
struct CounterQuery : KindQuery {
    std::uint32_t count = 0;
    std::uint32_t counter = 0;
};

/// Kind 5.
struct ValueQuery : KindQuery {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t value = 0;
    wire::ValueArea area{};
};

/// Kind 7.
struct ItemListQuery : KindQuery {
    struct Item {
        wire::ObjectId id = 0;
        std::uint32_t number = 0;
        std::string name;
        std::array<std::uint16_t, 8> stamp{};
    };
    bool forms = false;  ///< else mailboxes
    std::uint32_t parameter = 0;
    std::uint32_t startParameter = 0;
    std::vector<Item> items;  ///< as many as are wanted; none after a failure
};

/// Kind 8.
struct NameLookupQuery : KindQuery {
    std::string group;
    std::vector<std::pair<std::string, std::uint32_t>> entries;
};

/// Kind 9.
struct UnitQuery : KindQuery {
    std::vector<std::array<std::uint8_t, 44>> units;
};

/// Kind 11.
struct DataBlockQuery : KindQuery {
    std::array<std::uint32_t, 2> ids{};
    std::array<Bytes, 2> blocks;
};

/// Kinds 12 and 19.
struct PackedStatusQuery : KindQuery {
    struct Entry {
        std::uint32_t code;
        std::uint32_t state;
        std::uint32_t size;  ///< of its items and their data
        std::uint32_t itemCount;
        std::uint32_t offset;
    };
    struct Item {
        wire::ItemKind kind;
        std::uint16_t length;
        std::uint32_t tag;
        std::uint32_t numberOrOffset;
    };
    std::vector<std::uint32_t> codes;
    /// All entries, then for each its items and their data. Offsets count from the start, sizes are multiples of 8.
    Bytes packed;
    std::int32_t lastStatus = 0;
};

/// Kind 17.
struct ValuePairQuery : KindQuery {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

/// Kinds 18 and 20.
struct LogQuery : KindQuery {
    std::array<std::uint32_t, 3> values{};
    std::vector<wire::LogEntry> entries;
};

// Each opens a connection of its own and closes it again. The answer tells only whether the context could be used; what
// came of the question is in the record.
QueryError RunQueryKind(const QueryKindContext& context, DeviceStatusQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, StoredListQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, StoredItemQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, CounterQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, ValueQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, ItemListQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, NameLookupQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, UnitQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, DataBlockQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, PackedStatusQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, ValuePairQuery& query);
QueryError RunQueryKind(const QueryKindContext& context, LogQuery& query);

/// Whether the parameters name no host, or this computer.
bool IsLocalComputer(const wire::DeviceConnectionParams& parameters);

}  // namespace vms
