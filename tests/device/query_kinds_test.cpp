#include "device/kinds/query_kinds.h"

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace vms::test {
namespace {

using namespace wire;
using testing::ElementsAre;

/// A connection that answers at once from `items`.
class QueryKinds : public testing::Test {
protected:
    QueryKinds() {
        requests.clear();
        items.clear();
        openResult = 0;
    }
    ~QueryKinds() override { EXPECT_EQ(openConnections, 0); }

    static int32_t AnswerCodes(Session, uint32_t count, const uint32_t* codes, Callback* callback, void* ticket) {
        std::vector<StatusEntry> entries;
        for (const uint32_t code : requests.emplace_back(codes, codes + count)) {
            entries.push_back({code, 0, {static_cast<uint32_t>(items[code].size()), items[code].data()}});
        }
        const ConnectionAnswer answer{ConnectionAnswerKind::Status, count, entries.data()};
        callback(ticket, 0, 0, kComplete, &answer);
        return 0;
    }

    static StatusItem Data(ItemKind kind, std::string_view text, uint32_t number = 0) {
        return {kind, static_cast<uint16_t>(text.size()), 0, number, BytesOfElements(text).data()};
    }

    static inline std::vector<std::vector<uint32_t>> requests;
    static inline std::map<uint32_t, std::vector<StatusItem>> items;
    static inline int32_t openResult = 0;
    static inline int openConnections = 0;

    AddressBlock address{};
    DeviceConnectionParams parameters{0, 1, &address};
    ConnectionInterface connection{
        .open = [](const char*, AddressBlock*, uint32_t, uint32_t, uint32_t,
                   Session*) { return openConnections += openResult == 0, openResult; },
        .close = [](Session) { return --openConnections; },
        .setOption = [](Session, uint32_t, uint32_t, const void*, uint32_t) { return 0; },
        .getStatus = AnswerCodes,
        .getAttributes = [](Session, ObjectId, uint32_t, uint32_t count, const uint32_t* codes, Callback* callback,
                            void* ticket) { return AnswerCodes(nullptr, count, codes, callback, ticket); },
    };
    QueryKindContext context{&parameters, &connection};
};

TEST_F(QueryKinds, NeedAnAddressAndKeepTheFirstFailure) {
    CounterQuery query;
    context.count = [](Session, uint32_t&) { return -5; };
    context.counter = [](Session, uint32_t&) { return -6; };
    EXPECT_EQ(RunQueryKind(context, query), QueryError::None);
    EXPECT_EQ(query.result, -5);
    openResult = 7;
    EXPECT_EQ(RunQueryKind(context, query), QueryError::None);
    EXPECT_EQ(query.result, 7);
    parameters.hasAddress = 0;
    EXPECT_EQ(RunQueryKind(context, query), QueryError::WrongDevice);
    EXPECT_TRUE(IsLocalComputer(parameters));
    EXPECT_FALSE(IsLocalComputer({.host = "elsewhere"}));
}

TEST_F(QueryKinds, StatusIsAskedByteByByteAndMarkedWhereMissing) {
    items = {{209, {Data(ItemKind::List, "\2\1\4\1\5\2")}},
             {221, {Data(ItemKind::Text, "\"Ready\"")}},
             {240, {Data(ItemKind::Text, "no number")}},
             {241, {{ItemKind::Number, 0, 0, 55}}}};
    DeviceStatusQuery query{.selection = {0x83000000, 0x300, 0x01080100}};
    RunQueryKind(context, query);

    EXPECT_EQ(requests, (decltype(requests){{209}, {220, 221}, {240, 241}, {0x30025}, {0x3000005}, {0x400010B}}));
    EXPECT_THAT(query.notAvailable, ElementsAre(0x01000000, 0x100, 0x01080100));
    EXPECT_EQ(query.fields[209].number, 0b110);
    EXPECT_EQ(query.fields[220].text + query.fields[221].text, "?Ready");
    EXPECT_EQ(std::pair(query.fields[240].number, query.fields[241].number), std::pair(-2, 55));
    EXPECT_EQ(query.fields[0x30025].entries.size(), 16U);
}

TEST_F(QueryKinds, AnswersArePackedOrCopied) {
    items = {{6, {{ItemKind::Number, 0, 0, 42}, Data(ItemKind::Text, "ninechars")}},
             {0x4000109, std::vector(5, Data(ItemKind::List, "unit"))}};
    PackedStatusQuery query{.codes = {1, 2, 3, 4, 5, 6}};
    RunQueryKind(context, query);
    EXPECT_EQ(requests.size(), 2U);
    const auto entry = ReadAt<PackedStatusQuery::Entry>(query.packed, 5 * 20).value();
    EXPECT_EQ(std::tuple(entry.code, entry.size, entry.itemCount), std::tuple(6U, 40U, 2U));
    const auto text = ReadAt<PackedStatusQuery::Item>(query.packed, entry.offset + 12).value();
    EXPECT_EQ(text.length, 16);
    EXPECT_EQ(query.packed.at(text.numberOrOffset + 8), 's');

    UnitQuery units;
    RunQueryKind(context, units);
    ASSERT_EQ(units.units.size(), 4U);
    EXPECT_EQ(units.units[3][3], 't');

    items[1] = {Data(ItemKind::Text, "known", 9)};
    connection.requestNamed = [](Session, ObjectId, Operation, uint32_t count, const NamedRequest*, Callback* callback,
                                 void* ticket) { return AnswerCodes(nullptr, 1, &count, callback, ticket); };
    NameLookupQuery names{.entries = {{"other", 1}, {"known", 2}, {std::string(256, 'x'), 3}}};
    RunQueryKind(context, names);
    EXPECT_EQ(std::tuple(names.entries[0].second, names.entries[1].second, names.result), std::tuple(1U, 9U, -12));
}

TEST_F(QueryKinds, ListsComeInBatchesAndRefuseOtherAnswers) {
    connection.list = [](Session, uint32_t, uint32_t, uint32_t objectClass, uint32_t, uint32_t first, uint32_t,
                         Callback* callback, void* ticket) {
        const std::vector<BoxItem> boxes(120, {first, 0, {3, "box"}});
        const ConnectionAnswer answer{
            objectClass == 1002 ? ConnectionAnswerKind::BoxItems : ConnectionAnswerKind::Status, 120, boxes.data()};
        return callback(ticket, 0, 0, kComplete, &answer), 0;
    };
    ItemListQuery query{.items{150}};
    RunQueryKind(context, query);
    ASSERT_EQ(query.items.size(), 150U);
    EXPECT_EQ(std::tuple(query.items[99].id, query.items[149].id, query.items[149].name), std::tuple(0U, 100U, "box"));
    query.forms = true;
    RunQueryKind(context, query);
    EXPECT_TRUE(query.items.empty() && query.result == -1);

    context.list = [](Session, uint32_t, ByteSpan buffer, uint32_t& size, uint32_t) {
        return size = 8, WriteAt(buffer, 4, 77U) + 1;
    };
    StoredListQuery stored{.mode = 256, .listId = 6};
    EXPECT_EQ(RunQueryKind(context, stored), QueryError::Failed);
    stored.mode = 257;
    RunQueryKind(context, stored);
    EXPECT_EQ(stored.count, 2U);
    EXPECT_EQ(ReadAt<uint32_t>(stored.area, 132), 77U);
}

TEST_F(QueryKinds, ValuesAndLogEntriesReachTheirRecords) {
    connection.getValue = [](Session, uint32_t first, uint32_t second, uint32_t* value, ValueArea*) {
        return *value = first - second, 0;
    };
    connection.getValuePair = [](Session, uint32_t*, uint32_t* second) { return *second = 8, -3; };
    connection.getLog = [](Session, uint32_t kind, uint32_t, uint32_t, Callback* callback, void* ticket) {
        const LogEntry entries[2] = {{1}, {2}};
        const ConnectionAnswer answer{ConnectionAnswerKind{kind}, 2, entries};
        return callback(ticket, 0, 0, kComplete, &answer), 0;
    };
    ValueQuery value{.first = 5, .second = 3};
    ValuePairQuery pair;
    LogQuery log{.values = {2001}};
    LogQuery other{.values = {2}};
    RunQueryKind(context, value);
    RunQueryKind(context, pair);
    RunQueryKind(context, log);
    RunQueryKind(context, other);
    EXPECT_EQ(std::tuple(value.value, pair.second, pair.result), std::tuple(2U, 8U, -3));
    EXPECT_EQ(log.entries.at(1)[0], 2);
    EXPECT_TRUE(other.entries.empty() && other.result == -1);
}

TEST_F(QueryKinds, BlocksAndItemsStayWithinTheirBuffers) {
    connection.getDataBlock = [](Session, uint32_t, uint32_t id, uint32_t, void* buffer, uint32_t size,
                                 uint32_t* filled) {
        *filled = id + 24;
        return WriteAt(WritableBytesAt(buffer, size), 0, CalibrationHeader{.present = 1, .size = id, .offset = 24}) - 1;
    };
    DataBlockQuery blocks{.ids = {100, 20000}};
    RunQueryKind(context, blocks);
    EXPECT_EQ(std::tuple(blocks.result, blocks.blocks[0].size(), blocks.blocks[1].size()), std::tuple(0, 100U, 16324U));

    context.storedItem = [](Session, uint32_t nameLength, uint32_t, ByteSpan buffer) {
        std::ranges::fill(buffer.first(8 + nameLength), 'n');
        return 0;
    };
    StoredItemQuery item{.itemId = 63};
    RunQueryKind(context, item);
    EXPECT_EQ(std::tuple(item.name.size(), item.data.size(), item.totalSize), std::tuple(63U, 3072U, 3232U));
    item.itemId = 64;
    RunQueryKind(context, item);
    EXPECT_EQ(item.result, -12);
}

}  // namespace
}  // namespace vms::test
